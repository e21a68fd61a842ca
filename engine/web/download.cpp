#include "engine/web/download.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kOk = 200;
/// For the headers and trailers of all the answers together, redirects and 1xx answers included; libcurl
/// keeps them all until the download ends.
constexpr std::size_t kMostHeaderBytes = std::size_t{64} * 1024;
/// Of the download's thread, for the whole download. Reading a date file takes a few milliseconds of it, the
/// first download's loading of the authorities some tens; this much is spent only on what a server sends
/// without end: a chunk whose line never ends, a flood of one-byte records.
constexpr std::chrono::milliseconds kMostProcessorTime = std::chrono::seconds(1);
/// OpenSSL's ciphers for TLS 1.2 at its level of security 2, which also bounds what a server's certificate
/// may be: no RSA key shorter than 2048 bits, no signature made with SHA-1. TLS 1.3's suites are chosen
/// apart, and all of them are as strong.
constexpr const char* kCiphers = "DEFAULT:@SECLEVEL=2";
/// The longest that the download's thread sleeps in one go, in milliseconds. libcurl wakes it sooner for what
/// it has to do, and abandoning the download wakes it at once.
constexpr int kLongestNap = 1000;
/// What one call drops of what has come on an ended connection, in bytes.
constexpr std::size_t kMostDropped = std::size_t{1} << 30;
/// What the download's thread is called among the game's, for those who watch them.
constexpr const char* kThreadName = "download";

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using Easy = std::unique_ptr<CURL, EasyCleanup>;

/// The processor time that the calling thread has used.
std::chrono::nanoseconds ProcessorTimeOfThisThread() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        return std::chrono::nanoseconds::max();
    }
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// libcurl's set-up for the whole process, made once and never undone, since a download may still be ending
/// while the game is.
bool SetUpLibrary() {
    static const bool setUp = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return setUp;
}

/// `text` in lower case.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

/// The value of a header line of this name, whatever its case, without the blanks around it.
std::optional<std::string_view> ValueOf(std::string_view heading, std::string_view name) {
    if (heading.size() <= name.size() || heading[name.size()] != ':' ||
        Lowered(heading.substr(0, name.size())) != name) {
        return std::nullopt;
    }
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view value = heading.substr(name.size() + 1);
    value.remove_prefix(std::min(value.find_first_not_of(kBlanks), value.size()));
    return value.substr(0, value.find_last_not_of(kBlanks) + 1);
}

}  // namespace

/// Each download has a thread of its own, on which libcurl makes and reads the connection, since loading the
/// TLS library and the system's certificates takes several frames' time. The thread is joined, so that
/// nothing that the TLS library keeps for it outlives the download.
class Download::Worker {
public:
    struct Result {
        std::string error{};
        std::string body{};
    };

    /// What has come of the answer under way, which in the end is the last.
    struct Arrival {
        bool headersEnded = false;
        bool chunked = false;
        bool tlsEnded = false;              ///< The server said in TLS that it sends nothing more.
        std::optional<std::string> length;  ///< The first that its headers give, if any.
    };

    /// A socket that libcurl opened for the download, by its number and by what it is, which no other
    /// socket or file open at the same time shares.
    struct Socket {
        curl_socket_t number;
        dev_t device;
        ino_t node;

        /// Whether its number still names it, and not a descriptor that took the number after it was closed.
        bool IsOpen() const {
            struct stat named {};
            return fstat(number, &named) == 0 && named.st_dev == device && named.st_ino == node;
        }
    };

    Worker(std::string_view url, DownloadLimits limits) : _url(url), _limits(limits) {
        // As in other programs built on OpenSSL, a file of authorities may stand in for the system's.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
            _authorities = authorities;
        }
        _multi = SetUpLibrary() ? curl_multi_init() : nullptr;
        if (_multi) {
            _thread = std::thread([this] {
                _named.wait(false);
                run();
            });
            nameThread();
        } else {
            finish({.error = "The web library could not be set up"});
        }
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        _abandoned = true;
        {
            const std::scoped_lock lock(_multiGuard);
            if (_multi) {
                curl_multi_wakeup(_multi);
            }
        }
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Null until it is done.
    const Result* Outcome() const { return _done ? &_result : nullptr; }

private:
    /// Names the thread while it waits, since one that has ended can no longer be named.
    void nameThread() {
        if (const int error = pthread_setname_np(_thread.native_handle(), kThreadName); error != 0) {
            LogWarning("The download's thread could not be named: " + std::system_category().message(error));
        }
        _named = true;
        _named.notify_one();
    }

