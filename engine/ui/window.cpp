/*
 * Drives the world from Qt's event loop. A timer, running only while the window can be seen, calls
 * `Frame`, which plays the world, forgets the input noted since the last frame, advances the QML
 * animations to the world's new time and then picks the timer's next interval. `Native` collects
 * input as events arrive, fits the canvas to the window and raises `hidden` when the timer stops.
 * Templates loaded in the background are watched through weak pointers.
 */
#include "engine/ui/window.h"

#include <QAnimationDriver>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/qt/screen_saver.h"

namespace engine::ui {
namespace {

// Both sizes have the canvas's 9:16 shape, giving scales of 0.4 and 0.2.
constexpr QSize kOpeningSize(432, 768);
constexpr QSize kSmallestSize(216, 384);
constexpr std::chrono::milliseconds kFrameInterval(16);
/// A player may wait for hours while only colours pulse, and those look the same at half the frame rate.
constexpr std::chrono::milliseconds kCalmFrameInterval(32);
// In the world's time, like `lastMotion`.
constexpr double kSecondsUntilCalm = 0.5;

/// Makes QML's animations follow the world's time rather than the device's.
class WorldAnimations : public QAnimationDriver {
public:
    explicit WorldAnimations(const World& world) : _world(world) { install(); }

    // In milliseconds since the driver last started: a start at 2.0 s and a frame at 2.25 s give
    // 250.
    qint64 elapsed() const override { return qRound64((_world.frame().time - _startTime) * 1000); }

private:
    void start() override {
        _startTime = _world.frame().time;
        QAnimationDriver::start();
    }

    const World& _world;
    double _startTime = 0;
};

QUrl ModuleUrl(std::string_view file) {
    return "qrc:/" + ToQString(file);
}

}  // namespace

// Members are built in the order declared and end in reverse. `host` is given `canvas`, so it must
// stay below it; `fontSearch` comes first, so its thread starts before the QML engine is made.
class Window::Native : public QQuickWindow {
public:
    Native(World& world, const Event<>& hidden)
        : animations(world), canvas(contentItem()), host(world, canvas), _hidden(hidden) {
        // `fitCanvas` computes the position for scaling about this corner; the default origin is
        // the centre.
        canvas.setTransformOrigin(QQuickItem::TopLeft);
        canvas.setClip(true);
        host.addImportPath("qrc:/");
        host.setOutputWarningsToStandardError(false);
        connect(&host, &QQmlEngine::warnings, this, [](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors) {
                LogError(error.toString().toStdString());
            }
        });
        frames.setTimerType(Qt::PreciseTimer);
        frames.setInterval(kFrameInterval);
        connect(this, &QWindow::visibilityChanged, this, &Native::playWhileSeen);
        connect(this, &QWindow::activeChanged, this, &Native::UpdateScreenSaver);
        setMinimumSize(kSmallestSize);
        resize(kOpeningSize);
        fitCanvas();
    }

    // Hiding, as it is destroyed, would otherwise call on members that are gone.
    ~Native() override { disconnect(this, nullptr, this, nullptr); }

    void UpdateScreenSaver() { screenSaver.SetInhibited(keepsAwake && isActive()); }

    void UpdateFrameRate() {
        const bool calm = host.world.frame().time > host.lastMotion + kSecondsUntilCalm;
        const auto interval = calm ? kCalmFrameInterval : kFrameInterval;
        // Setting the interval of a running timer restarts it, so it is set only when it changes.
        if (interval != frames.intervalAsDuration()) {
            frames.setInterval(interval);
        }
    }

    /// Goes through the device's fonts while the QML engine starts, rather than at the first text.
    std::jthread fontSearch{[] { QFontDatabase::families(); }};
    WorldAnimations animations;
    QQuickItem canvas;
    Host host;
    QTimer frames;
    ScreenSaver screenSaver;
    bool keepsAwake = false;
    bool pointerPressed = false;
    QList<int> pressedKeys;
    // Weak, so that watching a file does not keep its component alive.
    std::vector<std::weak_ptr<QQmlComponent>> backgroundFiles;

private:
    bool event(QEvent* event) override {
        // Before Qt handles the event, so that a key is judged by the focus it found, even if
        // handling it moves the focus.
        note(*event);
        const bool handled = QQuickWindow::event(event);
        if (event->type() == QEvent::Expose) {
            playWhileSeen();
        } else if (event->type() == QEvent::Resize) {
            fitCanvas();
        }
        return handled;
    }

    void note(const QEvent& event) {
        if (event.type() == QEvent::TouchBegin) {
            pointerPressed = true;
        } else if (event.type() == QEvent::MouseButtonPress) {
            // Or-ed in, so that another button later in the same frame does not erase a left
            // press.
            pointerPressed |= static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
        } else if (event.type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(event);
            // Compared by name, since Qt keeps this class's header private.
            const bool typing = activeFocusItem() && activeFocusItem()->inherits("QQuickTextInput");
            if (!typing && !key.isAutoRepeat()) {
                pressedKeys += key.key();
            }
        }
    }

