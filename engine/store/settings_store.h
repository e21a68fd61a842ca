#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Another copy of the game has this save open.
class AlreadyRunning : public std::runtime_error {
public:
    AlreadyRunning() : std::runtime_error("Tolvane is already running.") {}
};

/// Integers, floats and texts under case-sensitive keys. They live in memory and reach the disk at
/// `Commit`, all together or not at all. Trouble with the disk never stops the game: it is reported by
/// `WriteFailure` and `DamagedSave`.
class SettingsStore {
public:
    static constexpr std::chrono::seconds kRetryInterval{2};

    /// Loads the save at `path`, making it and its folder if need be. Throws only `AlreadyRunning`.
    explicit SettingsStore(std::filesystem::path path,
                           std::chrono::milliseconds retryInterval = kRetryInterval);
    /// Gives a failed commit one last try. Changes made since the last `Commit` are dropped.
    ~SettingsStore();

    // A missing key, or a value of another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Like `SetString(key, GetString(key) + text)`, without copying what is there.
    void AppendString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Saves every change in one transaction; costs nothing when there is none. After a failure it tries
    /// again, at most once per retry interval, unless the save is of a newer version.
    void Commit();

    /// Why progress is not being saved, for as long as it is not.
    const std::optional<std::string>& WriteFailure() const;
    /// Where a damaged save was moved to during this run, if one was.
    const std::optional<std::filesystem::path>& DamagedSave() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
