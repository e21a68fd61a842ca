#include "tests/support/web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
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

}  // namespace

WebServer::WebServer(const std::string& host, Certificate certificate)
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

    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        Fail("The web server could not listen");
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { accept(); });
    // The threads for connections take the name from the thread that starts them.
    if (pthread_setname_np(_acceptor.native_handle(), "web server") != 0) {
        throw std::runtime_error("The web server's thread could not be named");
    }
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(_guard);
        _stopping = true;
    }
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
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
}

void WebServer::Trust() {
    _trust.emplace("SSL_CERT_FILE", _trusted);
}

void WebServer::OfferHttp2() {
    SSL_CTX_set_alpn_select_cb(_context.get(), ChooseHttp2, nullptr);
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

void WebServer::accept() {
    for (;;) {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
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
    const auto hold = [&receive] {
        std::array<char, 4096> buffer{};
        while (receive(buffer.data(), static_cast<int>(buffer.size())) > 0) {
        }
    };
    char first = 0;
    bool tunnelled = true;
    if (recv(connection, &first, 1, MSG_PEEK) == 1 && first == 'C') {
        // A proxy's client asks for a tunnel, and finds this server at its end.
        constexpr std::string_view kTunnel = "HTTP/1.1 200 Connection established\r\n\r\n";
        tunnelled = !ReadHead(receive).empty() &&
                    send(connection, kTunnel.data(), kTunnel.size(), MSG_NOSIGNAL) == std::ssize(kTunnel);
    }

    SSL* tls = SSL_new(_context.get());
    if (tunnelled && tls != nullptr && SSL_set_fd(tls, connection) == 1 && SSL_accept(tls) == 1) {
        const auto read = [tls](char* buffer, int size) { return SSL_read(tls, buffer, size); };
        if (const std::optional<Reply> reply = replyTo(PathOf(ReadHead(read)))) {
            bool sent = WriteAll(tls, reply->head);
            for (std::size_t time = 0; sent && time < reply->times; ++time) {
                sent = WriteAll(tls, reply->record);
                _recordsSent += sent ? 1 : 0;
            }
            if (sent && WriteAll(tls, reply->tail) && reply->ending != Ending::Cut) {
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
    const std::scoped_lock lock(_guard);
    _connections.erase(connection);
    close(connection);
}

std::optional<WebServer::Reply> WebServer::replyTo(const std::string& path) {
    const std::scoped_lock lock(_guard);
    const auto reply = _replies.find(path);
    return reply != _replies.end() ? std::optional(reply->second) : std::nullopt;
}

}  // namespace support
