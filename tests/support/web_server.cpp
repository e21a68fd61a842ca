#include "tests/support/web_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "tests/support/child_process.h"

namespace support {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

bool IsAddress(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

/// A socket that listens at `address`, with a queue of `backlog`, or -1 with `errno` set. A port of 0 in it
/// is chosen by the system, and written back.
template <class Address>
int TryToListen(Address& address, int backlog) {
    auto* named = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = socket(named->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener >= 0 && (bind(listener, named, size) != 0 || listen(listener, backlog) != 0 ||
                          getsockname(listener, named, &size) != 0)) {
        const int failure = errno;
        close(listener);
        errno = failure;
        return -1;
    }
    return listener;
}

/// A socket that listens at `address`, as `TryToListen` makes it.
template <class Address>
int Listen(Address& address, int backlog) {
    const int listener = TryToListen(address, backlog);
    if (listener < 0) {
        Fail("The web server could not listen");
    }
    return listener;
}

/// A client whose connection fills the queue of none of a listener at `address`, so that the system answers
/// no other while it waits there.
template <class Address>
int FillQueue(const Address& address) {
    const auto* named = reinterpret_cast<const sockaddr*>(&address);
    const int client = socket(named->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0 || connect(client, named, sizeof address) != 0) {
        Fail("The web server could not fill the queue of a listener");
    }
    return client;
}

/// How many ports the system may choose at 127.0.0.1 before one is also free at ::1. Other programs hold few
/// ports at ::1 that are free at 127.0.0.1, so as many choices taken in a row would mean something else.
constexpr int kMostPortChoices = 100;

/// The lowest number that a connection of the server is given, above those that the rest of a test's process
/// has open. A client in the process may close a socket without a word to the code that made it, which is
/// then to find the number free, or taken by what the process opened next, and not by the server.
constexpr int kLowestConnection = 512;

/// `connection` under a number of at least `kLowestConnection`, or as it is where no such number is left.
int MovedUp(int connection) {
    const int moved = fcntl(connection, F_DUPFD_CLOEXEC, kLowestConnection);
    if (moved < 0) {
        return connection;
    }
    close(connection);
    return moved;
}

/// Reads through `read` until a request's head has come, or nothing more does.
template <class Read>
std::string ReadHead(Read read) {
    std::string head;
    std::array<char, 4096> buffer{};
    while (head.find(kEndOfHead) == std::string::npos) {
        const int count = read(buffer.data(), static_cast<int>(buffer.size()));
        if (count <= 0) {
            return {};
        }
        head.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return head;
}

/// The path of a request, or empty.
std::string PathOf(const std::string& head) {
    const std::size_t start = head.find(' ');
    const std::size_t end = head.find(' ', start + 1);
    return start == std::string::npos || end == std::string::npos ? ""
                                                                  : head.substr(start + 1, end - start - 1);
}

/// Chooses HTTP/2 if the client offers it, and nothing otherwise.
int ChooseHttp2(SSL* /*tls*/, const unsigned char** chosen, unsigned char* length,
                const unsigned char* offered, unsigned int offeredLength, void* /*server*/) {
    static constexpr unsigned char kHttp2[] = {2, 'h', '2'};
    unsigned char* choice = nullptr;
    if (SSL_select_next_proto(&choice, length, kHttp2, sizeof kHttp2, offered, offeredLength) !=
        OPENSSL_NPN_NEGOTIATED) {
        return SSL_TLSEXT_ERR_NOACK;
    }
    *chosen = choice;
    return SSL_TLSEXT_ERR_OK;
}

/// Makes the key and the certificate that a server for `host` is to use, as certificate-key.pem and
/// certificate.pem in `folder`, and gives the certificate that a client is to trust for it.
std::string Certify(const std::filesystem::path& folder, const std::string& host,
                    WebServer::Certificate certificate) {
    const auto make = [&folder](const std::string& name, std::vector<std::string> options) {
        const std::string made = folder / (name + ".pem");
        const std::string key = folder / (name + "-key.pem");
        std::vector<std::string> command = {"openssl", "req", "-x509",   "-noenc",
                                            "-out",    made,  "-keyout", key};
        command.insert(command.end(), options.begin(), options.end());
        RunProgram(command);
        return made;
    };
    const std::string p256 = "ec_paramgen_curve:prime256v1";
    const std::string subject = "/CN=" + host;
    const std::string names = "subjectAltName=" + std::string(IsAddress(host) ? "IP:" : "DNS:") + host;
    switch (certificate) {
        case WebServer::Certificate::Sound:
            return make("certificate",
                        {"-subj", subject, "-addext", names, "-newkey", "ec", "-pkeyopt", p256});
        case WebServer::Certificate::Rsa1024:
            return make("certificate", {"-subj", subject, "-addext", names, "-newkey", "rsa:1024"});
        case WebServer::Certificate::SignedWithSha1:
            break;
    }
    const std::string authority =
        make("authority", {"-subj", "/CN=Authority", "-addext", "basicConstraints=critical,CA:TRUE",
                           "-addext", "keyUsage=keyCertSign", "-newkey", "ec", "-pkeyopt", p256});
    make("certificate",
         {"-subj", subject, "-addext", names, "-addext", "basicConstraints=critical,CA:FALSE", "-newkey",
          "ec", "-pkeyopt", p256, "-CA", authority, "-CAkey", folder / "authority-key.pem", "-sha1"});
    return authority;
}

bool WriteAll(SSL* tls, std::string_view bytes) {
    return bytes.empty() || SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

/// The only suite of TLS 1.3 that the server speaks, so that records written by hand need no other.
constexpr const char* kSuite = "TLS_AES_128_GCM_SHA256";
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kMostPlaintext = std::size_t{1} << 14;

/// Keeps the secret of what the server sends under TLS 1.3, in the string that the connection's data names.
void KeepSecret(const SSL* tls, const char* line) {
    constexpr std::string_view kLabel = "SERVER_TRAFFIC_SECRET_0 ";
    const std::string_view text(line);
    auto* secret = static_cast<std::string*>(SSL_get_app_data(tls));
    const std::size_t hex = text.find(' ', kLabel.size());
    if (secret == nullptr || !text.starts_with(kLabel) || hex == std::string_view::npos) {
        return;
    }
    secret->clear();
    for (std::size_t digit = hex + 1; digit + 1 < text.size(); digit += 2) {
        secret->push_back(static_cast<char>(std::stoi(std::string(text.substr(digit, 2)), nullptr, 16)));
    }
}

/// TLS 1.3's expansion of a secret under a label, for at most one hash's length, with no context; empty if it
/// fails.
std::string ExpandLabel(std::string_view secret, std::string_view label, std::size_t length) {
    const std::string full = "tls13 " + std::string(label);
    std::string info = {static_cast<char>(length >> 8), static_cast<char>(length & 0xff),
                        static_cast<char>(full.size())};
    info += full;
    info += '\0';  // The context's length.
    info += '\1';  // The first block of HKDF's expansion.
    std::array<unsigned char, EVP_MAX_MD_SIZE> block{};
    unsigned int size = 0;
    if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char*>(info.data()), info.size(), block.data(),
             &size) == nullptr ||
        size < length) {
        return {};
    }
    return {reinterpret_cast<const char*>(block.data()), length};
}

/// Writes records of TLS 1.3 by hand, beneath the server's TLS, which knows nothing of them: OpenSSL sends
/// each handshake message in a record of its own, and each with a write of its own, where a record may hold
/// hundreds of messages and a write hundreds of records.
class HandWrittenRecords {
public:
    /// Takes over what the server sends from the next key on, which `tls` is made to send first.
    HandWrittenRecords(SSL* tls, int connection, std::string_view secret)
        : _connection(connection),
          _sound(_cipher != nullptr && !secret.empty() &&
                 SSL_key_update(tls, SSL_KEY_UPDATE_NOT_REQUESTED) == 1 && SSL_do_handshake(tls) == 1) {
        if (_sound) {
            useNextKey(secret);
        }
    }
    HandWrittenRecords(const HandWrittenRecords&) = delete;
    HandWrittenRecords& operator=(const HandWrittenRecords&) = delete;
    ~HandWrittenRecords() { EVP_CIPHER_CTX_free(_cipher); }

    /// Adds a record of these messages of the handshake to what is to be sent.
    void Add(std::string_view messages) {
        constexpr char kHandshake = 22;
        constexpr char kApplicationData = 23;
        std::string inner(messages);
        inner += kHandshake;
        const std::size_t length = inner.size() + kTagSize;
        std::string record = {kApplicationData, 3, 3, static_cast<char>(length >> 8),
                              static_cast<char>(length & 0xff)};
        constexpr std::size_t kHeaderSize = 5;
        std::string nonce = _iv;
        for (std::size_t byte = 0; byte < sizeof _sequence; ++byte) {
            nonce[kNonceSize - 1 - byte] ^= static_cast<char>((_sequence >> (8 * byte)) & 0xff);
        }
        ++_sequence;
        record.resize(kHeaderSize + length);
        const auto bytes = [](std::string& text, std::size_t at = 0) {
            return reinterpret_cast<unsigned char*>(text.data() + at);
        };
        int written = 0;
        _sound = _sound &&
                 EVP_EncryptInit_ex(_cipher, EVP_aes_128_gcm(), nullptr, bytes(_key), bytes(nonce)) == 1 &&
                 EVP_EncryptUpdate(_cipher, nullptr, &written, bytes(record),
                                   static_cast<int>(kHeaderSize)) == 1 &&
                 EVP_EncryptUpdate(_cipher, bytes(record, kHeaderSize), &written, bytes(inner),
                                   static_cast<int>(inner.size())) == 1 &&
                 EVP_EncryptFinal_ex(_cipher, bytes(record, kHeaderSize + inner.size()), &written) == 1 &&
                 EVP_CIPHER_CTX_ctrl(_cipher, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                     bytes(record, kHeaderSize + inner.size())) == 1;
        _pending += record;
    }

    /// Adds a record with a new key for what the server sends, which the records after it are sealed with.
    void AddNewKey() {
        // Type 24, a body of one byte: no new key is asked of the client in return.
        using namespace std::string_literals;
        Add("\x18\0\0\1\0"s);
        useNextKey(_secret);
    }

    /// Sends all that has been added, in one write.
    bool Send() {
        const bool sent = _sound && send(_connection, _pending.data(), _pending.size(), MSG_NOSIGNAL) ==
                                        std::ssize(_pending);
        _pending.clear();
        return sent;
    }

private:
    void useNextKey(std::string_view secret) {
        _secret = ExpandLabel(secret, "traffic upd", secret.size());
        _key = ExpandLabel(_secret, "key", kKeySize);
        _iv = ExpandLabel(_secret, "iv", kNonceSize);
        _sequence = 0;
        _sound = _sound && !_secret.empty() && !_key.empty() && !_iv.empty();
    }

    int _connection;
    EVP_CIPHER_CTX* _cipher = EVP_CIPHER_CTX_new();
    bool _sound;
    std::string _secret;
    std::string _key;
    std::string _iv;
    std::uint64_t _sequence = 0;
    std::string _pending;
};

/// As many of the smallest session tickets as a record holds.
std::string Tickets() {
    // Type 4, a body of 14 bytes: a lifetime of two hours, an age to add, no nonce, a ticket of one byte and
    // no extensions.
    using namespace std::string_literals;
    const std::string ticket = "\4\0\0\16\0\0\x1c\x20\1\2\3\4\0\0\1t\0\0"s;
    std::string tickets;
    while (tickets.size() + ticket.size() <= kMostPlaintext) {
        tickets += ticket;
    }
    return tickets;
}

/// How long a server that floods the handshake goes on, about as long as the floods of the answers last.
constexpr auto kHandshakeFlood = std::chrono::seconds(20);

/// A thousand empty requests for a new handshake of TLS 1.2, each in a plain record of its own, for one
/// write.
std::string HelloRequests() {
    constexpr int kRequests = 1000;
    // A record of the handshake, of 4 bytes: a message of type 0 with an empty body.
    using namespace std::string_literals;
    const std::string request = "\x16\3\3\0\4\0\0\0\0"s;
    std::string requests;
    for (int time = 0; time < kRequests; ++time) {
        requests += request;
    }
    return requests;
}

/// Sends a reply's `record` once, or what stands in its place.
bool SendFlight(SSL* tls, std::optional<HandWrittenRecords>& records, const WebServer::Reply& reply) {
    constexpr int kNewKeys = 100;
    static const std::string tickets = Tickets();
    switch (reply.flight) {
        case WebServer::Flight::Record:
            return WriteAll(tls, reply.record);
        case WebServer::Flight::Tickets:
            records->Add(tickets);
            return records->Send();
        case WebServer::Flight::KeyUpdates:
            for (int key = 0; key < kNewKeys; ++key) {
                records->AddNewKey();
            }
            return records->Send();
    }
    return false;
}

}  // namespace

WebServer::WebServer(const std::string& host, Certificate certificate, Loopback loopback)
    : _host(host),
      _trusted(Certify(_folder.Path(), host, certificate)),
      _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const std::string key = _folder / "certificate-key.pem";
    const std::string served = _folder / "certificate.pem";
    if (!_context) {
        throw std::runtime_error("The server's TLS could not be set up");
    }
    // The server's own policy would refuse to serve a weak certificate, as the system's may.
    if (certificate != Certificate::Sound) {
        SSL_CTX_set_security_level(_context.get(), 0);
    }
    if (SSL_CTX_use_certificate_file(_context.get(), served.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(_context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("The server's certificate could not be loaded");
    }
    if (SSL_CTX_set_ciphersuites(_context.get(), kSuite) != 1) {
        throw std::runtime_error("The server's TLS could not be limited");
    }
    SSL_CTX_set_keylog_callback(_context.get(), KeepSecret);

    sockaddr_in ipv4{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (loopback == Loopback::Ipv4) {
        _listener = Listen(ipv4, SOMAXCONN);
    } else {
        sockaddr_in6 ipv6{.sin6_family = AF_INET6,
                          .sin6_port = 0,
                          .sin6_flowinfo = 0,
                          .sin6_addr = IN6ADDR_LOOPBACK_INIT,
                          .sin6_scope_id = 0};
        // The port that the system finds free at 127.0.0.1 may be another program's at ::1, and is then
        // given back for another.
        for (int choice = 1; _listener < 0; ++choice) {
            ipv4.sin_port = 0;
            _silentListener = Listen(ipv4, 0);
            ipv6.sin6_port = ipv4.sin_port;
            _listener = TryToListen(ipv6, 0);
            if (_listener < 0 && errno != EADDRINUSE) {
                Fail("The web server could not listen");
            }
            if (_listener < 0 && choice == kMostPortChoices) {
                Fail("The web server found no port free at both 127.0.0.1 and ::1");
            }
            if (_listener < 0) {
                close(_silentListener);
            }
        }
        _silentClient = FillQueue(ipv4);
        _heldClient = FillQueue(ipv6);
    }
    _port = ntohs(ipv4.sin_port);
    if (fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK) != 0) {
        Fail("The web server could not listen without waiting");
    }
    if (loopback == Loopback::Ipv4) {
        startAccepting();
    }
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(_guard);
        _stopping = true;
    }
    if (_acceptor.joinable()) {
        shutdown(_listener, SHUT_RDWR);
        _acceptor.join();
    }
    {
        const std::scoped_lock lock(_guard);
        for (const int connection : _connections) {
            shutdown(connection, SHUT_RDWR);
        }
    }
    for (std::thread& thread : _threads) {
        thread.join();
    }
    close(_listener);
    for (const int silent : {_heldClient, _silentClient, _silentListener}) {
        if (silent >= 0) {
            close(silent);
        }
    }
}

void WebServer::Admit() {
    if (_acceptor.joinable()) {
        return;
    }
    // The connection that held the queue is taken off it, and the queue made long.
    pollfd listener{.fd = _listener, .events = POLLIN, .revents = 0};
    const int held = poll(&listener, 1, -1) == 1 ? accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (held < 0 || listen(_listener, SOMAXCONN) != 0) {
        Fail("The web server could not let clients in");
    }
    close(held);
    close(_heldClient);
    _heldClient = -1;
    startAccepting();
}

void WebServer::Trust() {
    _trust.emplace("SSL_CERT_FILE", _trusted);
}

void WebServer::OfferHttp2() {
    SSL_CTX_set_alpn_select_cb(_context.get(), ChooseHttp2, nullptr);
}

void WebServer::FloodTheHandshake() {
    _floodsTheHandshake = true;
}

void WebServer::SpeakTls11() {
    if (SSL_CTX_set_max_proto_version(_context.get(), TLS1_1_VERSION) != 1) {
        throw std::runtime_error("The server's TLS could not be limited");
    }
}

void WebServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_guard);
    _replies.insert_or_assign(path, std::move(reply));
}

