#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/web/browser.h"
#include "engine/web/download.h"
#include "engine/web/xml_record.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"
#include "tests/support/virtual_display.h"
#include "tests/support/web_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::WebServer;
using testing::HasSubstr;

/// Qt's application object, unless an earlier test has left one.
template <class Application>
class Running {
    int _count = 1;
    std::string _name = "test";
    std::array<char*, 2> _arguments{_name.data(), nullptr};
    std::unique_ptr<Application> _application =
        Application::instance() ? nullptr : std::make_unique<Application>(_count, _arguments.data());
};

class Downloading : public testing::Test {
protected:
    struct Outcome {
        std::string body;
        std::string error;
        std::chrono::steady_clock::duration took;
    };

    static Outcome Fetch(const std::string& url, DownloadLimits limits = {}) {
        const auto start = std::chrono::steady_clock::now();
        const Download download(url, limits);
        EXPECT_TRUE(support::Eventually([&download] { return download.IsDone(); }));
        return {download.Body(), download.Error(), std::chrono::steady_clock::now() - start};
    }

    static std::string FailureOf(const std::string& url, DownloadLimits limits = {}) {
        const Outcome outcome = Fetch(url, limits);
        EXPECT_EQ(outcome.body, "");
        return outcome.error;
    }

    /// How long it takes to abandon a download once the server has begun to answer it.
    std::chrono::steady_clock::duration Abandoning(const std::string& path, DownloadLimits limits) {
        const std::size_t recordsBefore = server.RecordsSent();
        std::optional<Download> download(std::in_place, server.Url(path), limits);
        EXPECT_TRUE(support::Eventually([&] { return server.RecordsSent() > recordsBefore + 1000; }));
        const auto start = std::chrono::steady_clock::now();
        download.reset();
        return std::chrono::steady_clock::now() - start;
    }

    WebServer server;
};

const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

/// A table row: what the server answers, what the download gives, and how soon at most.
struct Answer {
    std::string what;
    WebServer::Reply reply;
    std::string gives;
    std::chrono::milliseconds within = 30s;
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
        {"as large as allowed, in chunks of one byte",
         {.head = kChunked, .record = "1\r\nx\r\n", .times = most.size(), .tail = "0\r\n\r\n"},
         most},
        {"as a flood of tiny records, within the cap",
         {.head = kChunked, .record = "1\r\nx\r\n", .times = 23'000, .tail = "0\r\n\r\n"},
         std::string(23'000, 'x'),
         DownloadLimits{}.timeout},
        {"after a 100 and a 103",
         {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n" +
          WebServer::Response("200 OK", "dated")},
         "dated"},
    };
    server.Trust();
    server.Answer("/file", WebServer::Response("200 OK", most));
    for (const auto& [what, reply, gives, within] : answers) {
        server.Answer("/date", reply);
        const Outcome outcome = Fetch(server.Url("/date"));
        EXPECT_EQ(outcome.error, "") << what;
        EXPECT_TRUE(outcome.body == gives) << what << ": " << outcome.body.size() << " bytes";
        EXPECT_LT(outcome.took, within) << what;
    }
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
        {"a chunk of the largest size", {kChunked + "7fffffffffffffff\r\nx\r\n0\r\n\r\n"}, "closed"},
        {"two different lengths",
         {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: 5\r\n\r\ndated"},
         "two different lengths"},
        {"a redirect to http",
         {WebServer::Response("302 Found\r\nLocation: http://127.0.0.1:1/")},
         "\"http\""},
        {"a redirect too many", {WebServer::Response("302 Found\r\nLocation: /date")}, "redirects"},
    };
    server.Trust();
    for (const auto& [what, reply, gives, within] : answers) {
        server.Answer("/date", reply);
        const Outcome outcome = Fetch(server.Url("/date"), {.maxBytes = 1000});
        EXPECT_EQ(outcome.body, "") << what;
        EXPECT_THAT(outcome.error, HasSubstr(gives)) << what;
        EXPECT_LT(outcome.took, within) << what;
    }
    EXPECT_THAT(FailureOf(server.Url("/date").replace(0, 5, "http")), HasSubstr("\"http\""));
    EXPECT_THAT(FailureOf("file:///etc/passwd"), HasSubstr("\"file\""));
    EXPECT_NE(FailureOf(""), "");
}

TEST_F(Downloading, AnUntrustedCertificateOrOneForAnotherHostIsRefused) {
    server.Answer("/date", WebServer::Response("200 OK", "forged"));
    EXPECT_THAT(FailureOf(server.Url("/date")), HasSubstr("SSL certificate problem"));
    server.Trust();
    EXPECT_THAT(FailureOf(server.Url("/date").replace(8, 9, "localhost")), HasSubstr("host name"));
}

TEST_F(Downloading, AStallOrAFloodTimesOutAndAStallIsAbandonedAtOnce) {
    server.Trust();
    std::optional<Download> abandonedLater(std::in_place, server.Url("/stall"),
                                           DownloadLimits{.timeout = 1h});
    EXPECT_THAT(FailureOf(server.Url("/stall"), {.timeout = 300ms}), HasSubstr("timed out"));
    // However the bytes come: here as a chunk whose line never ends, a letter to a record.
    server.Answer("/flood", {.head = kChunked + "1;", .record = "a", .times = WebServer::Reply::kForever});
    EXPECT_THAT(FailureOf(server.Url("/flood"), {.timeout = 300ms}), HasSubstr("timed out"));
    EXPECT_FALSE(abandonedLater->IsDone());
    const auto start = std::chrono::steady_clock::now();
    abandonedLater.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(Downloading, AbandoningEndsItAtOnceEvenInAFlood) {
    server.Trust();
    server.Answer("/flood", {.head = kChunked, .record = "1\r\nx\r\n", .times = WebServer::Reply::kForever});
    // The quickest of three: on a loaded machine the download's thread, busy with the flood, may wait a while
    // for its turn on a processor before it sees that it has been abandoned.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        quickest = std::min(quickest, Abandoning("/flood", {.maxBytes = std::size_t{1} << 40}));
    }
    EXPECT_LT(quickest, 100ms);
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
