#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/browser.h"
#include "engine/web/download.h"
#include "engine/web/xml_record.h"
#include "tests/support/captured_log.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"
#include "tests/support/virtual_display.h"
#include "tests/support/web_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::WebServer;
using testing::HasSubstr;
using testing::IsEmpty;

/// The fields of a thread's line of statistics that follow its name, from its state on; nothing once it has
/// ended.
std::optional<std::vector<std::string>> StatisticsOf(int thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream words(line.substr(line.rfind(')') + 2));
    return std::vector<std::string>(std::istream_iterator<std::string>(words), {});
}

/// A thread by its id and the moment it started, since an id that a thread ended with may be given at once
/// to one that starts.
using Thread = std::pair<int, std::string>;

/// The threads of this process that bear the name that a download gives its own. One that ends meanwhile
/// has no name left to read.
std::set<Thread> DownloadThreads() {
    constexpr std::size_t kStart = 19;
    std::set<Thread> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const int id = std::stoi(task.path().filename().string());
        if (support::ReadFile(task.path() / "comm") == "download\n") {
            if (const auto statistics = StatisticsOf(id); statistics && statistics->size() > kStart) {
                threads.emplace(id, (*statistics)[kStart]);
            }
        }
    }
    return threads;
}

/// The processor time that a thread of this process has used, while it runs.
std::optional<std::chrono::milliseconds> ProcessorTimeOf(int thread) {
    // After the state come ten more fields before the user and system times.
    constexpr std::size_t kUser = 11;
    const auto statistics = StatisticsOf(thread);
    if (!statistics || statistics->size() <= kUser + 1) {
        return std::nullopt;
    }
    const long long user = std::stoll((*statistics)[kUser]);
    const long long system = std::stoll((*statistics)[kUser + 1]);
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds((user + system) * 1000 / ticksPerSecond);
}

/// The processor time that this process has used, that of its threads that have ended included.
std::chrono::nanoseconds ProcessorTimeOfProcess() {
    timespec used{};
    EXPECT_EQ(clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used), 0);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

/// The process's memory in use, or its peak since the peak was last reset, in bytes. Signed, since the two
/// are counted apart, and the peak may read below what was in use a moment before.
long long MemoryOfProcess(const std::string& which) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(which + ":")) {
            return std::stoll(line.substr(which.size() + 1)) * 1024;
        }
    }
    ADD_FAILURE() << "No " << which << " in the process's status";
    return 0;
}

void ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    EXPECT_TRUE(clear << "5" << std::flush) << "the peak of memory not reset";
}

/// `count` copies of `text`.
std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    for (std::size_t time = 0; time < count; ++time) {
        repeated += text;
    }
    return repeated;
}

/// Qt's application object, unless an earlier test has left one.
template <class Application>
class Running {
    int _count = 1;
    std::string _name = "test";
    std::array<char*, 2> _arguments{_name.data(), nullptr};
    std::unique_ptr<Application> _application =
        Application::instance() ? nullptr : std::make_unique<Application>(_count, _arguments.data());
};

