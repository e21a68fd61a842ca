/*
 * Tests the window and the program around it: canvas scaling, when frames play, keeping the screen
 * awake, loading in the background, and how the process ends. The first group runs on the stage
 * and waits for real events of the window system or of D-Bus. The second runs the game as a child
 * process, or makes applications of its own, because signal handling and the environment belong to
 * the whole process. Tests that change the handling in this process put it back at their end, for
 * those that run after them.
 */
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/posix/descriptor.h"
#include "engine/store/settings_store.h"
#include "tests/engine/ui/stage.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"

namespace engine::ui {
namespace {

// Events are processed before each check, since what is awaited often comes through this thread's
// event loop and would not arrive while the thread merely slept. The condition may run many times.
template <class Condition>
bool Soon(Condition condition) {
    return support::Eventually([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

using Windows = Stage;

TEST_F(Windows, TheCanvasScalesWithTheWindow) {
    const QQuickItem& canvas = *window.canvas().native();
    struct Case {
        QSize window;
        QRectF canvasInPixels;
        qreal canvasHeight;
    };
    // The canvas keeps its width and grows only in height. At 540 by 960 the scale is 960 / 1920 =
    // 0.5. At 270 by 600 the width sets it to 0.25, so the height becomes 600 / 0.25 = 2400. At
    // 1000 by 480 the height sets it to 480 / 1920 = 0.25, and the 270 pixels of width are
    // centred, with (1000 - 270) / 2 = 365 on the left.
    for (const Case& each :
         {Case{{540, 960}, {0, 0, 540, 960}, 1920}, Case{{270, 600}, {0, 0, 270, 600}, 2400},
          Case{{1000, 480}, {365, 0, 270, 480}, 1920}}) {
        window.native().resize(each.window);
        EXPECT_TRUE(
            Soon([&] { return canvas.mapRectToScene(canvas.boundingRect()) == each.canvasInPixels; }));
        EXPECT_EQ(canvas.size(), QSizeF(Window::kCanvasWidth, each.canvasHeight));
    }
}

TEST_F(Windows, FramesPlayOnlyWhileTheWindowIsSeen) {
    const auto plays = [&] {
        // The number is taken once, when the inner lambda is made. Three new frames are asked for,
        // so that one already under way is not enough.
        return Soon([&, before = world.frame().number] { return world.frame().number > before + 2; });
    };
    int hidings = 0;
    const Subscription listening = window.hidden.Listen([&] { ++hidings; });
    // The checks need the loop that Run starts below, so they wait in a timer that fires once that
    // loop is turning.
    QTimer onceRunning;
    onceRunning.setSingleShot(true);
    onceRunning.start(0);
    QObject::connect(&onceRunning, &QTimer::timeout, [&] {
        for (const auto putAway : {&QWindow::hide, &QWindow::showMinimized}) {
            EXPECT_TRUE(plays());
            (window.native().*putAway)();
            // Read after the window is put away, so that frames played up to then do not count.
            const auto last = world.frame().number;
            QTest::qWait(100);
            EXPECT_EQ(world.frame().number, last);
            window.native().showNormal();
        }
        EXPECT_TRUE(plays());
        EXPECT_EQ(hidings, 2);
        // Without this, Run would not return and the test would hang.
        window.Close();
    });
    window.Run();
}

/// The desktop's screen saver, on a bus of its own.
class Desktop : public QDBusVirtualObject {
public:
    Desktop() {
        // The object is registered before the name is claimed, so whoever sees the name finds the
        // object there.
        _connection.registerVirtualObject("/org/freedesktop/ScreenSaver", this);
        _connection.registerService(kService);
    }
    ~Desktop() override { QDBusConnection::disconnectFromBus(kService); }

    /// Whether it comes to have had `requests` inhibitions in all, of which `standing` are not withdrawn.
    bool Reaches(uint requests, std::size_t standing) {
        return Soon([&] {
            // One lock covers both values, so a message handled on another thread cannot change
            // one of them between the two reads.
            const std::scoped_lock lock(_mutex);
            return _requests == requests && _cookies.size() == standing;
        });
    }

private:
    static constexpr auto kService = "org.freedesktop.ScreenSaver";

    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
        const std::scoped_lock lock(_mutex);
        if (call.member() == "Inhibit" && call.signature() == "ss") {
            // The running count serves as the cookie, so the first is 1 and a withdrawn one is not
            // handed out again.
            _cookies.insert(++_requests);
            return connection.send(call.createReply(_requests));
        }
        if (call.member() == "UnInhibit" && call.signature() == "u") {
            // Erasing a cookie that is not in the set changes nothing, so a withdrawal with the
            // wrong one leaves an inhibition standing, and Reaches shows it.
            _cookies.erase(call.arguments().front().toUInt());
            return connection.send(call.createReply());
        }
        // Told that the call was not handled, Qt answers it with an error.
        return false;
    }

    // The bus has to be declared before the connection, which looks up its address while being
    // built.
    support::PrivateBus _bus;
    QDBusConnection _connection =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), kService);
    std::mutex _mutex;
    uint _requests = 0;
    std::set<uint> _cookies;
};

TEST_F(Windows, TheScreenIsKeptAwakeOnlyWhileAskedAndActive) {
    Desktop desktop;
    window.KeepScreenAwake(true);
    EXPECT_TRUE(desktop.Reaches(1, 1));

    QWindow other;
    other.show();
    other.requestActivate();
    // Losing activity withdraws the inhibition and regaining it makes a new one, so the total goes
    // from 1 to 2 while at most one stands.
    EXPECT_TRUE(desktop.Reaches(1, 0));
    window.native().requestActivate();
    EXPECT_TRUE(desktop.Reaches(2, 1));

    window.KeepScreenAwake(false);
    EXPECT_TRUE(desktop.Reaches(2, 0));

    // Taken back before the desktop has answered.
    window.KeepScreenAwake(true);
    window.KeepScreenAwake(false);
    // The withdrawal needs the cookie, which comes only with the answer. So the third request
    // still counts, and it must be withdrawn once it is answered.
    EXPECT_TRUE(desktop.Reaches(3, 0));
}

TEST_F(Windows, AFileReadInTheBackgroundIsLoadingUntilItIsReady) {
    const Template button = window.LoadInBackground("Engine/Button.qml");
    while (window.IsLoading()) {
        // This sleeps until some event arrives, so the end of loading has to wake this thread's
        // event loop.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_TRUE(button.IsLoaded());
    EXPECT_TRUE(button.Instantiate(window.canvas()));
}

TEST(Program, WithNoDisplayItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder data;
    const support::ScopedVariable home("XDG_DATA_HOME", data.Path());
    const support::ScopedVariable platform("QT_QPA_PLATFORM", std::nullopt);
    const support::ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    // Once with no display named at all, and once with a name at which no server is expected.
    for (const std::optional<std::string>& name : {std::optional<std::string>(), {":59000"}}) {
        const support::ScopedVariable display("DISPLAY", name);
        auto game = support::ChildProcess::Start({TOLVANE_GAME});
        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
        // Both streams are compared as one exact text, so any further line, such as a message of
        // Qt's own, fails the test.
        EXPECT_EQ(game.Output() + game.Errors(), "There is no display to open a window on.\n");
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

/// The game ends within a second of a signal that it handles, so one that it lives through for longer it
/// ignored.
constexpr auto kLongerThanEnding = std::chrono::seconds(1);

/// Starts the game with `ignored` ignored, as nohup does SIGHUP, and each other signal handled as by default.
support::ChildProcess StartGameIgnoring(std::optional<int> ignored) {
    return support::ChildProcess::Fork([ignored] {
        // This runs in the child, so the test's own process keeps its handling. With nothing to
        // ignore, the comparison is false for each signal, and all three get the default.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            if (std::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL) == SIG_ERR) {
                throw std::system_error(errno, std::generic_category(), "signal");
            }
        }
        // An ignored signal stays ignored through exec, and one handled by default stays so.
        execl(TOLVANE_GAME, TOLVANE_GAME, nullptr);
        // Reached only if execl failed, since it does not return otherwise.
        throw std::system_error(errno, std::generic_category(), TOLVANE_GAME);
    });
}

TEST(Program, EndsOnTermInterruptOrHangUpUnlessStartedToIgnoreItAsOnAClosedWindowWithTheWholeSaveInItsFile) {
    namespace fs = std::filesystem;
    const std::string history(200'000, 'x');
    struct Case {
        std::optional<int> ignored;
        int ends;
    };
    for (const Case& each : {Case{std::nullopt, SIGTERM}, Case{std::nullopt, SIGINT},
                             Case{std::nullopt, SIGHUP}, Case{SIGHUP, SIGTERM}}) {
        SCOPED_TRACE(testing::Message()
                     << "ignoring " << (each.ignored ? sigabbrev_np(*each.ignored) : "none") << ", ended by "
                     << sigabbrev_np(each.ends));
        const support::TemporaryFolder data;
        const support::ScopedVariable home("XDG_DATA_HOME", data.Path());
        const support::ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
        const support::ScopedVariable sound("SDL_AUDIODRIVER", "dummy");
        const fs::path save = data / "tolvane" / "save.db";
        // SQLite keeps this file beside a database open in write-ahead mode and removes it when
        // the last connection closes in good order. Here its appearance tells that the game has
        // opened the save, and its absence later that the game has closed it.
        const fs::path log = save.string() + "-wal";
        {
            // The store is closed at the end of this block, so that a log seen afterwards is the
            // game's.
            SettingsStore store(save);
            store.SetInt("privacy", 1);
            store.SetString("dialogs", history);
            store.Commit();
        }
        auto game = StartGameIgnoring(each.ignored);
        // The game opens its save after it has begun to listen for the signals.
        ASSERT_TRUE(support::Eventually([&] { return fs::exists(log) || !game.IsRunning(); }));
        if (each.ignored) {
            ASSERT_EQ(kill(game.Id(), *each.ignored), 0);
            std::this_thread::sleep_for(kLongerThanEnding);
            EXPECT_TRUE(game.IsRunning());
        }
        // A process killed by the signal itself would have no exit status of success, so this
        // shows that the game handled the signal and ended in its own way.
        EXPECT_EQ(game.Kill(each.ends), EXIT_SUCCESS) << game.Errors();
        EXPECT_FALSE(fs::exists(log));

        const support::TemporaryFolder copy;
        // Only the main file is copied, so a value still waiting in the log would be missing from
        // the copy.
        fs::copy_file(save, copy / "save.db");
        const SettingsStore alone(copy / "save.db");
        EXPECT_EQ(alone.GetInt("privacy"), 1);
        // Compared this way, a failure does not print 200,000 characters.
        EXPECT_TRUE(alone.GetString("dialogs") == history);
    }
}

void OwnHandler(int) {}

struct sigaction HandlingOf(int signal) {
    struct sigaction action {};
    EXPECT_EQ(sigaction(signal, nullptr, &action), 0) << std::strerror(errno);
    return action;
}

void Handle(int signal, const struct sigaction& action) {
    EXPECT_EQ(sigaction(signal, &action, nullptr), 0) << std::strerror(errno);
}

TEST(Program, PutsBackHowEachSignalWasHandledWhenItsWindowsAreGone) {
    const support::ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};
    // Kept from before any change and put back at the end, since the handling is shared by the
    // whole process.
    std::array<struct sigaction, kEndSignals.size()> before{};
    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        before[index] = HandlingOf(kEndSignals[index]);
    }
    // As the program might have them before it opens a window: one of its own, one as by default, one
    // ignored.
    struct sigaction own {};
    own.sa_handler = OwnHandler;
    // The flag and the mask set this handling apart, so that putting back the function alone would
    // not pass.
    own.sa_flags = SA_NODEFER;
    sigemptyset(&own.sa_mask);
    sigaddset(&own.sa_mask, SIGUSR1);
    Handle(SIGTERM, own);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    Handle(SIGINT, plain);
    plain.sa_handler = SIG_IGN;
    Handle(SIGHUP, plain);
    // Read back rather than taken from `own`, since the system may report flags besides those
    // given.
    const struct sigaction found = HandlingOf(SIGTERM);
    {
        const Application application("stage");
        // While the application lives, it has taken over the handled and the default signal but
        // left the ignored one alone.
        EXPECT_NE(HandlingOf(SIGTERM).sa_handler, OwnHandler);
        EXPECT_NE(HandlingOf(SIGINT).sa_handler, SIG_DFL);
        EXPECT_EQ(HandlingOf(SIGHUP).sa_handler, SIG_IGN);
    }
    const struct sigaction term = HandlingOf(SIGTERM);
    EXPECT_EQ(term.sa_handler, OwnHandler);
    EXPECT_EQ(term.sa_flags, found.sa_flags);
    EXPECT_EQ(sigismember(&term.sa_mask, SIGUSR1), 1);
    EXPECT_EQ(HandlingOf(SIGINT).sa_handler, SIG_DFL);
    EXPECT_EQ(HandlingOf(SIGHUP).sa_handler, SIG_IGN);

    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        Handle(kEndSignals[index], before[index]);
    }
}

/// The descriptor to which `report` writes: the write end of the pipe that its byte arrives in.
int DescriptorReportedTo(const std::function<void()>& report) {
    namespace fs = std::filesystem;
    const auto waiting = [](int descriptor) {
        int bytes = 0;
        return ioctl(descriptor, FIONREAD, &bytes) == 0 ? bytes : 0;
    };
    const auto pipes = [] {
        std::map<int, struct stat> found;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename());
            struct stat status {};
            if (fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode)) {
                found.emplace(descriptor, status);
            }
        }
        return found;
    };
    std::map<int, int> before;
    for (const auto& [descriptor, status] : pipes()) {
        before[descriptor] = waiting(descriptor);
    }
    // Nothing may read the pipe between the two counts, or its growth would be missed. The caller
    // runs no event loop meanwhile.
    report();
    std::optional<struct stat> grown;
    for (const auto& [descriptor, status] : pipes()) {
        // For a descriptor that is new since the first count, the map gives 0, so any byte waiting
        // in it counts as growth.
        if (waiting(descriptor) > before[descriptor]) {
            grown = status;
        }
    }
    for (const auto& [descriptor, status] : pipes()) {
        // Both ends of a pipe share one inode, so the access mode tells the writing end from the
        // reading one.
        if (grown && status.st_ino == grown->st_ino && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_WRONLY) {
            return descriptor;
        }
    }
    ADD_FAILURE() << "No pipe took what was reported";
    return -1;
}

