#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using Settings = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

/// The file is at fault, rather than the disk or the folder it lies in.
class SaveDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite database behind `SettingsStore`. Every failure is a `std::runtime_error`; after one, the
/// object is of no further use.
class SaveFile {
public:
    /// Opens or makes the save, having checked it from end to end.
    static SaveFile Open(const std::filesystem::path& path);
    /// Reads a save in a place where nothing can be written.
    static Settings ReadOnly(const std::filesystem::path& path);
    /// Gives a damaged save a name that is not in use, and returns it.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    Settings Read();
    /// Brings `keys` in line with `settings`, in one transaction.
    void Update(const Settings& settings, const SettingKeys& keys);
    /// Makes `settings` the whole content, in one transaction.
    void Replace(const Settings& settings);

private:
    SaveFile(const std::string& name, int flags);

    void checkIntegrity();
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace engine
