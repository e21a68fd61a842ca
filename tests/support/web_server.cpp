#include "tests/support/web_server.h"

#include <QSslKey>
#include <stdexcept>
#include <utility>

#include "tests/support/child_process.h"

namespace support {

WebServer::WebServer() {
    const QByteArray pem = QByteArray::fromStdString(RunProgram(
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc",
         "-keyout", "-", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}));
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    _server.setSslConfiguration(identity);

    QObject::connect(&_server, &QSslServer::pendingConnectionAvailable, [this] {
        QTcpSocket* client = _server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(client); });
    });
    if (!_server.listen(QHostAddress::LocalHost)) {
        throw std::runtime_error(_server.errorString().toStdString());
    }
}

WebServer::~WebServer() {
    QSslConfiguration::setDefaultConfiguration(_trustBefore);
}

void WebServer::Trust() {
    QSslConfiguration trusting = _trustBefore;
    trusting.addCaCertificate(_server.sslConfiguration().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

void WebServer::Answer(const std::string& path, std::string response) {
    _responses[path] = std::move(response);
}

std::string WebServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_server.serverPort()) + path;
}

std::string WebServer::Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void WebServer::serve(QTcpSocket* client) {
    const std::string path = client->readAll().split(' ').value(1).toStdString();
    if (const auto response = _responses.find(path); response != _responses.end()) {
        client->write(QByteArray::fromStdString(response->second));
        client->disconnectFromHost();
    }
}

}  // namespace support
