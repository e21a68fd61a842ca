/*
 * Turns failed system calls into exceptions and builds file locks on that: each locking call opens
 * the file anew, takes `flock` on it and moves the open descriptor out to the caller.
 */
#include "engine/posix/descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine::posix {
namespace {

Descriptor OpenLockFile(const std::filesystem::path& file) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    // Without `O_CLOEXEC`, a program started by `exec` would inherit the descriptor and could keep
    // the lock held.
    return {open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly), file.c_str()};
}

}  // namespace

Descriptor::Descriptor(int descriptor, const char* what) : _descriptor(descriptor) {
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

Descriptor::~Descriptor() {
    // One that was moved from holds -1 and has nothing to close.
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void Check(bool succeeded, const std::filesystem::path& file) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), file);
    }
}

Descriptor Lock(const std::filesystem::path& file) {
    Descriptor lock = OpenLockFile(file);
    while (flock(lock.Get(), LOCK_EX) != 0) {
        // A signal may interrupt the wait, which then starts again.
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), file.c_str());
        }
    }
    return lock;
}

std::optional<Descriptor> TryLock(const std::filesystem::path& file) {
    Descriptor lock = OpenLockFile(file);
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) {
        return lock;
    }
    // The lock is held through another opening of the file, perhaps in this same process.
    if (errno == EWOULDBLOCK) {
        return std::nullopt;
    }
    throw std::system_error(errno, std::generic_category(), file.c_str());
}

}  // namespace engine::posix