std::string WebServer::Url(const std::string& path) const {
    return "https://" + _host + ':' + std::to_string(_port) + path;
}

std::string WebServer::ProxyUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::string WebServer::Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void WebServer::startAccepting() {
    _acceptor = std::thread([this] { accept(); });
    // The threads for connections take the name from the thread that starts them.
    if (pthread_setname_np(_acceptor.native_handle(), "web server") != 0) {
        throw std::runtime_error("The web server's thread could not be named");
    }
}

void WebServer::accept() {
    for (;;) {
        // A call to accept that waits holds the lowest number free all the while, for the connection that
        // comes, so the server waits without one, and takes what has come with a call that does not wait.
        // A wait that fails, interrupted or short of memory, is waited again once the accept finds nothing.
        pollfd listener{.fd = _listener, .events = POLLIN, .revents = 0};
        static_cast<void>(poll(&listener, 1, -1));
        int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            connection = MovedUp(connection);
        }
        const std::scoped_lock lock(_guard);
        if (_stopping) {
            if (connection >= 0) {
                close(connection);
            }
            return;
        }
        if (connection >= 0) {
            _connections.insert(connection);
            _threads.emplace_back([this, connection] { serve(connection); });
        }
    }
}

void WebServer::serve(int connection) {
    // A client that has gone makes a write fail rather than end the test.
    sigset_t pipe{};
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    const auto receive = [connection](char* buffer, int size) {
        return static_cast<int>(recv(connection, buffer, static_cast<std::size_t>(size), 0));
    };
    char first = 0;
    bool tunnelled = true;
    if (recv(connection, &first, 1, MSG_PEEK) == 1 && first == 'C') {
        // A proxy's client asks for a tunnel, and finds this server at its end.
        constexpr std::string_view kTunnel = "HTTP/1.1 200 Connection established\r\n\r\n";
        tunnelled = !ReadHead(receive).empty() &&
                    send(connection, kTunnel.data(), kTunnel.size(), MSG_NOSIGNAL) == std::ssize(kTunnel);
    }
    if (tunnelled && _floodsTheHandshake) {
        floodHandshake(connection);
    } else if (tunnelled) {
        answer(connection);
    }
    const std::scoped_lock lock(_guard);
    _connections.erase(connection);
    close(connection);
}