// A handler under way on another thread as the windows go may write after the handling is put back.
TEST(Program, AnEndSignalHandledAsItsWindowsGoWritesIntoNoFileOpenedAfter) {
    const support::ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    const struct sigaction found = HandlingOf(SIGTERM);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    Handle(SIGTERM, plain);
    void (*handler)(int) = nullptr;
    int written = -1;
    {
        const Application application("stage");
        handler = HandlingOf(SIGTERM).sa_handler;
        // raise returns only after the handler has run on this thread, so the byte is in the pipe
        // by then. It stays there unread.
        written = DescriptorReportedTo([] { EXPECT_EQ(raise(SIGTERM), 0) << std::strerror(errno); });
    }
    ASSERT_GE(written, 0);

    // Each opening takes the lowest number that is free, so one of these would take a number let go of.
    const support::TemporaryFolder folder;
    std::vector<posix::Descriptor> opened;
    // With `written` at 12, files are opened until one gets 12 or more. If 12 had been let go, a
    // file would take it and the check below would fail; otherwise the last gets a higher number.
    while (opened.empty() || opened.back().Get() < written) {
        const std::string name = std::to_string(opened.size());
        opened.emplace_back(open((folder / name).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600), "open");
        EXPECT_NE(opened.back().Get(), written);
    }
    // Called as a plain function, it stands in for a handler that began on another thread before
    // the application went. Its byte may land in none of the files, so all must stay empty.
    handler(SIGTERM);
    for (const posix::Descriptor& file : opened) {
        struct stat status {};
        ASSERT_EQ(fstat(file.Get(), &status), 0) << std::strerror(errno);
        EXPECT_EQ(status.st_size, 0);
    }

    // What came as that application ended does not end the next.
    {
        // The raised signal and the late call both came before this application, and neither may
        // reach it. The loop runs for 200 ms, time enough to act on a leftover, and the window
        // must still be showing.
        const Application next("stage");
        QWindow window;
        window.show();
        QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        EXPECT_TRUE(window.isVisible());
    }
    Handle(SIGTERM, found);
}

}  // namespace
}  // namespace engine::ui
