#pragma once

#include <sys/types.h>

#include <vector>

namespace support {

/// Adopts whatever goes into the background, as the notifier does, among the test's descendants, and ends
/// it when destroyed. Make one before starting anything that may start a notifier.
class DetachedProcesses {
public:
    DetachedProcesses();
    DetachedProcesses(const DetachedProcesses&) = delete;
    DetachedProcesses& operator=(const DetachedProcesses&) = delete;
    ~DetachedProcesses();

    std::vector<pid_t> Running();
    /// Ends them as a reboot would.
    void KillAll();
    /// How many have exited by themselves with a failure.
    int Failures() const { return _failures; }

private:
    int _failures = 0;
};

}  // namespace support
