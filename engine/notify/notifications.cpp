#include "engine/notify/notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

template <typename Action>
void LogFailureOf(Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        LogWarning(std::string("Notifications are not working: ") + error.what());
    }
}

/// Runs the notifier up to the point where it has taken charge and gone into the background.
void Launch(std::string program, std::string folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // It may live for days, and must not keep the game's display, sound device or save open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Nor may it end with the game's terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::array<char*, 3> arguments{program.data(), folder.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), program);
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0) {
        throw std::runtime_error(program + " did not start");
    }
}

}  // namespace

Notifications::Notifications(std::filesystem::path folder, std::filesystem::path notifier)
    : _schedule(std::move(folder)), _notifier(std::move(notifier)) {}

void Notifications::Resume() {
    if (!Pending().empty()) {
        LogFailureOf([this] { startNotifier(); });
    }
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    _channel = std::move(channel);
}

void Notifications::Schedule(int id, const Notification& notification) {
    LogFailureOf([&] {
        _schedule.Put({.id = id, .channel = _channel, .notification = notification});
        startNotifier();
    });
}

void Notifications::Cancel(int id) {
    LogFailureOf([&] { _schedule.Remove(id); });
}

NotificationStatus Notifications::Status(int id) const {
    return _schedule.Status(id);
}

std::map<int, Notification> Notifications::Pending() const {
    std::map<int, Notification> pending;
    LogFailureOf([&] {
        for (NotificationSchedule::Entry& entry : _schedule.Pending()) {
            pending.emplace(entry.id, std::move(entry.notification));
        }
    });
    return pending;
}

void Notifications::startNotifier() {
    // Taking the notifier's post, and leaving it at once, shows that it is vacant.
    const bool vacant = !_notifier.empty() && _schedule.TakeNotifierPost().has_value();
    if (vacant) {
        Launch(_notifier, _schedule.Folder());
    }
}

}  // namespace engine
