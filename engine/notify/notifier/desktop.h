#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/notification.h"
#include "engine/notify/notifier/alarm.h"

struct sd_bus;

namespace engine {

/// The desktop's notification server. Each notification is handed over by a call of its own, whose answer is
/// read when the notifier wakes, so that a server slow to answer one holds up none of the others. The
/// session bus is connected for as long as a call awaits its answer.
class Desktop {
public:
    enum class Answer {
        Taken,
        /// By the server, or for want of a server or a bus; it was not shown.
        Refused,
        /// Handed to the server, which gave no answer in all the time that the call was given.
        Unanswered,
    };
    struct Answered {
        int id{};  ///< As the call was named when handed over.
        Answer answer{};
        std::string reason;  ///< Why it was not taken.
    };

    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Hands a notification over, to be answered within `patience`, in a call named by `id`. Throws
    /// `std::system_error` if there is no bus to hand it over on.
    void Show(int id, const NotificationChannel& channel, const Notification& notification,
              std::chrono::microseconds patience);
    /// Reads what the bus has brought, and returns the answers that have come since the last time.
    std::vector<Answered> Collect();
    bool Awaiting() const { return !_calls.empty(); }
    /// What ends a sleep once the bus has something to read or to write, or a call has waited long enough.
    Alarm::Wakeup Wakeup() const;

private:
    class Call;
    struct CloseBus {
        void operator()(sd_bus* bus) const;
    };

    std::unique_ptr<sd_bus, CloseBus> _bus;
    /// Each call is handed to the bus by its address.
    std::list<std::unique_ptr<Call>> _calls;
};

}  // namespace engine
