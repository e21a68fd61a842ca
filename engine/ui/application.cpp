#include "engine/ui/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QWindow>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/qt/row_stack.h"
#include "engine/ui/qt/stencil.h"
#include "engine/ui/qt/vector_items.h"

namespace engine::ui {
namespace {

bool NamesADisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Qt answers a display that it cannot reach with a page of advice and an abort; one line will do.
void ReportFailedStart(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplay().what());
        std::_Exit(EXIT_FAILURE);
    }
}

/// A terminal that closes sends SIGHUP, as logging out does to a game started from one.
constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

/// A pipe from the signal handler, which may do next to nothing, to the event loop, which does the rest.
/// It stays open for as long as the process lives. Putting the old handling back does not wait for a
/// handler already under way on another thread, which may write at any moment after; a write end closed
/// by then would be the number of whatever file was opened next, and the request would land in that.
/// Both ends stay, since a write to a pipe without a reader raises SIGPIPE.
std::array<int, 2> gEndPipe{-1, -1};

void NoteEndRequest(int) {
    const int saved = errno;
    const char byte = 0;
    // A handler can report nothing, and a full pipe already holds a request.
    [[maybe_unused]] const auto written = write(gEndPipe[1], &byte, 1);
    errno = saved;
}

/// What failed in a call to the system, and why.
void LogFailed(const std::string& what) {
    LogError(what + ": " + std::strerror(errno));
}

/// How each of the signals was handled before the game listened for it; nothing for one left as it was.
std::array<std::optional<struct sigaction>, kEndSignals.size()> gFoundActions;

std::string Name(int signal) {
    return std::string("SIG") + sigabbrev_np(signal);
}

bool IsIgnored(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

/// A signal that the game was started to ignore, as under nohup, stays ignored: whoever started it so wants
/// the game to outlive its terminal.
void ListenForEndSignals() {
    struct sigaction listening {};
    listening.sa_handler = NoteEndRequest;
    listening.sa_flags = SA_RESTART;
    sigemptyset(&listening.sa_mask);
    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        struct sigaction found {};
        if (sigaction(kEndSignals[index], nullptr, &found) != 0) {
            LogFailed("Cannot tell how " + Name(kEndSignals[index]) + " is handled");
        } else if (!IsIgnored(found)) {
            if (sigaction(kEndSignals[index], &listening, nullptr) != 0) {
                LogFailed("Cannot handle " + Name(kEndSignals[index]));
            } else {
                gFoundActions[index] = found;
            }
        }
    }
}

/// Puts back what the game found, since the program may run on after its windows, or open others.
void StopListeningForEndSignals() {
    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        if (const auto found = std::exchange(gFoundActions[index], std::nullopt);
            found && sigaction(kEndSignals[index], &*found, nullptr) != 0) {
            LogFailed("Cannot put back how " + Name(kEndSignals[index]) + " was handled");
        }
    }
}

/// Empties the pipe of the requests that have come so far.
void TakeEndRequests() {
    std::array<char, 16> bytes{};
    ssize_t count = 0;
    while ((count = read(gEndPipe[0], bytes.data(), bytes.size())) > 0) {
    }
    if (count < 0 && errno != EAGAIN) {
        LogFailed("Cannot read the request to end");
    }
}

/// Makes the pipe once, or empties it of what came as an earlier application ended, which was no request
/// to end this one.
bool OpenEndPipe() {
    if (gEndPipe[0] >= 0) {
        TakeEndRequests();
        return true;
    }
    return pipe2(gEndPipe.data(), O_CLOEXEC | O_NONBLOCK) == 0;
}

/// Closes every window, as the player would, which ends the event loop and with it the program.
void EndAsAsked() {
    TakeEndRequests();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->close();
    }
    // A hidden window closes without ending the loop.
    QCoreApplication::quit();
}

}  // namespace

Application::Application(std::string name) : _name(std::move(name)), _arguments{_name.data(), nullptr} {
    if (!NamesADisplay()) {
        throw NoDisplay();
    }
    // The look is flat, and drawing it in software is far cheaper than waking a GPU or emulating one.
    if (QQuickWindow::sceneGraphBackend() != "software") {
        QQuickWindow::setSceneGraphBackend("software");
    }
    // A frame makes all its changes at once, so dozing off before drawing them would only cost a wake-up.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QtMessageHandler usual = qInstallMessageHandler(ReportFailedStart);
    _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments);
    qInstallMessageHandler(usual);

    QGuiApplication::setDesktopFileName(QString::fromStdString(_name));
    // Every tap is one of its own. Qt would swallow a finger's quick second one as a double click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    qmlRegisterType<RowStack>("Engine.Native", 1, 0, "RowStack");
    qmlRegisterType<RoundedBox>("Engine.Native", 1, 0, "RoundedBox");
    qmlRegisterType<Drawing>("Engine.Native", 1, 0, "Drawing");
    qmlRegisterType<Stencil>("Engine.Native", 1, 0, "Stencil");

    if (!OpenEndPipe()) {
        LogFailed("Cannot listen for the signals that end the game");
        return;
    }
    _endRequests = std::make_unique<QSocketNotifier>(gEndPipe[0], QSocketNotifier::Read);
    QObject::connect(_endRequests.get(), &QSocketNotifier::activated, EndAsAsked);
    ListenForEndSignals();
}

Application::~Application() {
    QCoreApplication::sendPostedEvents();  // Lets the animations of the last window wind down.
    if (_endRequests) {
        StopListeningForEndSignals();
        _endRequests.reset();
    }
}

std::string Application::programFolder() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace engine::ui

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig, which Qt loads, holds its patterns by offsets that LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so";
}
#endif
