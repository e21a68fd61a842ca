/*
 * Runs work or a program in a forked child whose output goes to files, and lets the parent wait
 * for it, signal it and read what it wrote. IsRunning collects the exit status, and the other
 * methods rely on it to learn that the child has ended.
 */
#include "tests/support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "tests/support/eventually.h"

namespace support {
namespace {

// Added to the signal's number, as shells do: a child ended by SIGKILL, 9, reports 137.
constexpr int kEndedBySignal = 128;

[[noreturn]] void BeTheChild(const std::function<void()>& work, const TemporaryFolder& streams) {
    // Ends the child if its parent dies first; the setting also survives execvp.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int exitCode = EXIT_FAILURE;
    if (std::freopen((streams / "out").c_str(), "w", stdout) != nullptr &&
        std::freopen((streams / "err").c_str(), "w", stderr) != nullptr) {
        try {
            work();
            exitCode = EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
    }
    std::fflush(nullptr);
    // Leaves without running the exit handlers and destructors copied from the parent, so the
    // buffers have to be flushed by hand above.
    _exit(exitCode);
}

}  // namespace

ChildProcess ChildProcess::Start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    return Fork([&arguments] {
        // Returns only on failure. The error then ends up in the child's error file with a failing
        // exit code; the parent sees no exception from Start.
        execvp(arguments.front(), arguments.data());
        throw std::system_error(errno, std::generic_category(), arguments.front());
    });
}

ChildProcess::ChildProcess(const std::function<void()>& work) {
    std::fflush(nullptr);  // Or the child would write out our buffers again.
    _id = fork();
    if (_id < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (_id == 0) {
        // Never returns, so the child does not get out of this constructor or destroy the parent's
        // objects.
        BeTheChild(work, _streams);
    }
}

ChildProcess::~ChildProcess() {
    if (!IsRunning()) {
        return;
    }
    // Asked first, so that a server removes its socket.
    kill(_id, SIGTERM);
    if (!Eventually([this] { return !IsRunning(); }, std::chrono::seconds(2))) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

bool ChildProcess::IsRunning() {
    // Once collected, the status is kept and the id is not asked about again, since the system may
    // give it to another process.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
    }
    return !_exitCode;
}

int ChildProcess::Wait() {
    if (Eventually([this] { return !IsRunning(); }) && _exitCode) {
        return *_exitCode;
    }
    throw std::runtime_error("The process did not end. " + Errors());
}

int ChildProcess::Kill(int signal) {
    if (IsRunning()) {
        // Signals only a child not yet collected, for the same reason.
        kill(_id, signal);
    }
    return Wait();
}

std::string ChildProcess::FirstLine() {
    const auto hasLine = [this] { return Output().find('\n') != std::string::npos; };
    // The second look for a line covers a child that prints and ends between the two checks.
    if (!Eventually([&] { return hasLine() || !IsRunning(); }) || !hasLine()) {
        throw std::runtime_error("The process printed no line. " + Errors());
    }
    const std::string output = Output();
    return output.substr(0, output.find('\n'));
}

std::string RunProgram(std::vector<std::string> command) {
    // Copied before `command` is moved away, for use in the error message.
    const std::string program = command.front();
    ChildProcess child = ChildProcess::Start(std::move(command));
    if (child.Wait() != 0) {
        throw std::runtime_error(program + " failed. " + child.Errors());
    }
    return child.Output();
}

}  // namespace support
