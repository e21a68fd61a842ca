#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

struct sqlite3;

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using Settings = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;
/// Texts that have only grown since they were last written, each with the length it had then.
using Appended = std::map<std::string, std::size_t, std::less<>>;

/// How a text lies in the file: the length of its row, the bytes in pieces after it and the checksum of
/// the whole.
struct StoredText {
    std::size_t row = 0;
    std::size_t pieces = 0;
    std::uint64_t checksum = 0;
};
using StoredTexts = std::map<std::string, StoredText, std::less<>>;

/// The file is at fault, rather than the disk or the folder it lies in.
class SaveDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// For a save that already lies aside, under `aside`.
    SaveDamaged(const std::string& reason, std::filesystem::path aside)
        : std::runtime_error(reason), _aside(std::move(aside)) {}

    /// Where the save already lies aside; empty while it is still to be moved there.
    const std::filesystem::path& Aside() const { return _aside; }

private:
    std::filesystem::path _aside;
};

/// The file is in a form that only a later version of the game knows, and must be left as it is.
class SaveOfNewerBuild : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another program holds the save for the moment. Nothing was written.
class SaveBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Checkpointer;
struct SaveContents;

/// The SQLite database behind `SettingsStore`. Every failure is a `std::runtime_error`; after one other
/// than `SaveBusy`, the object is of no further use.
///
/// Each setting is a row of the table `settings`. A text that grows, such as the chat's history, is also
/// given pieces in the table `appended`, each under the offset in the text at which it starts, and the
/// table `grown` holds the length and checksum that the row and its pieces come to; a load joins them
/// onto the row and checks them. A commit whose piece would make the pieces of a text outweigh its row
/// writes it whole again.
class SaveFile {
public:
    struct Opened;

    /// Opens or makes the save, having let SQLite put back what a tool killed in a transaction left half
    /// written and checked it from end to end, and reads it. A save of an earlier form is brought to this
    /// one. Where a journal beside the save was played back and the save is found damaged, the `SaveDamaged`
    /// thrown names where it was set aside as it was found.
    static Opened Open(const std::filesystem::path& path);
    /// Reads a save in a place where nothing can be written.
    static Settings ReadOnly(const std::filesystem::path& path);
    /// Gives a damaged save, with the journal, log and index beside it, a name that is not in use, and
    /// returns it.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    SaveFile(SaveFile&&) noexcept;
    /// None: the connection must close after its statements and its checkpointer, not before them.
    SaveFile& operator=(SaveFile&&) = delete;
    /// Copies the log into the file and removes it.
    ~SaveFile();

    /// Brings `keys` in line with `settings`, in one transaction. Of the texts in `appended`, only what
    /// has been added since is written, where a piece will do. Throws `SaveBusy` if another program
    /// holds the save for longer than a few milliseconds.
    void Update(const Settings& settings, const SettingKeys& keys, const Appended& appended = {});
    /// Makes `settings` the whole content, in one transaction.
    void Replace(const Settings& settings);

    /// What went wrong with the log, the first time that it did for that reason, after "The log of" the save.
    std::optional<std::string> CheckpointFailure();

private:
    class Statements;

    SaveFile(const std::string& name, int flags);

    /// Checks the save from end to end, through a connection that changes nothing, and reads it.
    static SaveContents judge(const std::filesystem::path& path);

    /// Makes `writes` in one transaction. Throws `SaveBusy` only if another program kept it from beginning.
    void transact(const std::function<void()>& writes);
    void execute(const char* sql);
    void put(const std::string& key, const SettingValue& value);
    void erase(const std::string& key);
    void dropPieces(const std::string& key);
    bool appendPiece(const std::string& key, const std::string& text, std::size_t from);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<Checkpointer> _checkpointer;
    std::unique_ptr<Statements> _statements;
    StoredTexts _texts;
};

struct SaveFile::Opened {
    SaveFile file;
    Settings settings;
};

}  // namespace engine
