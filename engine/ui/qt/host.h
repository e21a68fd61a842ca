#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>

#include "engine/core/world.h"

namespace engine::ui {

/// The QML engine of a window, through which any of its items finds the world and the canvas.
class Host : public QQmlEngine {
public:
    Host(World& world, QQuickItem& canvas) : world(world), canvas(canvas) {}

    static Host& Of(const QObject& object) { return static_cast<Host&>(*qmlEngine(&object)); }

    /// Something has moved, grown or faded, and the window should keep up its full frame rate.
    void NoteMotion() { lastMotion = world.frame().time; }

    World& world;
    QQuickItem& canvas;
    double lastMotion = 0;
};

/// Passes a signal declared in QML on to a function; lives as a child of the sender.
class Relay : public QObject {
    Q_OBJECT

public:
    Relay(QObject& sender, const char* signal, std::function<void()> answer);

private:
    Q_SLOT void Pass();

    std::function<void()> _answer;
};

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace engine::ui
