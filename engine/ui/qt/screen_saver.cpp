/*
 * Keeps the desktop's screen saver off through asynchronous calls on the session bus.
 * `SetInhibited` records the latest wish, and at most one request is under way and one cookie held
 * at a time.
 */
#include "engine/ui/qt/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace engine::ui {
namespace {

QDBusPendingCall Call(const char* method, const QVariantList& arguments) {
    constexpr auto kService = "org.freedesktop.ScreenSaver";
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

void ScreenSaver::SetInhibited(bool inhibited) {
    _wanted = inhibited;
    if (inhibited && !_cookie && !_asking) {
        inhibit();
    } else if (!inhibited && _cookie) {
        // The cookie is cleared as it is sent, so a repeated call does not release it twice.
        Call("UnInhibit", {*std::exchange(_cookie, std::nullopt)});
    }
}

void ScreenSaver::inhibit() {
    _asking = true;
    const QVariantList whoAndWhy{QCoreApplication::applicationName(), "A conversation is under way"};
    auto* watcher = new QDBusPendingCallWatcher(Call("Inhibit", whoAndWhy), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        _asking = false;
        // A wish withdrawn while asking had no cookie to release, so it is applied here. After a
        // failed reply, the next `SetInhibited(true)` asks again.
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) {
            _cookie = reply.value();
            SetInhibited(_wanted);  // The wish may have changed meanwhile.
        }
    });
}

}  // namespace engine::ui
