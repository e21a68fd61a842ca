#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>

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
    static void Await(const Download& download) {
        ASSERT_TRUE(support::Eventually([&download] {
            QCoreApplication::processEvents();
            return download.IsDone();
        }));
    }

    static std::string FailureOf(const std::string& url, DownloadLimits limits = {}) {
        const Download download(url, limits);
        Await(download);
        EXPECT_EQ(download.Body(), "");
        return download.Error();
    }

    Running<QCoreApplication> application;
    WebServer server;
};

TEST_F(Downloading, AFileAsLargeAsAllowedArrivesWholeThroughARedirect) {
    const std::string file = std::string(100'000, 'x') + "end";
    server.Trust();
    server.Answer("/old", WebServer::Response("302 Found\r\nLocation: /new", "Moved"));
    server.Answer("/new", WebServer::Response("200 OK", file));

    const Download download(server.Url("/old"), {.maxBytes = file.size()});
    EXPECT_FALSE(download.IsDone());
    Await(download);
    EXPECT_EQ(download.Error(), "");
    EXPECT_TRUE(download.Body() == file);
}

TEST_F(Downloading, AFileSentInChunksArrivesWholeUpToTheLimit) {
    const std::string half(500, 'x');
    const auto chunked = [](const std::string& chunks) {
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n";
    };
    server.Trust();
    server.Answer("/date", chunked("1f4\r\n" + half + "\r\n1F4;x=1\r\n" + half + "\r\n"));
    const Download download(server.Url("/date"), {.maxBytes = 2 * half.size()});
    Await(download);
    EXPECT_EQ(download.Error(), "");
    EXPECT_TRUE(download.Body() == half + half);

    server.Answer("/date", chunked("3e9\r\n" + std::string(1001, 'x') + "\r\n"));
    EXPECT_THAT(FailureOf(server.Url("/date"), {.maxBytes = 1000}), HasSubstr("Larger"));
}

TEST_F(Downloading, AnUntrustedCertificateIsRefused) {
    server.Answer("/date", WebServer::Response("200 OK", "forged"));
    EXPECT_THAT(FailureOf(server.Url("/date")), HasSubstr("SSL"));
}

TEST_F(Downloading, ABadAnswerGivesAnErrorAndNoBody) {
    const struct {
        std::string response;
        std::string error;
    } cases[] = {
        {WebServer::Response("404 Not Found", "Sorry"), "404"},
        {WebServer::Response("200 OK", std::string(1001, 'x')), "Larger"},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1'000'000, 'x'), "Larger"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nCut short", "closed"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\nx\r\n0\r\n\r\n", "closed"},
        {WebServer::Response("302 Found\r\nLocation: http://127.0.0.1:1/"), "302"},
    };
    server.Trust();
    for (const auto& [response, error] : cases) {
        server.Answer("/date", response);
        EXPECT_THAT(FailureOf(server.Url("/date"), {.maxBytes = 1000}), HasSubstr(error));
    }
    EXPECT_THAT(FailureOf("file:///etc/passwd"), HasSubstr("Not a web address"));
    EXPECT_THAT(FailureOf(""), HasSubstr("Not a web address"));
}

TEST_F(Downloading, AStallTimesOutOrCanBeAbandoned) {
    server.Trust();
    const Download abandonedLater(server.Url("/stall"), {.timeout = 1h});
    EXPECT_EQ(FailureOf(server.Url("/stall"), {.timeout = 300ms}), "Timed out");
    EXPECT_FALSE(abandonedLater.IsDone());
    const Download abandonedAtOnce(server.Url("/stall"), {.timeout = 1h});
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
