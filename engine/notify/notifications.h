#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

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
    /// given up, so that a stalled disk cannot hold the game open.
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

    void ask(Change change);
    void writeAsAsked();
    void write(const Change& change);
    void startNotifier();
    template <typename Action>
    void logFailureOf(Action action) const;

    NotificationSchedule _schedule;
    std::filesystem::path _notifier;
    NotificationChannel _channel;

    mutable std::mutex _mutex;  ///< Guards what follows.
    std::condition_variable _asked;
    std::condition_variable _written;
    std::deque<Change> _queue;
    std::map<int, Unwritten> _unwritten;
    bool _resume = false;
    bool _closing = false;
    mutable std::set<std::string> _failures;  ///< Each is logged once.

    std::thread _writer;
};

}  // namespace engine
