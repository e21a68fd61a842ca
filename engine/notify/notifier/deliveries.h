#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/notify/notifier/alarm.h"
#include "engine/notify/notifier/desktop.h"
#include "engine/notify/schedule.h"

namespace engine {

/// Delivers the schedule's entries as they come due. An entry stays on the schedule until the desktop has
/// taken it, so that none is lost to a server that is missing, refuses or is slow to answer; one that it
/// does not take is tried again for as long as it still means something.
///
/// Which entries await an answer is known here alone, so that the folder reads as it always has to the game
/// and to an older notifier. A notifier ended meanwhile leaves such an entry pending, to be shown once more
/// by the next rather than lost.
class Deliveries {
public:
    explicit Deliveries(NotificationSchedule& schedule) : _schedule(schedule) {}

    /// Records the answers that have come and hands over what is due. Returns when to look again, or nothing
    /// once no entry is left and no answer is awaited.
    std::optional<std::chrono::system_clock::time_point> Advance();
    /// What ends the sleep until then, besides that moment and the folder's changes.
    Alarm::Wakeup Wakeup() const { return _desktop.Wakeup(); }

private:
    using Entry = NotificationSchedule::Entry;
    using Moment = std::chrono::system_clock::time_point;

    /// An entry that has been handed over, and is awaited or to be tried again.
    struct Attempt {
        Entry entry;  ///< As it was handed over.
        Moment firstTry;
        Moment nextTry;
        std::chrono::seconds pause;
        bool awaited = true;
        /// The desktop took it, but the schedule holds it still: from now on only its record is tried again.
        bool taken = false;

        /// Sets the next try after a pause, and makes the pause after it longer.
        void putOff(Moment now);
    };

    /// When the entry is next to be handed over, or nothing while an answer for it is awaited.
    std::optional<Moment> dueAt(const Entry& entry) const;
    /// The number of the attempt at this very entry, as the game left it, if there is one.
    std::optional<int> attemptAt(const Entry& entry) const;
    void handOver(const Entry& entry, Moment now);
    void record(const Desktop::Answered& answered, Moment now);
    void markDelivered(int number, Moment now);
    void forgetChanged(const std::vector<Entry>& pending);

    NotificationSchedule& _schedule;
    Desktop _desktop;
    /// By the number of the attempt, which names its calls to the desktop. An entry that the game changes
    /// while an answer is awaited is an attempt of its own, so that it waits on no answer to the one before.
    std::map<int, Attempt> _attempts;
    int _lastAttempt = 0;
};

}  // namespace engine
