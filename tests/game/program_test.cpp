// The program as it ships, on a display of its own, with a real clock and a real mouse.
#include <gmock/gmock.h>

#include <QUrl>
#include <fstream>
#include <limits>
#include <map>

#include "tests/support/detached_processes.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"
#include "tests/support/virtual_display.h"
#include "tests/support/web_server.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A place in the window at its opening size.
struct Spot {
    int x;
    int y;
};

constexpr Spot kAcceptBox{216, 598};
constexpr Spot kAcceptAndContinue{216, 666};
constexpr Spot kSkipIntro{216, 722};
constexpr Spot kFirstMenuEntry{216, 594};
constexpr Spot kExitIntro{216, 676};
constexpr Spot kReply{216, 714};

constexpr auto kPatience = 240s;
#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers the game ends slowly whatever it is doing: on a loaded machine, in over a second even
// with no download at all.
constexpr auto kPromptly = 3s;
#else
constexpr auto kPromptly = 1s;
#endif

/// One run of the game. Making it waits for its window.
class Copy {
public:
    bool HasLogged(std::string_view line) const { return process.Errors().find(line) != std::string::npos; }

    void Click(Spot spot) const {
        RunProgram({"xdotool", "mousemove", "--window", _window, std::to_string(spot.x),
                    std::to_string(spot.y), "click", "1"});
    }

    /// Clicks like an impatient player, since nothing outside the game tells when a control has appeared.
    void ClickUntil(Spot spot, const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !Eventually(done, 1s);) {
            if (!process.IsRunning() || std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("The clicks led nowhere. The game logged:\n" + process.Errors());
            }
            Click(spot);
        }
    }

    void ClickUntilLogged(Spot spot, std::string_view line) {
        ClickUntil(spot, [&] { return HasLogged(line); });
    }

    ChildProcess process = ChildProcess::Start({TOLVANE_PROGRAM_FOLDER "/tolvane"});

private:
    std::string _window = ChildProcess::Start({"xdotool", "search", "--sync", "--onlyvisible", "--all",
                                               "--pid", std::to_string(process.Id()), "--name", "^Tolvane$"})
                              .FirstLine();
};

/// The most memory that a process has held, in kB.
long long PeakMemory(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string key;
    long long kilobytes = -1;
    while (status >> key && key != "VmHWM:") {
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    status >> kilobytes;
    return kilobytes;
}

class Program : public testing::Test {
protected:
    std::string Saved(const std::string& key) const {
        return RunProgram({"sqlite3", "-readonly", "-cmd", ".timeout 10000", "-newline", "",
                           _data / "tolvane/save.db",
                           "SELECT value FROM settings WHERE key = '" + key + "'"});
    }

    bool HasBeenSaid(std::string_view words) const {
        return Saved("dialogs").find(words) != std::string::npos;
    }

    std::filesystem::path NotificationsFolder() const { return _data / "tolvane/notifications"; }

    auto Files() const {
        std::map<std::string, std::pair<std::string, std::filesystem::file_time_type::rep>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Path())) {
            files[entry.path()] = {entry.is_regular_file() ? ReadFile(entry) : "",
                                   entry.last_write_time().time_since_epoch().count()};
        }
        return files;
    }

private:
    TemporaryFolder _data;
    VirtualDisplay _display;
    PrivateBus _bus;
    DetachedProcesses _notifiers;
    ScopedVariable _dataHome{"XDG_DATA_HOME", _data.Path()};
    ScopedVariable _sound{"SDL_AUDIODRIVER", "dummy"};
    ScopedVariable _noScaling{"QT_SCALE_FACTOR", std::nullopt};
};

TEST_F(Program, AKilledGameContinuesTheSameConversation) {
    Copy first;
    first.Click(kAcceptBox);
    first.ClickUntil(kAcceptAndContinue, [this] { return Saved("privacy") == "1"; });
    first.ClickUntilLogged(kSkipIntro, "True");
    first.ClickUntilLogged(kFirstMenuEntry, "introText = ");
    // On a slow machine one click too many may have switched the intro back on.
    first.ClickUntilLogged(kExitIntro, "Starting fade in");
    first.ClickUntil(kReply, [this] { return HasBeenSaid("PraiseThem"); });
    EXPECT_EQ(first.process.Kill(SIGKILL), 128 + SIGKILL);
    const std::string conversation = Saved("dialogs");
    EXPECT_THAT(conversation, StartsWith("@@System))Good morning, Sam."));

    Copy second;
    second.ClickUntilLogged(kFirstMenuEntry, "Starting game");
    second.ClickUntil(kReply, [this] { return HasBeenSaid("Access =Granted"); });
    EXPECT_THAT(Saved("dialogs"), StartsWith(conversation));
    EXPECT_THAT(Saved("dialogs").substr(conversation.size()), Not(HasSubstr("Password =Required")));
    EXPECT_THAT(Saved("path"), StartsWith("Password Select/PS1/"));
    EXPECT_THAT(first.process.Errors() + second.process.Errors(), Not(HasSubstr("error: ")));
}