void WebServer::answer(int connection) {
    const auto hold = [connection] {
        std::array<char, 4096> buffer{};
        while (recv(connection, buffer.data(), buffer.size(), 0) > 0) {
        }
    };
    std::string secret;
    SSL* tls = SSL_new(_context.get());
    if (tls != nullptr && SSL_set_app_data(tls, &secret) == 1 && SSL_set_fd(tls, connection) == 1 &&
        SSL_accept(tls) == 1) {
        const auto read = [tls](char* buffer, int size) { return SSL_read(tls, buffer, size); };
        if (const std::optional<Reply> reply = replyTo(PathOf(ReadHead(read)))) {
            bool sent = WriteAll(tls, reply->head);
            // Once records are written by hand, the server's TLS can send nothing more that would be read.
            std::optional<HandWrittenRecords> records;
            if (sent && reply->flight != Flight::Record) {
                records.emplace(tls, connection, secret);
            }
            for (std::size_t time = 0; sent && time < reply->times; ++time) {
                sent = SendFlight(tls, records, *reply);
                _recordsSent += sent ? 1 : 0;
            }
            if (sent && !records && WriteAll(tls, reply->tail) && reply->ending != Ending::Cut) {
                SSL_shutdown(tls);
                if (reply->ending == Ending::Notify) {
                    hold();
                }
            }
        } else {
            hold();
        }
    }
    SSL_free(tls);
}

void WebServer::floodHandshake(int connection) {
    static const std::string requests = HelloRequests();
    std::array<char, 4096> hello{};
    if (recv(connection, hello.data(), hello.size(), 0) <= 0) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() + kHandshakeFlood;
    while (std::chrono::steady_clock::now() < end &&
           send(connection, requests.data(), requests.size(), MSG_NOSIGNAL) == std::ssize(requests)) {
        ++_recordsSent;
    }
}

std::optional<WebServer::Reply> WebServer::replyTo(const std::string& path) {
    const std::scoped_lock lock(_guard);
    const auto reply = _replies.find(path);
    return reply != _replies.end() ? std::optional(reply->second) : std::nullopt;
}

}  // namespace support
