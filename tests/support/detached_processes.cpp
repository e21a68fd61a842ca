#include "tests/support/detached_processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace support {
namespace {

std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(thread.path() / "children");
        for (pid_t child = 0; list >> child;) {
            children.push_back(child);
        }
    }
    return children;
}

}  // namespace

DetachedProcesses::DetachedProcesses() {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

DetachedProcesses::~DetachedProcesses() {
    KillAll();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

std::vector<pid_t> DetachedProcesses::Running() {
    std::vector<pid_t> running;
    for (const pid_t child : Children()) {
        if (getsid(child) == getsid(0)) {
            continue;  // An ordinary child, which its `ChildProcess` looks after.
        }
        if (int status = 0; waitpid(child, &status, WNOHANG) == 0) {
            running.push_back(child);
        } else if (status != 0) {
            ++_failures;
        }
    }
    return running;
}

void DetachedProcesses::KillAll() {
    for (const pid_t process : Running()) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

}  // namespace support