    // Runs on visibility changes and on every expose event, as either can change alone. Checking
    // the timer makes repeated calls harmless: `hidden` is raised once for each time the frames
    // stop.
    void playWhileSeen() {
        const bool seen = isExposed() && visibility() != Hidden && visibility() != Minimized;
        if (seen && !frames.isActive()) {
            frames.start();
        } else if (!seen && frames.isActive()) {
            frames.stop();
            _hidden.Raise();
        }
    }

    /// A tall window lengthens the canvas; a wide one has it in the middle.
    void fitCanvas() {
        // A 1080 by 2400 window gets scale 1 and a canvas 2400 high. A 1920 by 1080 one gets scale
        // 0.5625, a canvas 1920 high and, after rounding to a whole pixel, an x of 656.
        const qreal scale = std::min(qreal(width()) / kCanvasWidth, qreal(height()) / kLeastCanvasHeight);
        canvas.setScale(scale);
        canvas.setSize({kCanvasWidth, height() / scale});
        canvas.setX(std::round((width() - kCanvasWidth * scale) / 2));
    }

    const Event<>& _hidden;
};

// `hidden` is declared before `_native`, so it exists when `Native` takes a reference to it and
// outlives `Native`.
Window::Window(World& world, std::string_view title) : _native(std::make_unique<Native>(world, hidden)) {
    _native->setTitle(ToQString(title));
}

Window::~Window() = default;

void Window::Run() {
    QObject::connect(&_native->frames, &QTimer::timeout, [this] { Frame(); });
    Frame();  // So that the first thing drawn is the first scene.
    _native->show();
    QGuiApplication::exec();
}

void Window::Close() {
    // From the event loop, which may not have begun yet.
    QMetaObject::invokeMethod(_native.get(), "close", Qt::QueuedConnection);
}

void Window::Frame() {
    _native->host.world.Frame();
    // Cleared only after the world has played, so each press is seen by the one frame that follows
    // it.
    _native->pointerPressed = false;
    _native->pressedKeys.clear();
    if (_native->animations.isRunning()) {
        // After the world's frame, since `elapsed` reads the time which that frame has set.
        _native->animations.advance();
        _native->host.NoteMotion();
    }
    // Last, so that motion noted in this frame already counts.
    _native->UpdateFrameRate();
}

Item Window::canvas() const {
    // The canvas is a member of `Native`, so the handle is good only as long as the window.
    return Item(&_native->canvas);
}

QQuickWindow& Window::native() const {
    return *_native;
}

Template Window::Load(std::string_view file) const {
    return Template(std::make_shared<QQmlComponent>(&_native->host, ModuleUrl(file)));
}

Template Window::LoadInBackground(std::string_view file) const {
    auto component =
        std::make_shared<QQmlComponent>(&_native->host, ModuleUrl(file), QQmlComponent::Asynchronous);
    auto& files = _native->backgroundFiles;
    // Each scene load reads one file; those whose templates have gone need no watching.
    std::erase_if(files, [](const std::weak_ptr<QQmlComponent>& file) { return file.expired(); });
    files.push_back(component);
    return Template(std::move(component));
}

// A file that failed counts as no longer loading, so waiting on this ends either way.
bool Window::IsLoading() const {
    const auto& files = _native->backgroundFiles;
    return std::any_of(files.begin(), files.end(), [](const std::weak_ptr<QQmlComponent>& file) {
        const auto component = file.lock();
        return component && component->isLoading();
    });
}

// The colour's alpha is ignored; the background is opaque.
void Window::SetBackgroundColor(Color color) {
    _native->setColor(QColor::fromRgbF(color.r, color.g, color.b));
}

// Takes effect after the next frame swap, once per call. The path is copied, as `file` may be gone
// by then.
void Window::SetIcon(std::string_view file) {
    // It is drawn in several sizes, and the first frame need not wait for that.
    QObject::connect(
        _native.get(), &QQuickWindow::frameSwapped, _native.get(),
        [this, path = ":/" + ToQString(file)] { _native->setIcon(QIcon(path)); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Applies at once if the window is active, and otherwise when it becomes so.
void Window::KeepScreenAwake(bool keep) {
    _native->keepsAwake = keep;
    _native->UpdateScreenSaver();
}

bool Window::WasPointerPressed() const {
    return _native->pointerPressed;
}

bool Window::WasKeyPressed(char letter) const {
    // Qt's key codes for A to Z equal the capitals' character codes, so 'M' matches the M key and
    // 'm' does not.
    return _native->pressedKeys.contains(letter);
}

}  // namespace engine::ui
