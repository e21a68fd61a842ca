#pragma once

#include <QSslConfiguration>
#include <QSslServer>
#include <map>
#include <string>

namespace support {

/// An HTTPS server on the loopback interface, run by the test's own Qt event loop. Its certificate is
/// made on the spot, and this process trusts it only after `Trust`.
class WebServer {
public:
    WebServer();
    ~WebServer();

    void Trust();
    /// Answers `path` with these bytes and hangs up. A request for any other path is left waiting.
    void Answer(const std::string& path, std::string response);
    std::string Url(const std::string& path) const;

    /// A whole response; `status` may be followed by header lines.
    static std::string Response(const std::string& status, const std::string& body = {});

private:
    void serve(QTcpSocket* client);

    QSslServer _server;
    QSslConfiguration _trustBefore = QSslConfiguration::defaultConfiguration();
    std::map<std::string, std::string> _responses;
};

}  // namespace support