const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
/// Neither a length nor chunks: the body runs until the server ends the connection.
const std::string kUnbounded = "HTTP/1.1 200 OK\r\n\r\n";
/// Messages of TLS that bring nothing of the answer, after its head, by the million. Each record of tickets
/// holds some 900 of them. Both floods end with the connection cut, so that a download held in one read all
/// the while is let go in the end.
const WebServer::Reply kTickets{.head = kChunked, .times = 3000, .flight = WebServer::Flight::Tickets};
const WebServer::Reply kNewKeys{.head = kChunked, .times = 20'000, .flight = WebServer::Flight::KeyUpdates};

/// A deadline that the clock does not reach first, for rows about something other than time: on a busy
/// machine a download's thread may wait long for its turns on a processor.
constexpr std::chrono::milliseconds kUnhurried = 2min;

/// A table row: what the server answers, what the download gives, how soon at most, and the download's
/// deadline.
struct Answer {
    std::string what;
    WebServer::Reply reply;
    std::string gives;
    std::chrono::milliseconds within = 30s;
    std::chrono::milliseconds timeout = DownloadLimits{}.timeout;
};

class Downloading : public testing::Test {
protected:
    struct Outcome {
        std::string body;
        std::string error;
        std::chrono::steady_clock::duration took;
    };

    /// Waits for what ends by a deadline: the deadline's own time, and the usual patience besides.
    static std::chrono::seconds PatienceBeyond(std::chrono::milliseconds deadline) {
        return std::chrono::ceil<std::chrono::seconds>(deadline) + 30s;
    }

    static Outcome Fetch(const std::string& url, DownloadLimits limits = {}) {
        const auto start = std::chrono::steady_clock::now();
        const Download download(url, limits);
        EXPECT_TRUE(
            support::Eventually([&download] { return download.IsDone(); }, PatienceBeyond(limits.timeout)));
        return {download.Body(), download.Error(), std::chrono::steady_clock::now() - start};
    }

    /// Starts a download of `url` in `download`, and gives its thread: the one with a download's name that
    /// was not there before, or none if it has already ended, with no more of the processor than it took to
    /// look.
    static int Start(std::optional<Download>& download, const std::string& url, DownloadLimits limits) {
        const std::set<Thread> before = DownloadThreads();
        download.emplace(url, limits);
        std::set<Thread> started;
        std::ranges::set_difference(DownloadThreads(), before, std::inserter(started, started.end()));
        EXPECT_TRUE(started.size() == 1 || (started.empty() && download->IsDone()))
            << started.size() << " threads of the download";
        return started.size() == 1 ? started.begin()->first : 0;
    }

    static std::string FailureOf(const std::string& url, DownloadLimits limits = {}) {
        const Outcome outcome = Fetch(url, limits);
        EXPECT_EQ(outcome.body, "");
        return outcome.error;
    }

    /// How long it takes to abandon `download`.
    static std::chrono::steady_clock::duration Abandon(std::optional<Download>& download) {
        const auto start = std::chrono::steady_clock::now();
        download.reset();
        return std::chrono::steady_clock::now() - start;
    }

    /// How long it takes to abandon a download once its server has sent this many records of its answer.
    static std::chrono::steady_clock::duration Abandoning(const WebServer& from, const std::string& path,
                                                          DownloadLimits limits, std::size_t records) {
        const std::size_t recordsBefore = from.RecordsSent();
        std::optional<Download> download(std::in_place, from.Url(path), limits);
        EXPECT_TRUE(support::Eventually([&] { return from.RecordsSent() > recordsBefore + records; }));
        return Abandon(download);
    }

    /// How long abandoning a download may take: less than a frame or two, however busy it is.
    static constexpr auto kMostAbandoning = 100ms;

    /// How long it takes to abandon a download of `url` once its thread has spent `processor`: the quickest
    /// of three tries, as in a flood (below), though once one is quick the rest are spared.
    static std::chrono::steady_clock::duration AbandoningAfter(std::chrono::milliseconds processor,
                                                               const std::string& url,
                                                               DownloadLimits limits) {
        auto quickest = std::chrono::steady_clock::duration::max();
        for (int attempt = 0; attempt < 3 && quickest >= kMostAbandoning; ++attempt) {
            std::optional<Download> download;
            const int thread = Start(download, url, limits);
            EXPECT_TRUE(support::Eventually([&] {
                return download->IsDone() || ProcessorTimeOf(thread).value_or(processor) >= processor;
            }));
            quickest = std::min(quickest, Abandon(download));
        }
        return quickest;
    }

    static constexpr auto kMostProcessorTime = 2s;
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers keep up to 256 MB of what is freed aside, so that a use after it is freed shows, and a
    // shadow of it all: what a flood churns through stays held. Only a growth without end shows here.
    static constexpr long long kMostMemory = 1LL << 30;
#else
    static constexpr long long kMostMemory = 32LL << 20;
#endif

    /// Downloads from all the answers of `from` at once, each at an address of its own, and judges each as it
    /// ends: the download must end with a line of its own before its deadline, without taking more than this
    /// of the processor or of memory. One that takes more is abandoned, and its row fails. Then each is
    /// downloaded again and abandoned halfway through the processor that it took, which must be quick.
    static void Withstand(WebServer& from, const std::vector<Answer>& answers) {
        struct Trial {
            const Answer* answer;
            std::string path;
            std::optional<Download> download;
            int thread = 0;
            std::chrono::steady_clock::time_point start;
            std::chrono::milliseconds processor{};
            std::optional<std::chrono::steady_clock::duration> took;
            std::string error;
        };
        std::vector<Trial> trials(answers.size());
        ResetPeakMemory();
        const long long memoryBefore = MemoryOfProcess("VmRSS");
        const auto memoryGained = [memoryBefore] { return MemoryOfProcess("VmHWM") - memoryBefore; };
        auto longest = DownloadLimits{}.timeout;
        for (std::size_t index = 0; index < answers.size(); ++index) {
            Trial& trial = trials[index];
            trial.answer = &answers[index];
            trial.path = "/" + std::to_string(index);
            from.Answer(trial.path, trial.answer->reply);
            trial.start = std::chrono::steady_clock::now();
            trial.thread = Start(trial.download, from.Url(trial.path), {.timeout = trial.answer->timeout});
            longest = std::max(longest, trial.answer->timeout);
        }
        const auto judged = [&] {
            const bool overspent = memoryGained() > kMostMemory;
            bool all = true;
            for (Trial& trial : trials) {
                if (!trial.download) {
                    continue;
                }
                trial.processor = ProcessorTimeOf(trial.thread).value_or(trial.processor);
                if (trial.download->IsDone()) {
                    trial.took = std::chrono::steady_clock::now() - trial.start;
                    trial.error = trial.download->Error();
                    EXPECT_EQ(trial.download->Body(), "") << trial.answer->what;
                } else if (!overspent && trial.processor <= kMostProcessorTime) {
                    all = false;
                    continue;
                }
                trial.download.reset();
            }
            return all;
        };
        EXPECT_TRUE(support::Eventually(judged, PatienceBeyond(longest)));
        EXPECT_LE(memoryGained(), kMostMemory) << "bytes more at the peak";
        for (const Trial& trial : trials) {
            const std::string& what = trial.answer->what;
            EXPECT_LT(AbandoningAfter(trial.processor / 2, from.Url(trial.path),
                                      {.timeout = trial.answer->timeout}),
                      kMostAbandoning)
                << what << ": abandoning";
            EXPECT_LE(trial.processor, kMostProcessorTime) << what;
            if (!trial.took) {
                ADD_FAILURE() << what << ": abandoned";
                continue;
            }
            EXPECT_LT(*trial.took, trial.answer->timeout) << what;
            EXPECT_THAT(trial.error, HasSubstr(trial.answer->gives)) << what;
            EXPECT_EQ(trial.error.find('\n'), std::string::npos) << what << ": " << trial.error;
        }
    }

    WebServer server;
};

TEST_F(Downloading, AFileArrivesWholeHoweverItIsSent) {
    const std::string most(DownloadLimits{}.maxBytes, 'x');
    const std::string half(500, 'x');
    const Answer answers[] = {
        {"as large as allowed, through a redirect",
         {WebServer::Response("302 Found\r\nLocation: /file", "Moved")},
         most},
        {"in chunks",
         {kChunked + "1f4\r\n" + half + "\r\n1F4;x=1\r\n" + half + "\r\n0\r\n\r\n"},
         half + half},
        // Many to a record: a record for each is the flood's row below, and 65,536 of them would take most of
        // the processor's budget.
        {"as large as allowed, in chunks of one byte",
         {.head = kChunked,
          .record = Repeated("1\r\nx\r\n", 64),
          .times = most.size() / 64,
          .tail = "0\r\n\r\n"},
         most,
         kUnhurried,
         kUnhurried},
        {"as a flood of tiny records, within the cap",
         {.head = kChunked, .record = "1\r\nx\r\n", .times = 23'000, .tail = "0\r\n\r\n"},
         std::string(23'000, 'x')},
        {"without a length, until TLS ends", {kUnbounded + half}, half},
        {"with a length, the connection then cut",
         {.head = WebServer::Response("200 OK", half), .ending = WebServer::Ending::Cut},
         half},
        {"in chunks, the connection then cut",
         {.head = kChunked + "1f4\r\n" + half + "\r\n0\r\n\r\n", .ending = WebServer::Ending::Cut},
         half},
        {"in chunks named in capitals, after thousands of empty codings, the connection then cut",
         {.head = "HTTP/1.1 200 OK\r\n" + Repeated("Transfer-Encoding: ,\r\n", 2000) +
                  "TRANSFER-ENCODING: Chunked\r\n\r\n1f4\r\n" + half + "\r\n0\r\n\r\n",
          .ending = WebServer::Ending::Cut},
         half},
        {"with its length given twice alike, written otherwise, and once more in its trailers",
         {kChunked.substr(0, kChunked.size() - 2) + "Content-Length: 5\r\ncontent-length:5 \r\n\r\n" +
          "5\r\ndated\r\n0\r\nContent-Length: 9\r\n\r\n"},
         "dated"},
        {"after a 100 and a 103",
         {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n" +
          WebServer::Response("200 OK", "dated")},
         "dated"},
    };
    server.Trust();
    server.Answer("/file", WebServer::Response("200 OK", most));
    for (const auto& [what, reply, gives, within, timeout] : answers) {
        server.Answer("/date", reply);
        const Outcome outcome = Fetch(server.Url("/date"), {.timeout = timeout});
        EXPECT_EQ(outcome.error, "") << what;
        EXPECT_TRUE(outcome.body == gives) << what << ": " << outcome.body.size() << " bytes";
        EXPECT_LT(outcome.took, within) << what;
    }
}

TEST_F(Downloading, ThousandsOfEqualLengthsTakeLittleOfTheProcessor) {
    // As many as the limit on headers lets in, each compared with the first as it comes, where a walk of all
    // the headers at each took most of a second. Judged by the processor time of the whole process, since the
    // download's thread, which spends nearly all of it, has ended by then.
    constexpr auto kMostForTheHead = 200ms;
    server.Answer("/date", "HTTP/1.1 200 OK\r\n" + Repeated("Content-Length: 5\r\n", 3000) + "\r\ndated");
    server.Trust();
    const auto processorBefore = ProcessorTimeOfProcess();
    const Outcome outcome = Fetch(server.Url("/date"));
    EXPECT_LT(ProcessorTimeOfProcess() - processorBefore, kMostForTheHead);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.body, "dated");
}

TEST_F(Downloading, ABadAnswerGivesAnErrorAndNoBody) {
    // 5,000 bytes, packed into 40.
    const std::string packed(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x31\x01\x00\x00\x00\xc2\xa0\xda"
        "\x8b\x6f\x0a\x3f\xa0\x00\x00\x00\x00\x80\xb7\x01\x26\xf0\xdb\x00\x88\x13\x00\x00",
        40);
    const Answer answers[] = {
        {"not found", {WebServer::Response("404 Not Found", "Sorry")}, "HTTP status 404"},
        {"too large", {WebServer::Response("200 OK", std::string(1001, 'x'))}, "Larger than 1000 bytes"},
        {"too large, till the end", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1'000'000, 'x')}, "Larger"},
        {"too large once unpacked",
         {WebServer::Response("200 OK\r\nContent-Encoding: gzip", packed)},
         "Larger"},
        {"too large, in chunks", {kChunked + "3e9\r\n" + std::string(1001, 'x') + "\r\n0\r\n\r\n"}, "Larger"},
        {"cut short", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nCut short"}, "closed"},
        {"cut short, with TLS ended but the connection open",
         {.head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nCut short",
          .ending = WebServer::Ending::Notify},
         "closed",
         1s},
        {"cut off in the headers", {"HTTP/1.1 200 OK\r\nContent-Le"}, "cut off"},
        {"cut off in the headers, without a word of TLS",
         {.head = "HTTP/1.1 200 OK\r\nContent-Le", .ending = WebServer::Ending::Cut},
         "cut off"},
        {"cut off in the headers, with TLS ended but the connection open",
         {.head = "HTTP/1.1 200 OK\r\nContent-Le", .ending = WebServer::Ending::Notify},
         "cut off",
         1s},
        {"without a length, cut off without a word of TLS",
         {.head = kUnbounded + std::string(30, 'x'), .ending = WebServer::Ending::Cut},
         "cut off"},
        {"through a redirect, without a length, cut off",
         {WebServer::Response("302 Found\r\nLocation: /cut")},
         "cut off"},
        {"a chunk of the largest size", {kChunked + "7fffffffffffffff\r\nx\r\n0\r\n\r\n"}, "closed"},
        {"two different lengths",
         {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: 5\r\n\r\ndated"},
         "two different lengths"},
        {"two different lengths, about a header line that looks like a status",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nHTTP/: x\r\nContent-Length: 10\r\n\r\n0123456789"},
         "two different lengths"},
        {"two different lengths, one written in small letters",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length:10\r\n\r\ndated"},
         "two different lengths"},
        {"a redirect to http",
         {WebServer::Response("302 Found\r\nLocation: http://127.0.0.1:1/")},
         "\"http\""},
        {"a redirect too many", {WebServer::Response("302 Found\r\nLocation: /date")}, "redirects"},
    };
    server.Trust();
    server.Answer("/cut", {.head = kUnbounded + "dated", .ending = WebServer::Ending::Cut});
    for (const auto& [what, reply, gives, within, timeout] : answers) {
        server.Answer("/date", reply);
        const Outcome outcome = Fetch(server.Url("/date"), {.timeout = timeout, .maxBytes = 1000});
        EXPECT_EQ(outcome.body, "") << what;
        EXPECT_THAT(outcome.error, HasSubstr(gives)) << what;
        EXPECT_LT(outcome.took, within) << what;
    }
    EXPECT_THAT(FailureOf(server.Url("/date").replace(0, 5, "http")), HasSubstr("\"http\""));
    EXPECT_THAT(FailureOf("file:///etc/passwd"), HasSubstr("\"file\""));
    EXPECT_NE(FailureOf(""), "");
}

TEST_F(Downloading, AnAnswerWithoutEndEndsSoonOnLittleProcessorAndMemory) {
    constexpr auto kForever = WebServer::Reply::kForever;
    const std::string lines = Repeated("X-Line: v\r\n", 1000);
    const std::vector<Answer> answers = {
        {"header lines for ever",
         {.head = "HTTP/1.1 200 OK\r\n", .record = lines, .times = kForever},
         "headers"},
        {"trailer lines for ever",
         {.head = kChunked + "1\r\nx\r\n0\r\n", .record = lines, .times = kForever},
         "headers"},
        {"a header line of a megabyte",
         {"HTTP/1.1 200 OK\r\nX-Line: " + std::string(std::size_t{1} << 20, 'a') + "\r\n\r\n"},
         "header line"},
        {"a trailer line of a megabyte",
         {kChunked + "1\r\nx\r\n0\r\nX-Line: " + std::string(std::size_t{1} << 20, 'a') + "\r\n\r\n"},
         "header line"},
        {"a chunk's extension for ever",
         {.head = kChunked + "1;", .record = std::string(16'000, 'a'), .times = kForever},
         "processor",
         kUnhurried,
         kUnhurried},
        {"a chunk's extension for ever, a letter to a record",
         {.head = kChunked + "1;", .record = "a", .times = kForever},
         "processor",
         kUnhurried,
         kUnhurried},
        {"session tickets by the million", kTickets, "processor", kUnhurried, kUnhurried},
        {"new keys by the million", kNewKeys, "processor", kUnhurried, kUnhurried},
    };
    server.Trust();
    Withstand(server, answers);
    // Before the server's hello, which never comes: they are read within one step of the handshake.
    WebServer flooding;
    flooding.FloodTheHandshake();
    Withstand(flooding, {{"requests for a new handshake by the million, before the server's hello",
                          {},
                          "processor",
                          kUnhurried,
                          kUnhurried}});
}

TEST_F(Downloading, AnAnswerInHttp2FramesIsRefusedAtOnce) {
    // Settings, then the answer's headers (status 200), then empty frames of data for ever.
    using namespace std::string_literals;
    const std::string settings = "\0\0\0\4\0\0\0\0\0"s;
    const std::string headers = "\0\0\1\1\4\0\0\0\1\x88"s;
    const std::string emptyData = "\0\0\0\0\0\0\0\0\1"s;
    const WebServer::Reply frames{
        .head = settings + headers, .record = Repeated(emptyData, 100), .times = WebServer::Reply::kForever};
    server.OfferHttp2();
    server.Answer("*", frames);
    server.Trust();
    Withstand(server, {{"empty frames of data for ever", frames, "HTTP/0.9"}});
}

/// A system policy that lets old servers in: TLS 1.0, and OpenSSL's level of security 0, under which any
/// certificate goes. A fresh process reads it from here as it first sets up TLS.
class LaxPolicy {
public:
    LaxPolicy() {
        support::WriteFile(_folder / "lax.cnf",
                           "openssl_conf = lax\n[lax]\nssl_conf = ssl\n[ssl]\nsystem_default = old\n"
                           "[old]\nMinProtocol = TLSv1\nCipherString = DEFAULT@SECLEVEL=0\n");
    }

private:
    support::TemporaryFolder _folder;
    support::ScopedVariable _policy{"OPENSSL_CONF", (_folder / "lax.cnf").string()};
};

/// Prints what a download from the server gives.
void PrintDownloadFrom(WebServer& server) {
    server.Answer("/date", WebServer::Response("200 OK", "dated"));
    server.Trust();
    const Download download(server.Url("/date"));
    if (support::Eventually([&download] { return download.IsDone(); })) {
        std::cerr << "Gave [" << download.Body() << "] or [" << download.Error() << ']';
    }
}

TEST_F(Downloading, TlsOlderThan12IsRefusedEvenWhereTheSystemAllowsIt) {
    const LaxPolicy policy;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((server.SpeakTls11(), PrintDownloadFrom(server), std::_Exit(0)), testing::ExitedWithCode(0),
                testing::ContainsRegex("Gave \\[\\] or \\[.*(version|protocol)"));
}

TEST_F(Downloading, AWeakCertificateIsRefusedEvenWhereTheSystemAllowsIt) {
    using Certificate = WebServer::Certificate;
    const struct {
        std::string what;
        Certificate certificate;
        std::string gives;
    } rows[] = {
        {"an RSA key of 1024 bits", Certificate::Rsa1024, "certificate key too weak"},
        {"a signature made with SHA-1", Certificate::SignedWithSha1, "signature digest algorithm too weak"},
    };
    const LaxPolicy policy;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [what, certificate, gives] : rows) {
        EXPECT_EXIT(
            {
                WebServer weak("127.0.0.1", certificate);
                PrintDownloadFrom(weak);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), testing::ContainsRegex("Gave \\[\\] or \\[.*" + gives))
            << what;
    }
}

TEST_F(Downloading, AnUntrustedCertificateOrOneForAnotherHostIsRefused) {
    server.Answer("/date", WebServer::Response("200 OK", "forged"));
    EXPECT_THAT(FailureOf(server.Url("/date")), HasSubstr("SSL certificate problem"));
    server.Trust();
    EXPECT_THAT(FailureOf(server.Url("/date").replace(8, 9, "localhost")), HasSubstr("host name"));
}

TEST_F(Downloading, AStallOrAFloodTimesOutAndAStallIsAbandonedAtOnce) {
    server.Trust();
    std::array<std::optional<Download>, 3> abandonedLater;
    for (std::optional<Download>& download : abandonedLater) {
        download.emplace(server.Url("/stall"), DownloadLimits{.timeout = 1h});
    }
    EXPECT_THAT(FailureOf(server.Url("/stall"), {.timeout = 300ms}), HasSubstr("timed out"));
    // However the bytes come: here as a chunk whose line never ends, a letter to a record.
    server.Answer("/flood", {.head = kChunked + "1;", .record = "a", .times = WebServer::Reply::kForever});
    EXPECT_THAT(FailureOf(server.Url("/flood"), {.timeout = 300ms}), HasSubstr("timed out"));
    // The quickest of three, as in a flood (below): the woken thread may wait for a processor.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (std::optional<Download>& download : abandonedLater) {
        EXPECT_FALSE(download->IsDone());
        quickest = std::min(quickest, Abandon(download));
    }
    EXPECT_LT(quickest, kMostAbandoning);
}

TEST_F(Downloading, AbandoningEndsItAtOnceEvenInAFlood) {
    WebServer flooding;
    flooding.FloodTheHandshake();
    const struct {
        std::string what;
        WebServer::Reply reply;
        std::size_t records;        ///< Sent before it is abandoned.
        WebServer* from = nullptr;  ///< The fixture's server if none.
    } floods[] = {
        {"chunks of a byte",
         {.head = kChunked, .record = "1\r\nx\r\n", .times = WebServer::Reply::kForever},
         1000},
        // Each time brings a hundred messages or more, which the download reads within its second of the
        // processor.
        {"session tickets", kTickets, 20},
        {"new keys", kNewKeys, 20},
        // The head comes before the first record: it is abandoned while it compares the lengths, or after.
        {"the same length in thousands of header lines",
         {.head = "HTTP/1.1 200 OK\r\n" + Repeated("Content-Length:99999\r\n", 2900) + "\r\n",
          .record = "x",
          .times = WebServer::Reply::kForever},
         1000},
        // Each write brings a thousand, before the server's hello.
        {"requests for a new handshake", {}, 20, &flooding},
    };
    server.Trust();
    for (const auto& [what, reply, records, from] : floods) {
        SCOPED_TRACE(what);
        WebServer& answering = from != nullptr ? *from : server;
        answering.Answer("/flood", reply);
        // The quickest of three: on a loaded machine the download's thread, busy with the flood, may wait a
        // while for its turn on a processor before it sees that it has been abandoned.
        auto quickest = std::chrono::steady_clock::duration::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            quickest = std::min(quickest,
                                Abandoning(answering, "/flood", {.maxBytes = std::size_t{1} << 40}, records));
        }
        EXPECT_LT(quickest, kMostAbandoning);
    }
}

/// A connection within this process, such as the game's own with its display or its bus.
struct LocalConnection {
    std::array<int, 2> ends{-1, -1};

    LocalConnection() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0); }
    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;
    ~LocalConnection() {
        for (const int end : ends) {
            if (end >= 0) {
                close(end);
            }
        }
    }

    /// Whether a byte sent at one end comes out at the other, which neither end's being shut down lets it.
    bool Carries() const {
        char byte = 'x';
        return send(ends[0], &byte, 1, MSG_NOSIGNAL) == 1 && recv(ends[1], &byte, 1, MSG_DONTWAIT) == 1;
    }
};

