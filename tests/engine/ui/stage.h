/*
 * Gives a UI test one shown, active window on Qt's offscreen platform and lets the test itself
 * move time forward. QML text becomes an item on the window's canvas, and input goes in as
 * window-system events, for a mouse or a finger alike. Animations and layout are then stepped with
 * frames of 20 ms on the manual clock. The members depend on one another in the order in which
 * they are declared, from the platform variable to the item that lends its QML engine.
 */
#pragma once

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "engine/ui/application.h"
#include "engine/ui/window.h"
#include "tests/support/captured_log.h"
#include "tests/support/scoped_variable.h"

namespace engine::ui {

enum class Pointer { Mouse, Finger };

inline std::string PointerName(const testing::TestParamInfo<Pointer>& info) {
    return info.param == Pointer::Mouse ? "Mouse" : "Finger";
}

/// An active window on a manual clock, and a hand to work it with. Positions are in canvas units.
class Stage : public testing::Test {
protected:
    static constexpr int kFrameMilliseconds = 20;

    void SetUp() override {
        window.native().show();
        window.native().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.native()));
    }

    // The world is cleared first, so complaints made while clearing count too. A test that expects
    // a complaint has to take it out of the log before it ends.
    void TearDown() override {
        world.Clear();
        EXPECT_EQ(log.complaints, std::vector<std::string>());
    }

    Template Compile(const QByteArray& qml) const {
        // A QML engine can be had only from an object made by one, hence the item kept for it. The
        // imports add three lines, by which line numbers in QML errors are shifted.
        const auto component = std::make_shared<QQmlComponent>(qmlEngine(_anyItem.native()));
        component->setData("import QtQuick\nimport Engine\nimport Engine.Native\n" + qml, {});
        return Template(component);
    }

    template <class T = Item>
    T Show(const QByteArray& qml) const {
        return Compile(qml).Instantiate(window.canvas()).As<T>();
    }

    // The clock moves first, so that the frame sees the new time. Deferred deletions are sent by
    // hand, since processEvents leaves them waiting outside an event loop.
    void Frame() {
        clock.Advance(kFrameMilliseconds / 1000.0);
        window.Frame();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.canvas().RefreshLayout();
    }

    void Wait(int milliseconds) {
        // The division rounds down: 50 ms makes two frames, and less than 20 ms none.
        for (int frame = 0; frame < milliseconds / kFrameMilliseconds; ++frame) {
            Frame();
        }
    }

    QPoint Pixel(QPointF at) const { return window.canvas().native()->mapToScene(at).toPoint(); }

    void Press(QPointF at) { act(QEventPoint::Pressed, at); }
    /// Takes a frame.
    void Move(QPointF to) {
        act(QEventPoint::Updated, to);
        Frame();
    }
    void Release(QPointF at) { act(QEventPoint::Released, at); }
    void Tap(QPointF at) {
        Press(at);
        Release(at);
    }

    Pointer pointer = Pointer::Mouse;

private:
    /// Reports it as the window system would, at the manual clock's time.
    void act(QEventPoint::State state, QPointF at) {
        using System = QWindowSystemInterface;
        QWindow& target = window.native();
        const auto time = 1 + static_cast<ulong>(qRound(clock.SteadySeconds() * 1000));
        const QPointF onScreen = target.mapToGlobal(Pixel(at));
        if (pointer == Pointer::Finger) {
            System::TouchPoint finger;
            finger.state = state;
            finger.area = {onScreen, QSizeF()};
            System::handleTouchEvent(&target, time, _touchScreen.get(), {finger});
        } else if (state == QEventPoint::Updated) {
            System::handleMouseEvent(&target, time, Pixel(at), onScreen, Qt::LeftButton, {},
                                     QEvent::MouseMove);
        } else {
            const bool down = state == QEventPoint::Pressed;
            System::handleMouseEvent(&target, time, Pixel(at), onScreen, down ? Qt::LeftButton : Qt::NoButton,
                                     Qt::LeftButton,
                                     down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        }
        // The calls above may only queue the event; flushing delivers it before the test goes on.
        System::flushWindowSystemEvents();
    }

    support::ScopedVariable _platform{"QT_QPA_PLATFORM", "offscreen"};
    Application _application{"stage"};
    std::unique_ptr<QPointingDevice> _touchScreen{QTest::createTouchDevice()};

protected:
    support::CapturedLog log;
    ManualClock clock;
    World world{clock};
    Window window{world, "Stage"};

private:
    Item _anyItem = window.Load("Engine/Animator.qml").Instantiate(window.canvas());
};

}  // namespace engine::ui
