#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/notify/notification.h"
#include "engine/notify/schedule.h"

namespace engine {

/// Local notifications. The schedule lies on disk and a second program delivers it, so they arrive while
/// the game is closed. Nothing here throws: a failure is logged and the game plays on.
///
/// Writing a file through to the disk takes longer than a frame, so the game's thread only asks: a thread of
/// this object's own writes each change in the order asked, and starts the notifier once the change is on
/// disk. What is asked shows at once in `Status` and `Pending`.
class Notifications {
public:
    /// Keeps the schedule in `folder`, which is for nothing else. With an empty `notifier` path the
    /// schedule is kept but never delivered.
    Notifications(std::filesystem::path folder, std::filesystem::path notifier);
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;
    /// Waits until what was asked is written, for a few seconds at most: past that the rest is logged and
    /// given up, and a write still under way is left to its thread to finish, so that a stalled disk cannot
    /// keep closing waiting.
    ~Notifications();

    /// Starts the notifier if anything is pending. Call it at launch: the notifier does not survive a reboot.
    void Resume();

    /// Sets the channel of the notifications scheduled from now on.
    void RegisterChannel(NotificationChannel channel);
    /// Replaces whatever had this id.
    void Schedule(int id, const Notification& notification);
    /// Forgets the id, so that its status is `Unknown`.
    void Cancel(int id);

    NotificationStatus Status(int id) const;
    /// What is still to be delivered, by id.
    std::map<int, Notification> Pending() const;

private:
    /// An entry to put in place of whatever has its id, or none to remove it.
    struct Change {
        int id{};
        std::optional<NotificationSchedule::Entry> entry;
    };
    /// The last change asked of an id, and how many of its changes are still to be written.
    struct Unwritten {
        std::optional<Notification> latest;
        int count = 0;
    };

    /// What the writer's thread works on. The thread holds a share of it, so that a write it is left to
    /// finish after closing touches nothing that closing freed.
    struct Writer {
        Writer(std::filesystem::path folder, std::filesystem::path notifierProgram)
            : schedule(std::move(folder)), notifier(std::move(notifierProgram)) {}

        NotificationSchedule schedule;
        std::filesystem::path notifier;

        mutable std::mutex mutex;  ///< Guards what follows.
        std::condition_variable asked;
        std::condition_variable written;
        std::deque<Change> queue;
        std::map<int, Unwritten> unwritten;
        bool resume = false;
        bool busy = false;  ///< A change, or the notifier's start, is in hand.
        bool closing = false;
        mutable std::set<std::string> failures;  ///< Each is logged once.

        void writeAsAsked();
        void write(const Change& change);
        void startNotifier();
        template <typename Action>
        void logFailureOf(Action action) const;
    };

    void ask(Change change);

    NotificationChannel _channel;
    std::shared_ptr<Writer> _writer;
    std::thread _writing;
};

}  // namespace engine