TEST_F(Program, ASecondCopySaysSoAndTouchesNothing) {
    Copy first;
    const auto before = Files();

    auto second = ChildProcess::Start({TOLVANE_PROGRAM_FOLDER "/tolvane"});
    EXPECT_EQ(second.Wait(), EXIT_FAILURE);
    EXPECT_THAT(second.Errors(), HasSubstr("Tolvane is already running."));
    EXPECT_THAT(second.Errors(), Not(HasSubstr("Sanitizer")));
    EXPECT_TRUE(Files() == before);
    EXPECT_TRUE(first.process.IsRunning());
}

/// A date file that never comes: what its server sends after the answer's head, or in the handshake instead,
/// and how many times, before the game is asked to end.
struct Flood {
    std::string what;
    WebServer::Reply reply;
    std::size_t records;
    bool inTheHandshake = false;
};

class EndingWhileTheDateFileFloodsIn : public Program, public testing::WithParamInterface<Flood> {};

/// How long a game takes to end on SIGTERM once the date file's server has sent it this many records of its
/// flood. Each game has a data folder of its own, so that each begins alike.
std::chrono::steady_clock::duration EndingInTheFlood(const WebServer& server, std::size_t records) {
    const TemporaryFolder data;
    const ScopedVariable dataHome("XDG_DATA_HOME", data.Path());
    Copy game;
    const std::size_t recordsBefore = server.RecordsSent();
    game.Click(kAcceptBox);
    game.ClickUntil(kAcceptAndContinue, [&] { return server.RecordsSent() > recordsBefore + records; });
    EXPECT_FALSE(game.HasLogged("Finished downloading date xml"));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(game.process.Kill(SIGTERM), EXIT_SUCCESS);
    return std::chrono::steady_clock::now() - asked;
}

TEST_P(EndingWhileTheDateFileFloodsIn, IsPrompt) {
    // The date file's server, reached through a proxy that leads every address to it.
    const QUrl dateFile(TOLVANE_DATE_FILE);
    WebServer server(dateFile.host().toStdString());
    server.Trust();
    if (GetParam().inTheHandshake) {
        server.FloodTheHandshake();
    }
    server.Answer(dateFile.path().toStdString(), GetParam().reply);
    const ScopedVariable proxy("https_proxy", server.ProxyUrl());
    // The quickest of three games, though once one is prompt the rest are spared: on a loaded machine an
    // ending game may wait a while for a processor.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int game = 0; game < 3 && quickest >= kPromptly; ++game) {
        quickest = std::min(quickest, EndingInTheFlood(server, GetParam().records));
    }
    EXPECT_LT(quickest, kPromptly);
}

const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// Each well within the flood: under the sanitizers, 10,000 records of a letter have taken the download's
// thread some 50 ms of the second of the processor after which it ends itself, and each time of the others
// brings a hundred messages or more. The messages of TLS come by the million, and then the connection is cut,
// so that a game held up all the while ends in the end.
INSTANTIATE_TEST_SUITE_P(
    Program, EndingWhileTheDateFileFloodsIn,
    testing::Values(
        Flood{"AChunkLineWithoutEnd",
              {.head = kChunked + "1;", .record = "a", .times = WebServer::Reply::kForever},
              10'000},
        Flood{"SessionTickets", {.head = kChunked, .times = 3000, .flight = WebServer::Flight::Tickets}, 20},
        Flood{"NewKeys", {.head = kChunked, .times = 20'000, .flight = WebServer::Flight::KeyUpdates}, 20},
        Flood{"RequestsForANewHandshake", {}, 20, true}),
    [](const testing::TestParamInfo<Flood>& flood) { return flood.param.what; });

TEST_F(Program, AHugeFileAmongTheNotificationsIsPassedOverWithoutSwellingTheGame) {
    // The notifications are read before the window opens.
    const auto launch = [] {
        Copy game;
        return std::pair(PeakMemory(game.process.Id()), game.process.Errors());
    };
    const long long usual = launch().first;
    create_directories(NotificationsFolder());
    WriteFile(NotificationsFolder() / "57.pending", "");
    std::filesystem::resize_file(NotificationsFolder() / "57.pending", 1LL << 30);

    const auto [peak, log] = launch();
    EXPECT_GT(usual, 0);
    EXPECT_LT(peak, usual + (64 << 10));
    EXPECT_THAT(log, HasSubstr("57.pending"));
}

}  // namespace
