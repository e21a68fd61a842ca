/*
 * Blocks in one poll on a wall-clock timer, a folder watch and a descriptor of the caller's, whose
 * steady-clock deadline becomes the poll's timeout. The timer is set anew for each sleep, and the
 * watch is emptied after it. The cause of waking is not returned, so the caller has to look at
 * everything again.
 */
#include "engine/notify/notifier/alarm.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <system_error>

namespace engine {
namespace {

// An interrupted call passes as success, so a signal merely ends the sleep early.
void Check(int result, const char* what) {
    if (result < 0 && errno != EINTR) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

timespec ToTimespec(std::chrono::system_clock::time_point moment) {
    using std::chrono::nanoseconds;
    // Zero would switch the timer off.
    const nanoseconds sinceEpoch = std::max<nanoseconds>(moment.time_since_epoch(), nanoseconds(1));
    // The nanoseconds must stay below one second: 1.25 s becomes 1 s and 250,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    return {.tv_sec = seconds.count(), .tv_nsec = (sinceEpoch - seconds).count()};
}

/// Milliseconds to poll for, rounded up so that the deadline has passed on waking, or -1 for none.
int PollTimeout(const std::optional<std::chrono::steady_clock::time_point>& deadline) {
    if (!deadline) {
        return -1;
    }
    // With 0.3 ms left this gives 1; rounding down to 0 would have the caller spin until the
    // deadline. A deadline already past gives 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

Alarm::Alarm(const std::filesystem::path& folder)
    : _timer(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC), "timerfd_create"),
      _changes(inotify_init1(IN_NONBLOCK | IN_CLOEXEC), "inotify_init1") {
    Check(
        inotify_add_watch(_changes.Get(), folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVE_SELF),
        folder.c_str());
}

void Alarm::SleepUntil(std::chrono::system_clock::time_point moment, const Wakeup& also) {
    const itimerspec once{.it_interval = {}, .it_value = ToTimespec(moment)};
    // Setting the timer also clears an earlier expiry, which is why it is never read. A moment
    // already past fires at once.
    Check(timerfd_settime(_timer.Get(), TFD_TIMER_ABSTIME, &once, nullptr), "timerfd_settime");

    // A negative descriptor is passed over.
    std::array<pollfd, 3> causes{{{.fd = _timer.Get(), .events = POLLIN, .revents = 0},
                                  {.fd = _changes.Get(), .events = POLLIN, .revents = 0},
                                  {.fd = also.descriptor, .events = also.events, .revents = 0}}};
    Check(poll(causes.data(), causes.size(), PollTimeout(also.deadline)), "poll");

    // Which file changed does not matter: the caller looks at them all.
    std::array<char, sizeof(inotify_event) + NAME_MAX + 1> event{};
    // The descriptor does not block, so the loop ends once no events are left.
    while (read(_changes.Get(), event.data(), event.size()) > 0) {
    }
}

}  // namespace engine
