#include "engine/notify/notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

/// How long a closing game waits for the disk to take what is left to write.
constexpr std::chrono::seconds kPatienceAtClosing{2};

/// For the functions that return an error number rather than set `errno`.
void Check(int error, const std::string& what) {
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), what);
    }
}

/// Runs the notifier up to the point where it has taken charge and gone into the background.
void Launch(std::string program, std::string folder) {
    posix_spawn_file_actions_t actions;
    Check(posix_spawn_file_actions_init(&actions), program);
    posix_spawnattr_t attributes;
    if (const int error = posix_spawnattr_init(&attributes); error != 0) {
        posix_spawn_file_actions_destroy(&actions);
        Check(error, program);
    }
    // It may live for days, and must not keep the game's display, sound device or save open.
    int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Nor may it end with the game's terminal.
    if (error == 0) {
        error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    }
    const std::array<char*, 3> arguments{program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (error == 0) {
        error = posix_spawn(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    Check(error, program);

    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    // Whoever else reaped it has its status; the notifier's own checks stand in for it.
    if (waited < 0 && errno != ECHILD) {
        throw std::system_error(errno, std::generic_category(), program);
    }
    if (waited == child && status != 0) {
        throw std::runtime_error(program + " did not start");
    }
}

}  // namespace

Notifications::Notifications(std::filesystem::path folder, std::filesystem::path notifier)
    : _writer(std::make_shared<Writer>(std::move(folder), std::move(notifier))) {
    // Without it nothing is written, which is logged here once.
    _writer->logFailureOf([this] { _writing = std::thread([writer = _writer] { writer->writeAsAsked(); }); });
}

Notifications::~Notifications() {
    if (!_writing.joinable()) {
        return;
    }
    std::unique_lock lock(_writer->mutex);
    _writer->closing = true;
    _writer->asked.notify_one();
    const bool written = _writer->written.wait_for(lock, kPatienceAtClosing, [this] {
        return _writer->queue.empty() && !_writer->resume && !_writer->busy;
    });
    if (!written) {
        // Only what is still queued is given up; the change in hand is finished by its thread.
        LogWarning(_writer->queue.empty()
                       ? std::string("Left a change to the notifications to be finished after closing, which "
                                     "the disk did not take in time")
                       : "Gave up " + std::to_string(_writer->queue.size()) +
                             " changes to the notifications, which the disk did not take in time");
        _writer->queue.clear();
        _writer->resume = false;
    }
    lock.unlock();
    if (written) {
        _writing.join();
    } else {
        // The change in hand is the last, and its thread keeps what it needs for as long as the disk takes.
        _writing.detach();
    }
}

void Notifications::Resume() {
    const std::scoped_lock lock(_writer->mutex);
    _writer->resume = true;
    _writer->asked.notify_one();
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    _channel = std::move(channel);
}

void Notifications::Schedule(int id, const Notification& notification) {
    ask({.id = id,
         .entry = NotificationSchedule::Entry{.id = id, .channel = _channel, .notification = notification}});
}

void Notifications::Cancel(int id) {
    ask({.id = id, .entry = std::nullopt});
}

NotificationStatus Notifications::Status(int id) const {
    {
        const std::scoped_lock lock(_writer->mutex);
        if (const auto unwritten = _writer->unwritten.find(id); unwritten != _writer->unwritten.end()) {
            return unwritten->second.latest ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
        }
    }
    return _writer->schedule.Status(id);
}

std::map<int, Notification> Notifications::Pending() const {
    // Taken before the folder is read, so that a change written in between counts either way.
    std::map<int, std::optional<Notification>> unwritten;
    {
        const std::scoped_lock lock(_writer->mutex);
        for (const auto& [id, changes] : _writer->unwritten) {
            unwritten.emplace(id, changes.latest);
        }
    }
    std::map<int, Notification> pending;
    _writer->logFailureOf([&] {
        for (NotificationSchedule::Entry& entry : _writer->schedule.Pending()) {
            pending.emplace(entry.id, std::move(entry.notification));
        }
    });
    for (auto& [id, latest] : unwritten) {
        if (latest) {
            pending.insert_or_assign(id, std::move(*latest));
        } else {
            pending.erase(id);
        }
    }
    return pending;
}

void Notifications::ask(Change change) {
    if (!_writing.joinable()) {
        return;
    }
    const std::scoped_lock lock(_writer->mutex);
    Unwritten& unwritten = _writer->unwritten[change.id];
    unwritten.latest.reset();
    if (change.entry) {
        unwritten.latest = change.entry->notification;
    }
    ++unwritten.count;
    _writer->queue.push_back(std::move(change));
    _writer->asked.notify_one();
}

/// The writer's thread: one change at a time, in the order asked, so that a removal asked after a put is
/// never overtaken by it. The lock is left while the disk works, so that the game never waits on it.
void Notifications::Writer::writeAsAsked() {
    std::unique_lock lock(mutex);
    for (;;) {
        asked.wait(lock, [this] { return !queue.empty() || resume || closing; });
        if (!queue.empty()) {
            const Change change = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            write(change);
            lock.lock();
            if (--unwritten[change.id].count == 0) {
                unwritten.erase(change.id);
            }
        } else if (resume) {
            resume = false;
            busy = true;
            lock.unlock();
            logFailureOf([this] {
                if (!schedule.Pending().empty()) {
                    startNotifier();
                }
            });
            lock.lock();
        } else {
            return;
        }
        busy = false;
        written.notify_all();
    }
}

void Notifications::Writer::write(const Change& change) {
    logFailureOf([&] {
        if (change.entry) {
            schedule.Put(*change.entry);
            // Only now that it is on disk, or a notifier might look, find nothing and leave.
            startNotifier();
        } else {
            schedule.Remove(change.id);
        }
    });
}

void Notifications::Writer::startNotifier() {
    // Taking the notifier's post, and leaving it at once, shows that it is vacant.
    const bool vacant = !notifier.empty() && schedule.TakeNotifierPost().has_value();
    if (vacant) {
        Launch(notifier, schedule.Folder());
    }
}

template <typename Action>
void Notifications::Writer::logFailureOf(Action action) const {
    try {
        action();
    } catch (const std::runtime_error& error) {
        bool first = false;
        {
            const std::scoped_lock lock(mutex);
            first = failures.insert(error.what()).second;
        }
        if (first) {
            LogWarning(std::string("Notifications are not working: ") + error.what());
        }
    }
}

}  // namespace engine
