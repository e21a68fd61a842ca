#include "engine/web/download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <utility>

#include "engine/web/web_address.h"

namespace engine {

/// Qt loads the TLS library and the system's certificates on the thread that makes the first request,
/// which takes several frames' time; so each download has a thread and an event loop of its own.
class Download::Worker : public QThread {
public:
    struct Result {
        std::string error{};
        std::string body{};
    };

    Worker(std::string_view url, DownloadLimits limits) : _limits(limits) {
        if (auto address = ParseWebAddress(url)) {
            _url = std::move(*address);
            start();
        } else {
            finish({.error = "Not a web address: \"" + std::string(url) + '"'});
        }
    }

    /// Null until it is done.
    const Result* Outcome() const { return _done ? &_result : nullptr; }

private:
    void run() override {
        QNetworkAccessManager network;
        const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(_url)));
        reply->setReadBufferSize(static_cast<qint64>(_limits.maxBytes) + 1);

        QTimer deadline;
        deadline.start(_limits.timeout);
        connect(&deadline, &QTimer::timeout, reply.get(), [this] { finish({.error = "Timed out"}); });
        connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] { receive(*reply); });
        connect(reply.get(), &QNetworkReply::finished, reply.get(), [&] { conclude(*reply); });
        exec();
        reply->disconnect(reply.get());
    }

    void receive(QNetworkReply& reply) {
        // Bounded, since a little compressed data can unfold into a great deal.
        const auto room = static_cast<qint64>(_limits.maxBytes) - std::ssize(_received);
        _received += reply.read(room + 1).toStdString();
        if (_received.size() > _limits.maxBytes) {
            finish({.error = "Larger than " + std::to_string(_limits.maxBytes) + " bytes"});
        }
    }

    void conclude(const QNetworkReply& reply) {
        constexpr int kOk = 200;
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status != kOk) {
            finish({.error = "HTTP status " + std::to_string(status)});
        } else if (reply.error() != QNetworkReply::NoError) {
            finish({.error = reply.errorString().toStdString()});
        } else {
            finish({.body = _received});
        }
    }

    /// The first result stands.
    void finish(Result result) {
        if (!_done) {
            _result = std::move(result);
            _done = true;
            quit();
        }
    }

    QUrl _url;
    DownloadLimits _limits;
    std::string _received;
    Result _result;
    std::atomic<bool> _done = false;  ///< Hands `_result` over to the game's thread.
};

Download::Download(std::string_view url, DownloadLimits limits)
    : _worker(std::make_unique<Worker>(url, limits)) {}

Download::~Download() {
    _worker->quit();
    _worker->wait();
}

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
