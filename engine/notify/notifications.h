#pragma once

#include <filesystem>
#include <map>

#include "engine/notify/notification.h"
#include "engine/notify/schedule.h"

namespace engine {

/// Local notifications. The schedule lies on disk and a second program delivers it, so they arrive while
/// the game is closed. Nothing here throws: a failure is logged and the game plays on.
class Notifications {
public:
    /// Keeps the schedule in `folder`, which is for nothing else. With an empty `notifier` path the
    /// schedule is kept but never delivered.
    Notifications(std::filesystem::path folder, std::filesystem::path notifier);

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
    void startNotifier();

    NotificationSchedule _schedule;
    std::filesystem::path _notifier;
    NotificationChannel _channel;
};

}  // namespace engine
