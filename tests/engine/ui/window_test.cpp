#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>
#include <mutex>
#include <set>

#include "engine/store/settings_store.h"
#include "tests/engine/ui/stage.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"

namespace engine::ui {
namespace {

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
        return Soon([&, before = world.frame().number] { return world.frame().number > before + 2; });
    };
    int hidings = 0;
    const Subscription listening = window.hidden.Listen([&] { ++hidings; });
    QTimer onceRunning;
    onceRunning.setSingleShot(true);
    onceRunning.start(0);
    QObject::connect(&onceRunning, &QTimer::timeout, [&] {
        for (const auto putAway : {&QWindow::hide, &QWindow::showMinimized}) {
            EXPECT_TRUE(plays());
            (window.native().*putAway)();
            const auto last = world.frame().number;
            QTest::qWait(100);
            EXPECT_EQ(world.frame().number, last);
            window.native().showNormal();
        }
        EXPECT_TRUE(plays());
        EXPECT_EQ(hidings, 2);
        window.Close();
    });
    window.Run();
}

/// The desktop's screen saver, on a bus of its own.
class Desktop : public QDBusVirtualObject {
public:
    Desktop() {
        _connection.registerVirtualObject("/org/freedesktop/ScreenSaver", this);
        _connection.registerService(kService);
    }
    ~Desktop() override { QDBusConnection::disconnectFromBus(kService); }

    /// Whether it comes to have had `requests` inhibitions in all, of which `standing` are not withdrawn.
    bool Reaches(uint requests, std::size_t standing) {
        return Soon([&] {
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
            _cookies.insert(++_requests);
            return connection.send(call.createReply(_requests));
        }
        if (call.member() == "UnInhibit" && call.signature() == "u") {
            _cookies.erase(call.arguments().front().toUInt());
            return connection.send(call.createReply());
        }
        return false;
    }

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
    EXPECT_TRUE(desktop.Reaches(1, 0));
    window.native().requestActivate();
    EXPECT_TRUE(desktop.Reaches(2, 1));

    window.KeepScreenAwake(false);
    EXPECT_TRUE(desktop.Reaches(2, 0));

    // Taken back before the desktop has answered.
    window.KeepScreenAwake(true);
    window.KeepScreenAwake(false);
    EXPECT_TRUE(desktop.Reaches(3, 0));
}

TEST_F(Windows, AFileReadInTheBackgroundIsLoadingUntilItIsReady) {
    const Template button = window.LoadInBackground("Engine/Button.qml");
    while (window.IsLoading()) {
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
    for (const std::optional<std::string>& name : {std::optional<std::string>(), {":59000"}}) {
        const support::ScopedVariable display("DISPLAY", name);
        auto game = support::ChildProcess::Start({TOLVANE_GAME});
        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
        EXPECT_EQ(game.Output() + game.Errors(), "There is no display to open a window on.\n");
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(Program, EndsOnTermInterruptOrHangUpAsOnAClosedWindowWithTheWholeSaveInItsFile) {
    namespace fs = std::filesystem;
    const std::string history(200'000, 'x');
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const support::TemporaryFolder data;
        const support::ScopedVariable home("XDG_DATA_HOME", data.Path());
        const support::ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
        const support::ScopedVariable sound("SDL_AUDIODRIVER", "dummy");
        const fs::path save = data / "tolvane" / "save.db";
        const fs::path log = save.string() + "-wal";
        {
            SettingsStore store(save);
            store.SetInt("privacy", 1);
            store.SetString("dialogs", history);
            store.Commit();
        }
        auto game = support::ChildProcess::Start({TOLVANE_GAME});
        // The game opens its save after it has begun to listen for the signals.
        ASSERT_TRUE(support::Eventually([&] { return fs::exists(log) || !game.IsRunning(); }));
        EXPECT_EQ(game.Kill(signal), EXIT_SUCCESS) << game.Errors();
        EXPECT_FALSE(fs::exists(log));

        const support::TemporaryFolder copy;
        fs::copy_file(save, copy / "save.db");
        const SettingsStore alone(copy / "save.db");
        EXPECT_EQ(alone.GetInt("privacy"), 1);
        EXPECT_TRUE(alone.GetString("dialogs") == history);
    }
}

}  // namespace
}  // namespace engine::ui
