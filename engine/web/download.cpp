#include "engine/web/download.h"

#include <QByteArrayView>
#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/web/web_address.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 5;
constexpr qsizetype kMostHeadBytes = qsizetype{16} * 1024;

/// The status line and the header lines of an answer, as far as a download needs them.
struct Head {
    int status = 0;
    std::optional<qsizetype> length;
    bool chunked = false;
    QByteArray location;
};

std::optional<Head> ReadHead(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
    Head head;
    bool isNumber = false;
    head.status = statusLine.value(1).toInt(&isNumber);
    if (!statusLine.front().startsWith("HTTP/") || !isNumber) {
        return std::nullopt;
    }
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(std::max<qsizetype>(colon, 0)).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            head.length = value.toLongLong(&isNumber);
            if (!isNumber || *head.length < 0) {
                return std::nullopt;
            }
        } else if (name == "transfer-encoding") {
            head.chunked = value.toLower().contains("chunked");
        } else if (name == "location") {
            head.location = value;
        }
    }
    return head;
}

/// A body sent in chunks, put together; nothing while its last chunk is still to come.
std::optional<QByteArray> Unchunked(QByteArrayView body) {
    QByteArray whole;
    for (;;) {
        const qsizetype end = body.indexOf(QByteArrayView("\r\n"));
        if (end < 0) {
            return std::nullopt;
        }
        bool isNumber = false;
        const qsizetype size =
            body.first(end).toByteArray().split(';').front().trimmed().toLongLong(&isNumber, 16);
        body = body.sliced(end + 2);
        // Compared so that no size that a server may send can overflow.
        if (!isNumber || size < 0 || size > body.size() - 2) {
            return std::nullopt;
        }
        if (size == 0) {
            return whole;
        }
        whole += body.first(size);
        body = body.sliced(size + 2);
    }
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

/// Each download has a thread and an event loop of its own, since the TLS library and the system's
/// certificates are loaded on the thread that makes the first connection, which takes several frames' time.
/// The connection is made and read on that thread alone, which is joined, so that what the TLS library keeps
/// for a thread is gone with the download. (Qt's network manager would connect on a thread of its own that
/// nobody joins, and that may still be ending when the game is.)
class Download::Worker {
public:
    struct Result {
        std::string error{};
        std::string body{};
    };

    Worker(std::string_view url, DownloadLimits limits) : _limits(limits) {
        if (auto address = ParseWebAddress(url)) {
            _thread = std::thread([this, address = std::move(*address)] { run(address); });
        } else {
            finish({.error = "Not a web address: \"" + std::string(url) + '"'});
        }
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        {
            const std::scoped_lock lock(_loopGuard);
            _abandoned = true;
            if (_loop) {
                QMetaObject::invokeMethod(_loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
        }
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Null until it is done.
    const Result* Outcome() const { return _done ? &_result : nullptr; }

private:
    void run(const QUrl& url) {
        QEventLoop loop;
        {
            const std::scoped_lock lock(_loopGuard);
            if (_abandoned) {
                return;
            }
            _loop = &loop;
        }
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] { finish({.error = "Timed out"}); });
        deadline.start(_limits.timeout);
        // Each redirect is followed once the loop has left the connection that asked for it.
        for (std::optional<QUrl> next = url; next && !abandoned(); next = std::exchange(_redirect, {})) {
            request(*next);
            if (!_done) {
                loop.exec();
            }
        }
        hangUp();
        const std::scoped_lock lock(_loopGuard);
        _loop = nullptr;
    }

    bool abandoned() {
        const std::scoped_lock lock(_loopGuard);
        return _abandoned;
    }

    void request(const QUrl& url) {
        hangUp();
        _url = url;
        _head.reset();
        _answer.clear();
        _concluded = false;
        _socket = std::make_unique<QSslSocket>();
        QSslSocket& socket = *_socket;
        QObject::connect(&socket, &QIODevice::readyRead, &socket, [this] { receive(); });
        // An answer ends when the server hangs up. What came before can be read when the reading ends, but no
        // longer once the socket is closed, which is all that a failed handshake tells.
        QObject::connect(&socket, &QIODevice::readChannelFinished, &socket, [this] { closed(); });
        QObject::connect(&socket, &QAbstractSocket::disconnected, &socket, [this] { closed(); });
        QObject::connect(&socket, &QAbstractSocket::errorOccurred, &socket,
                         [this](auto error) { failed(error); });
        if (url.scheme() == u"https") {
            QObject::connect(&socket, &QSslSocket::encrypted, &socket, [this] { send(); });
            socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
        } else {
            QObject::connect(&socket, &QAbstractSocket::connected, &socket, [this] { send(); });
            socket.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
        }
    }

    void send() {
        QByteArray target = _url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/')) {
            target.prepend('/');
        }
        // Asked for whole, since a little compressed data can unfold into a great deal.
        _socket->write("GET " + target + " HTTP/1.1\r\nHost: " +
                       _url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
                       "\r\nAccept-Encoding: identity\r\nConnection: close\r\nUser-Agent: Tolvane\r\n\r\n");
    }

    void receive() {
        if (_done || _concluded) {
            return;
        }
        _answer += _socket->readAll();
        if (!_head) {
            const qsizetype end = _answer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (_answer.size() > kMostHeadBytes) {
                    finish({.error = "Not an HTTP answer"});
                }
                return;
            }
            _head = ReadHead(_answer.first(end));
            if (!_head) {
                finish({.error = "Not an HTTP answer"});
                return;
            }
            _answer.remove(0, end + 4);
        }
        const auto most = static_cast<qsizetype>(_limits.maxBytes);
        // Chunks cost a few bytes each on top of the file, which is known only once the last has come.
        const qsizetype room = most * (_head->chunked ? 2 : 1) + kMostHeadBytes;
        const std::optional<QByteArray> whole = body();
        const qsizetype known = whole            ? whole->size()
                                : _head->chunked ? 0
                                                 : _head->length.value_or(_answer.size());
        if (known > most || _answer.size() > room) {
            finish({.error = "Larger than " + std::to_string(_limits.maxBytes) + " bytes"});
        } else if (whole) {
            conclude(*whole);
        }
    }

    /// The whole body, once it has come.
    std::optional<QByteArray> body(bool hungUp = false) const {
        if (_head->chunked) {
            return Unchunked(_answer);
        }
        if (_head->length) {
            return _answer.size() >= *_head->length ? std::optional(_answer.first(*_head->length))
                                                    : std::nullopt;
        }
        return hungUp ? std::optional(_answer) : std::nullopt;
    }

    void closed() {
        if (_socket->isReadable()) {
            receive();
        }
        if (!_done && !_concluded) {
            if (const auto whole = _head ? body(true) : std::nullopt) {
                conclude(*whole);
            } else {
                finish({.error = "The connection closed before the whole file arrived"});
            }
        }
    }

    void failed(QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            return;  // Which is how an answer ends.
        }
        const QString reason = _socket->errorString();
        finish({.error = error == QAbstractSocket::SslHandshakeFailedError && !reason.contains(u"SSL")
                             ? "SSL handshake failed: " + reason.toStdString()
                             : reason.toStdString()});
    }

    void conclude(const QByteArray& whole) {
        _concluded = true;  // Nothing more is heard from this connection.
        if (IsRedirect(_head->status) && !_head->location.isEmpty() && _redirectsLeft > 0) {
            const QUrl next = _url.resolved(QUrl::fromEncoded(_head->location));
            const bool asSafe = _url.scheme() == u"http" || next.scheme() == u"https";
            if (const auto address = ParseWebAddress(next.toString().toStdString()); address && asSafe) {
                --_redirectsLeft;
                _redirect = *address;
                _loop->quit();
                return;
            }
        }
        constexpr int kOk = 200;
        if (_head->status != kOk) {
            finish({.error = "HTTP status " + std::to_string(_head->status)});
        } else {
            finish({.body = whole.toStdString()});
        }
    }

    /// Forgets the connection, which says nothing more.
    void hangUp() {
        if (_socket) {
            _socket->disconnect();
            _socket.reset();
        }
    }

    /// The first result stands.
    void finish(Result result) {
        if (!_done) {
            _result = std::move(result);
            _done = true;
            if (_loop) {
                _loop->quit();
            }
        }
    }

    DownloadLimits _limits;
    std::thread _thread;
    std::mutex _loopGuard;
    QEventLoop* _loop = nullptr;  ///< The worker's, while it runs; guarded where the game's thread reads it.
    bool _abandoned = false;

    QUrl _url;
    int _redirectsLeft = kMostRedirects;
    std::optional<QUrl> _redirect;  ///< Where the answer sends the download on.
    std::unique_ptr<QSslSocket> _socket;
    std::optional<Head> _head;
    QByteArray _answer;
    bool _concluded = false;

    Result _result;
    std::atomic<bool> _done = false;  ///< Hands `_result` over to the game's thread.
};

Download::Download(std::string_view url, DownloadLimits limits)
    : _worker(std::make_unique<Worker>(url, limits)) {}

Download::~Download() = default;

bool Download::IsDone() const {
    return _worker->Outcome() != nullptr;
}

std::string Download::Error() const {
    return IsDone() ? _worker->Outcome()->error : std::string();
}

std::string Download::Body() const {
    return IsDone() ? _worker->Outcome()->body : std::string();
}

}  // namespace engine
