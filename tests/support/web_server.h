#pragma once

#include <atomic>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

struct ssl_ctx_st;

namespace support {

/// An HTTPS server on the loopback interface, with a thread for each connection, which shapes its answers
/// down to the TLS records they come in and the way they end. Its certificate is made on the spot, for
/// 127.0.0.1 or the host named, as sound or as weak as asked, and trusted only after `Trust`. It is also a
/// proxy, which takes a
/// CONNECT request for any host to itself. Its threads are named "web server", which tells them from the
/// client's.
class WebServer {
public:
    enum class Ending {
        Close,   ///< TLS is ended, and the connection closed.
        Notify,  ///< TLS is ended, and the connection is left open.
        Cut,     ///< The connection is closed, without a word of TLS.
    };

    /// What a reply sends each of its `times`.
    enum class Flight {
        Record,      ///< Its `record`, in a TLS record of its own.
        Tickets,     ///< A record full of session tickets of TLS 1.3, which carry nothing of the answer.
        KeyUpdates,  ///< A hundred new keys of TLS 1.3 for what the server sends, each in a record of its
                     ///< own.
    };

    /// What is sent for a request: `head`, then `record` `times` over, each time in a TLS record of its own
    /// (or `flight` in its place), then `tail`, and then the answer ends. Tickets and new keys are written
    /// beneath the server's TLS, after which it can send nothing more: the tail is not sent, and the
    /// connection is cut.
    struct Reply {
        static constexpr std::size_t kForever = std::numeric_limits<std::size_t>::max();

        std::string head;
        std::string record{};
        std::size_t times = 0;
        std::string tail{};
        Ending ending = Ending::Close;
        Flight flight = Flight::Record;
    };

    /// What its certificate is like. A weak one, such as old servers still have, is served whatever the
    /// system's policy says.
    enum class Certificate {
        Sound,           ///< A P-256 key, signed with SHA-256 by itself.
        Rsa1024,         ///< A 1024-bit RSA key, signed with SHA-256 by itself.
        SignedWithSha1,  ///< A P-256 key, signed with SHA-1 by an authority, which is what `Trust` names:
                         ///< the signature of a certificate that is itself trusted is never judged.
    };

    /// Which loopback address it listens on.
    enum class Loopback {
        Ipv4,  ///< 127.0.0.1.
        /// ::1, while 127.0.0.1 at the same port is held by a listener whose queue is full, so that a
        /// client's attempt there is never answered, as at an address out of reach: one that tries both, as
        /// for "localhost", reaches the server by the second. Until `Admit`, ::1 answers no one either, so
        /// that a client's attempts at both can be seen under way.
        Ipv6,
    };

    explicit WebServer(const std::string& host = "127.0.0.1", Certificate certificate = Certificate::Sound,
                       Loopback loopback = Loopback::Ipv4);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;
    ~WebServer();

    /// Lets clients in at ::1, when it listens there; it does nothing otherwise, or again.
    void Admit();
    /// Names its certificate, or its authority's, in `SSL_CERT_FILE`, for as long as the server lives.
    void Trust();
    /// Chooses HTTP/2 for a client that offers it. The server speaks whatever its replies say all the same;
    /// the request of a client that speaks HTTP/2 is read as one for the path "*".
    void OfferHttp2();
    /// Speaks TLS 1.1 at most, as an old server does, where the system's policy lets it.
    void SpeakTls11();
    /// Answers each client's hello, whatever it asks for, with requests for a new handshake, by the thousand
    /// and without a word of its own TLS, which a client skips while it waits for the server's hello; and
    /// cuts the connection after a while, so that a client held all the while is let go in the end.
    void FloodTheHandshake();
    /// Answers `path` with this reply. A request for any other path is left waiting.
    void Answer(const std::string& path, Reply reply);
    /// Answers `path` with these bytes and closes the connection.
    void Answer(const std::string& path, std::string response) {
        Answer(path, Reply{.head = std::move(response)});
    }
    std::string Url(const std::string& path) const;
    /// Its address as a proxy.
    std::string ProxyUrl() const;
    /// How many times it has sent a reply's `record` or `flight`, or a write of requests for a new handshake,
    /// in all.
    std::size_t RecordsSent() const { return _recordsSent; }

    /// A whole response; `status` may be followed by header lines.
    static std::string Response(const std::string& status, const std::string& body = {});

private:
    void startAccepting();
    void accept();
    void serve(int connection);
    void floodHandshake(int connection);
    void answer(int connection);
    std::optional<Reply> replyTo(const std::string& path);

    std::string _host;
    TemporaryFolder _folder;
    std::string _trusted;  ///< The certificate that a client is to trust.
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _context;
    std::optional<ScopedVariable> _trust;
    int _listener = -1;
    int _port = 0;
    int _silentListener = -1;  ///< At 127.0.0.1, when it listens on ::1.
    int _silentClient = -1;    ///< Fills the queue of the silent listener.
    int _heldClient = -1;      ///< Fills the queue at ::1 until clients are let in.
    std::atomic<bool> _floodsTheHandshake = false;
    std::atomic<std::size_t> _recordsSent = 0;

    std::mutex _guard;
    std::map<std::string, Reply> _replies;
    std::set<int> _connections;
    bool _stopping = false;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

}  // namespace support
