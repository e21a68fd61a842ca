#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace engine::posix {

/// Owns a file descriptor.
class Descriptor {
public:
    /// Takes the result of a system call; throws `std::system_error` naming `what` if it failed.
    Descriptor(int descriptor, const char* what);
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor();

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Throws what the system call just now said, naming `file`, unless it succeeded.
void Check(bool succeeded, const std::filesystem::path& file);

// A lock lasts as long as the descriptor returned, so it never outlives a killed process.
// Both functions make the file if it is missing, and throw `std::system_error` if they cannot.

/// Locks `file`, waiting for whoever holds it.
[[nodiscard]] Descriptor Lock(const std::filesystem::path& file);

/// Locks `file`, or returns nothing if someone holds it.
[[nodiscard]] std::optional<Descriptor> TryLock(const std::filesystem::path& file);

}  // namespace engine::posix