/// The number of a socket of this process whose connection over IPv4 is being made, or -1 if none is.
int AttemptOverIpv4() {
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int number = std::stoi(descriptor.path().filename().string());
        int domain = 0;
        socklen_t domainSize = sizeof domain;
        tcp_info state{};
        socklen_t stateSize = sizeof state;
        if (getsockopt(number, SOL_SOCKET, SO_DOMAIN, &domain, &domainSize) == 0 && domain == AF_INET &&
            getsockopt(number, IPPROTO_TCP, TCP_INFO, &state, &stateSize) == 0 &&
            state.tcpi_state == TCP_SYN_SENT) {
            return number;
        }
    }
    return -1;
}

TEST_F(Downloading, EndingItInAFloodOfTheHandshakeEndsNoneOfTheGamesOtherConnections) {
    const struct {
        std::string what;
        bool abandoned;  ///< Or left to run over its time of the processor.
    } endings[] = {{"abandoned", true}, {"over its time of the processor", false}};
    for (const auto& [what, abandoned] : endings) {
        SCOPED_TRACE(what);
        // "localhost" is both addresses: libcurl tries 127.0.0.1, which goes unanswered, and ::1 too, which
        // the server answers once the attempt at 127.0.0.1 is seen. libcurl then closes that attempt without
        // telling the download.
        WebServer flooding("localhost", WebServer::Certificate::Sound, WebServer::Loopback::Ipv6);
        flooding.FloodTheHandshake();
        const support::CapturedLog log;
        std::optional<Download> download(std::in_place, flooding.Url("/"),
                                         DownloadLimits{.timeout = kUnhurried});
        int attempt = -1;
        ASSERT_TRUE(support::Eventually([&attempt] { return (attempt = AttemptOverIpv4()) >= 0; }));
        flooding.Admit();
        ASSERT_TRUE(support::Eventually([&] { return flooding.RecordsSent() > 0; }));
        // The game's next connections take the lowest numbers free, until one takes that of the attempt, once
        // libcurl has closed it and nothing else holds it for a while, as the file of authorities may.
        std::deque<LocalConnection> theGames;
        const auto tookTheAttemptsNumber = [&] {
            while (fcntl(attempt, F_GETFD) < 0 && theGames.emplace_back().ends[0] >= 0) {
            }
            return std::ranges::any_of(theGames, [attempt](const LocalConnection& connection) {
                return std::ranges::find(connection.ends, attempt) != connection.ends.end();
            });
        };
        ASSERT_TRUE(support::Eventually(tookTheAttemptsNumber)) << "descriptor " << attempt;
        if (!abandoned) {
            EXPECT_TRUE(support::Eventually([&] { return download->IsDone(); }, PatienceBeyond(kUnhurried)));
            EXPECT_THAT(download->Error(), HasSubstr("processor"));
        }
        download.reset();
        for (const LocalConnection& connection : theGames) {
            EXPECT_TRUE(connection.Carries())
                << "descriptors " << connection.ends[0] << " and " << connection.ends[1];
        }
        EXPECT_THAT(log.complaints, IsEmpty());
    }
}

