#pragma once

#include <systemd/sd-bus.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace support {

/// A message bus that starts no services. While it lives, it stands in for the user's session bus.
class PrivateBus {
public:
    PrivateBus();

private:
    TemporaryFolder _folder;
    ChildProcess _daemon;
    ScopedVariable _address;
};

/// dunst, ready to serve. Make a `VirtualDisplay` and a `PrivateBus` first.
class NotificationServer {
public:
    NotificationServer();

    /// One property of every notification so far, oldest first: "appname", "summary", "body" ...
    std::vector<std::string> Shown(const std::string& property = "body") const;

private:
    TemporaryFolder _folder;
    ChildProcess _dunst;
};

/// A notification server that answers as it is told, in place of dunst. It shows nothing, but keeps the
/// text of each notification that it takes. Make a `PrivateBus` first.
class ScriptedNotificationServer {
public:
    enum class Answer {
        AtOnce,
        Refusal,    ///< An error, and the notification is not taken.
        WhenLetGo,  ///< The notification is taken, but the answer waits for `LetGo`.
        Mute,       ///< The notification is taken at once, but what it reads is not told.
    };

    ScriptedNotificationServer();
    ScriptedNotificationServer(const ScriptedNotificationServer&) = delete;
    ScriptedNotificationServer& operator=(const ScriptedNotificationServer&) = delete;
    ~ScriptedNotificationServer();

    /// How it answers the notifications that come from now on.
    void AnswerWith(Answer answer);
    /// Answers every notification whose answer it holds.
    void LetGo();

    /// The text of every notification it has taken, oldest first, whether or not it has answered yet.
    std::vector<std::string> Shown() const;
    /// The text of every notification it has refused, oldest first.
    std::vector<std::string> Refused() const;
    /// How many answers it holds.
    int Held() const;

private:
    using Message = std::unique_ptr<sd_bus_message, decltype(&sd_bus_message_unref)>;

    static int handle(sd_bus_message* call, void* server, sd_bus_error* error);
    void serve();

    std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)> _bus;
    std::unique_ptr<sd_bus_slot, decltype(&sd_bus_slot_unref)> _object;

    mutable std::mutex _mutex;  ///< Guards what follows, and the bus once the thread runs.
    Answer _answer = Answer::AtOnce;
    std::vector<std::string> _shown;
    std::vector<std::string> _refused;
    std::vector<Message> _held;
    bool _letGo = false;
    bool _stopping = false;

    std::thread _serving;
};

}  // namespace support
