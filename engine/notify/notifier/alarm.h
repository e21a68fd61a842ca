#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/posix/descriptor.h"

namespace engine {

/// Sleeps, without waking in between, until a moment has come, a folder has changed, or whatever else the
/// sleeper names.
class Alarm {
public:
    /// Something else that ends a sleep: a descriptor that is ready for `events`, or a moment on the steady
    /// clock.
    struct Wakeup {
        int descriptor = -1;
        short events = 0;
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };

    explicit Alarm(const std::filesystem::path& folder);

    /// `moment` is on the wall clock, so time spent suspended counts and setting the clock is followed.
    /// A change made since the last sleep ends this one at once.
    void SleepUntil(std::chrono::system_clock::time_point moment, const Wakeup& also);

private:
    posix::Descriptor _timer;
    posix::Descriptor _changes;
};

}  // namespace engine
