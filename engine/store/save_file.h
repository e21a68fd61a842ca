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
/// Texts that have only grown since they were last written, each with the length it had then.
using Appended = std::map<std::string, std::size_t, std::less<>>;

/// The file is at fault, rather than the disk or the folder it lies in.
class SaveDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Checkpointer;

/// The SQLite database behind `SettingsStore`. Every failure is a `std::runtime_error`; after one, the
/// object is of no further use.
///
/// Each setting is a row of the table `settings`. A text that grows, such as the chat's history, is also
/// given pieces in the table `appended`, which follow its row in the order written; a load joins them
/// onto it. A commit whose piece would make the pieces of a text outweigh its row writes it whole again.
class SaveFile {
public:
    struct Opened;

    /// Opens or makes the save, having checked it from end to end, and reads it.
    static Opened Open(const std::filesystem::path& path);
    /// Reads a save in a place where nothing can be written.
    static Settings ReadOnly(const std::filesystem::path& path);
    /// Gives a damaged save a name that is not in use, and returns it.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    SaveFile(SaveFile&&) noexcept;
    /// None: the connection must close after its statements and its checkpointer, not before them.
    SaveFile& operator=(SaveFile&&) = delete;
    /// Copies the log into the file and removes it, unless the file proved damaged.
    ~SaveFile();

    /// Brings `keys` in line with `settings`, in one transaction. Of the texts in `appended`, only what
    /// has been added since is written, where a piece will do.
    void Update(const Settings& settings, const SettingKeys& keys, const Appended& appended = {});
    /// Makes `settings` the whole content, in one transaction.
    void Replace(const Settings& settings);

private:
    class Statements;
    /// How much of a text lies in its row, and how much in pieces after it.
    struct Stored {
        std::size_t row = 0;
        std::size_t pieces = 0;
    };

    SaveFile(const std::string& name, int flags);

    /// Reads every setting, with its pieces.
    Settings read();
    void checkIntegrity();
    void execute(const char* sql);
    void put(const std::string& key, const SettingValue& value);
    void erase(const std::string& key);
    void dropPieces(const std::string& key);
    bool appendPiece(const std::string& key, const std::string& text, std::size_t from);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<Checkpointer> _checkpointer;
    std::unique_ptr<Statements> _statements;
    std::map<std::string, Stored, std::less<>> _texts;
};

struct SaveFile::Opened {
    SaveFile file;
    Settings settings;
};

}  // namespace engine
