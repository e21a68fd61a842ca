#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace support {

/// A process of the test's own, with the test's environment. It outlives neither this object nor the test.
class ChildProcess {
public:
    /// Runs a program, looked up in PATH, with its arguments.
    static ChildProcess Start(std::vector<std::string> command);
    /// Runs `work` in a copy of this process, which exits with 1 if `work` throws.
    static ChildProcess Fork(const std::function<void()>& work) { return ChildProcess(work); }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return _id; }
    bool IsRunning();
    /// Its exit code, or 128 plus the signal that ended it. Throws if it does not end.
    int Wait();
    /// Sends the signal and waits.
    int Kill(int signal = SIGKILL);

    /// What it has written so far to its standard output, and to its standard error stream.
    std::string Output() const { return ReadFile(_streams / "out"); }
    std::string Errors() const { return ReadFile(_streams / "err"); }
    /// Waits for the first line of its output. Throws if none comes.
    std::string FirstLine();

private:
    explicit ChildProcess(const std::function<void()>& work);

    TemporaryFolder _streams;
    pid_t _id;
    std::optional<int> _exitCode;
};

/// Runs a program to its end and returns its output. Throws if it fails.
std::string RunProgram(std::vector<std::string> command);

}  // namespace support