TEST(XmlRecord, IsReadOnlyFromAWellFormedDocumentWithTheRightRoot) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<Record><date>11/01/2020</date></Record>", "11/01/2020"},
        {"\xef\xbb\xbf<?xml version='1.0'?>\n<Record xmlns:a='b'>\n <date>&lt;1</date>\n</Record>\n", "<1"},
        {"<Record><other><date>0</date></other><date>1</date><date>2</date></Record>", "1"},
        {"<Record><date/></Record>", ""},
        {"<Record/>", "default"},
        {"<html><date>1</date></html>", std::nullopt},
        {"<Record><date>1</date>", std::nullopt},
        {"<Record><date>1</date></Record><more/>", std::nullopt},
        {"<Record><date><b>1</b></date></Record>", std::nullopt},
        {"\xff\x01 bytes", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [xml, text] : cases) {
        EXPECT_EQ(ReadXmlRecord(xml, "Record", "date", "default"), text) << xml;
    }
}

/// Prints what a desktop's opener is asked to open.
void OpenPagesOnADesktop() {
    const support::VirtualDisplay display;
    const support::PrivateBus bus;
    const support::TemporaryFolder programs;
    support::WriteFile(programs / "xdg-open", "#!/bin/sh\necho \"$@\" >> \"$0.log\"\n");
    permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
    const support::ScopedVariable path("PATH", programs.Path());
    const Running<QGuiApplication> application;

    for (const char* url : {"file:///etc/passwd", "mailto:sam@example.org", "https://example.org/terms"}) {
        OpenUrl(url);
    }
    const auto opened = [&programs] { return support::ReadFile(programs / "xdg-open.log"); };
    if (support::Eventually([&opened] { return opened().find("terms") != std::string::npos; })) {
        std::cerr << "Opened [" << opened() << ']';
    }
}

TEST(Browser, IsHandedWebPagesAndNothingElse) {
    // In a fresh process, since Qt chooses its display only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((OpenPagesOnADesktop(), std::_Exit(0)), testing::ExitedWithCode(0),
                HasSubstr("Opened [https://example.org/terms\n]"));
}

}  // namespace
}  // namespace engine
