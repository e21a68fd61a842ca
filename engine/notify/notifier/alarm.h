#pragma once

#include <chrono>
#include <filesystem>

#include "engine/posix/descriptor.h"

namespace engine {

/// Sleeps, without waking in between, until a moment has come or a folder has changed.
class Alarm {
public:
    explicit Alarm(const std::filesystem::path& folder);

    /// `moment` is on the wall clock, so time spent suspended counts and setting the clock is followed.
    /// A change made since the last sleep ends this one at once.
    void SleepUntil(std::chrono::system_clock::time_point moment);

private:
    posix::Descriptor _timer;
    posix::Descriptor _changes;
};

}  // namespace engine