    void run() {
        _processorAtStart = ProcessorTimeOfThisThread();
        const Easy easy(curl_easy_init());
        if (easy && prepare(easy.get())) {
            transfer(easy.get());
        } else {
            finish({.error = "The download could not be prepared"});
        }
        const std::scoped_lock lock(_multiGuard);
        curl_multi_cleanup(std::exchange(_multi, nullptr));
    }

    bool prepare(CURL* easy) {
        bool ok = true;
        const auto set = [easy, &ok](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, _url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "https");
        // A file this small needs nothing of HTTP/2, whose frames may come empty and without end; and nothing
        // older than TLS 1.2 is spoken, nor a weak certificate taken, whatever the system's policy allows.
        set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        set(CURLOPT_SSL_CIPHER_LIST, kCiphers);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_authorities.empty()) {
            set(CURLOPT_CAINFO, _authorities.c_str());
        }
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.timeout.count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBytes));
        // Asked for whole, since a little compressed data can unfold into a great deal; what a server sends
        // compressed all the same is unfolded, and counted against the limit as it unfolds.
        set(CURLOPT_ACCEPT_ENCODING, "identity");
        set(CURLOPT_USERAGENT, "Tolvane");
        set(CURLOPT_NOSIGNAL, 1L);
        // A name still being looked up is left to the resolver's thread, which holds nothing of TLS, rather
        // than waited for.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ERRORBUFFER, _reason.data());
        set(CURLOPT_HEADERFUNCTION, &Worker::heard);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Worker::received);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Worker::progressed);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_SSL_CTX_FUNCTION, &Worker::settingUpTls);
        set(CURLOPT_SSL_CTX_DATA, this);
        set(CURLOPT_OPENSOCKETFUNCTION, &Worker::opening);
        set(CURLOPT_OPENSOCKETDATA, this);
        set(CURLOPT_CLOSESOCKETFUNCTION, &Worker::closing);
        set(CURLOPT_CLOSESOCKETDATA, this);
        return ok;
    }

    void transfer(CURL* easy) {
        CURLMcode state = curl_multi_add_handle(_multi, easy);
        int running = 1;
        while (state == CURLM_OK && running > 0 && !_abandoned) {
            state = curl_multi_perform(_multi, &running);
            if (state == CURLM_OK && running > 0) {
                state = curl_multi_poll(_multi, nullptr, 0, kLongestNap, nullptr);
            }
        }
        if (_abandoned) {
            curl_multi_remove_handle(_multi, easy);
            return;
        }
        CURLcode outcome = CURLE_OK;
        int queued = 0;
        for (CURLMsg* message = nullptr; (message = curl_multi_info_read(_multi, &queued)) != nullptr;) {
            if (message->msg == CURLMSG_DONE) {
                outcome = message->data.result;
            }
        }
        curl_multi_remove_handle(_multi, easy);
        if (state != CURLM_OK) {
            finish({.error = curl_multi_strerror(state)});
        } else if (!_refusal.empty()) {
            finish({.error = _refusal});
        } else if (outcome == CURLE_FILESIZE_EXCEEDED) {
            finish({.error = tooLarge()});
        } else if (outcome == CURLE_OUT_OF_MEMORY ||
                   std::string_view(_reason.data()).starts_with("Out of memory")) {
            // As libcurl reports a header line longer than it keeps, or a trailer line, though it has memory.
            finish({.error = "A header line of the answer is too long"});
        } else if (outcome != CURLE_OK) {
            finish({.error = _reason[0] != '\0' ? _reason.data() : curl_easy_strerror(outcome)});
        } else if (!cameWhole(easy)) {
            finish({.error = "The answer was cut off"});
        } else if (long status = 0;
                   curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != kOk) {
            finish({.error = "HTTP status " + std::to_string(status)});
        } else {
            finish({.body = std::move(_body)});
        }
    }

    /// Takes a header or trailer line of an answer, and ends the download if there are too many, if its
    /// headers disagree on its length (which of two lengths libcurl goes by, a proxy on the way may not), or
    /// if it is abandoned or over its time of the processor, since many lines may come in one read.
    static std::size_t heard(char* line, std::size_t size, std::size_t count, void* worker) {
        auto& self = *static_cast<Worker*>(worker);
        const std::string_view heading(line, size * count);
        const bool ended = heading == "\r\n" || heading == "\n";
        // Only the first line of an answer is its status, which a header line may look like.
        if (std::exchange(self._statusNext, ended) && heading.starts_with("HTTP/")) {
            self._arrival = {};
        }
        self._headerBytes += heading.size();
        if (self._headerBytes > kMostHeaderBytes) {
            self._refusal = headersTooLong();
            return 0;
        }
        if (self._abandoned || self.overspent()) {
            return 0;
        }
        if (!ended && !self._arrival.headersEnded && !self.heardBeforeTheBody(heading)) {
            self._refusal = "The answer gives two different lengths";
            return 0;
        }
        self._arrival.headersEnded = self._arrival.headersEnded || ended;
        return size * count;
    }

    /// Compares each length that an answer's headers give with the first, and notes whether its body comes in
    /// chunks, as the lines come: libcurl's own look-ups walk all the headers of the download for each line
    /// they find, which for thousands of equal lines took a second. The lines after the blank line that ends
    /// an answer's headers are trailers, which libcurl does not go by.
    bool heardBeforeTheBody(std::string_view heading) {
        if (const auto codings = ValueOf(heading, "transfer-encoding")) {
            _arrival.chunked = _arrival.chunked || Lowered(*codings).find("chunked") != std::string::npos;
        }
        const auto length = ValueOf(heading, "content-length");
        if (!length) {
            return true;
        }
        if (!_arrival.length) {
            _arrival.length = *length;
        }
        return *_arrival.length == *length;
    }

    /// Whether the last answer came whole, where libcurl takes the connection's end for the answer's: its
    /// headers must have ended, and a body that nothing but the connection's end bounds must end with TLS's
    /// word that nothing more follows, since a connection cut midway ends the same.
    bool cameWhole(CURL* easy) const {
        curl_off_t length = -1;
        const bool bounded =
            (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
             length >= 0) ||
            _arrival.chunked;
        return _arrival.headersEnded && (bounded || _arrival.tlsEnded);
    }

    static std::size_t received(char* bytes, std::size_t size, std::size_t count, void* worker) {
        auto& self = *static_cast<Worker*>(worker);
        const std::size_t length = size * count;
        if (length > self._limits.maxBytes - self._body.size()) {
            self._refusal = self.tooLarge();
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(bytes, length);
        return length;
    }

    /// Called by libcurl whenever it has read or waited, which a flood makes often.
    static int progressed(void* worker, curl_off_t /*expected*/, curl_off_t /*received*/,
                          curl_off_t /*toSend*/, curl_off_t /*sent*/) {
        auto& self = *static_cast<Worker*>(worker);
        return self._abandoned || self.overspent() ? 1 : 0;
    }

    /// Whether the download has had its time of the processor, which ends it.
    bool overspent() {
        if (ProcessorTimeOfThisThread() - _processorAtStart <= kMostProcessorTime) {
            return false;
        }
        _refusal = "The answer took more than " + std::to_string(kMostProcessorTime.count()) +
                   " ms of the processor to read";
        return true;
    }

    /// Gives TLS a way to tell the download that the server has ended it, and lets OpenSSL give control back
    /// after each record that brings nothing of the answer, such as a session ticket or a new key, rather
    /// than read on for as long as more has come: a server that sends such records without end would hold the
    /// thread in one read, out of reach of the limits and of abandoning.
    static CURLcode settingUpTls(CURL* /*easy*/, void* tls, void* worker) {
        auto* context = static_cast<SSL_CTX*>(tls);
        SSL_CTX_set_msg_callback(context, &Worker::toldOfTls);
        const bool retriesNot = (SSL_CTX_clear_mode(context, SSL_MODE_AUTO_RETRY) & SSL_MODE_AUTO_RETRY) == 0;
        // Nor is a new handshake begun at a TLS 1.2 server's asking, which it could ask for without end.
        const bool renegotiatesNot =
            (SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION) & SSL_OP_NO_RENEGOTIATION) != 0;
        return SSL_CTX_set_msg_callback_arg(context, worker) == 1 && retriesNot && renegotiatesNot
                   ? CURLE_OK
                   : CURLE_SSL_CONNECT_ERROR;
    }

    /// Called by OpenSSL for each record and message that it reads or writes, even within one step of the
    /// handshake, in which it skips the server's requests for a new one for as long as more come, calling
    /// nothing of libcurl's: the download that is abandoned or over its time of the processor is ended here
    /// too, by ending its connections, so that OpenSSL's next read fails.
    static void toldOfTls(int sent, int /*version*/, int type, const void* message, std::size_t size,
                          SSL* /*tls*/, void* worker) {
        auto& self = *static_cast<Worker*>(worker);
        const auto* alert = static_cast<const unsigned char*>(message);
        if (sent == 0 && type == SSL3_RT_HEADER && (self._abandoned || self.overspent())) {
            self.endConnections();
        } else if (sent == 0 && type == SSL3_RT_ALERT && size == 2 && alert[1] == SSL_AD_CLOSE_NOTIFY) {
            self._arrival.tlsEnded = true;
        }
    }

    /// Opens a socket for libcurl, as it would itself, and keeps it, by its number and what it is, until
    /// libcurl closes it.
    static curl_socket_t opening(void* worker, curlsocktype /*purpose*/, curl_sockaddr* address) {
        const curl_socket_t opened = socket(address->family, address->socktype, address->protocol);
        if (opened == CURL_SOCKET_BAD) {
            return opened;
        }
        struct stat identity {};
        if (fstat(opened, &identity) != 0) {
            // A socket that could not be told from another later given its number is not handed to libcurl.
            if (close(opened) != 0) {
                LogWarning("A socket of the download could not be closed: " +
                           std::system_category().message(errno));
            }
            return CURL_SOCKET_BAD;
        }
        static_cast<Worker*>(worker)->_sockets.push_back({opened, identity.st_dev, identity.st_ino});
        return opened;
    }

    /// Closes a socket for libcurl, which is then no longer the download's to end.
    static int closing(void* worker, curl_socket_t closed) {
        std::erase_if(static_cast<Worker*>(worker)->_sockets,
                      [closed](const Socket& socket) { return socket.number == closed; });
        return close(closed);
    }

    /// Ends each connection that the download has open, one still being made too, since libcurl may try
    /// several addresses at once. What has come already would still be read, megabytes of it in a flood, so
    /// it is dropped unread; what comes after the end is refused. libcurl closes an attempt that lost to
    /// another without the download's callback, and its number may since name something else of the game's:
    /// a number that no longer names the socket that was opened is forgotten, and left alone. This needs no
    /// lock: only this thread, which runs libcurl, closes the download's sockets, and it is here, so a number
    /// that names its socket now cannot be given to another before this is done with it.
    void endConnections() {
        std::erase_if(_sockets, [](const Socket& socket) { return !socket.IsOpen(); });
        for (const Socket& connection : _sockets) {
            if (shutdown(connection.number, SHUT_RDWR) != 0 && errno != ENOTCONN) {
                LogWarning("A connection of the download could not be ended: " +
                           std::system_category().message(errno));
            }
            while (recv(connection.number, nullptr, kMostDropped, MSG_TRUNC | MSG_DONTWAIT) > 0) {
            }
        }
    }

    static std::string headersTooLong() {
        return "The answer's headers and trailers run past " + std::to_string(kMostHeaderBytes) + " bytes";
    }

    std::string tooLarge() const { return "Larger than " + std::to_string(_limits.maxBytes) + " bytes"; }

    /// The first result stands.
    void finish(Result result) {
        if (!_done) {
            _result = std::move(result);
            _done = true;
        }
    }

    std::string _url;
    DownloadLimits _limits;
    std::string _authorities;
    std::thread _thread;
    std::atomic<bool> _named = false;  ///< Lets the thread start.
    std::atomic<bool> _abandoned = false;
    std::mutex _multiGuard;
    CURLM* _multi = nullptr;  ///< Used by the download's thread alone, but woken from the game's.

    std::array<char, CURL_ERROR_SIZE> _reason{};
    std::string _refusal;  ///< Why the download ended itself, if it did.
    std::size_t _headerBytes = 0;
    Arrival _arrival;
    bool _statusNext = true;  ///< The next header line begins an answer.
    std::chrono::nanoseconds _processorAtStart{};
    std::string _body;
    std::vector<Socket> _sockets;  ///< Those that libcurl has open for the download, as far as it has said.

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
