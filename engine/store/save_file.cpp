#include "engine/store/save_file.h"

#include <sqlite3.h>

#include <QUrl>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPut =
    "INSERT INTO settings VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";

/// Turns a result code other than success into an exception.
int Check(int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are fixed, so it is the table that has the wrong shape.
            throw SaveDamaged(sqlite3_errstr(result));
        default:
            throw std::runtime_error(sqlite3_errstr(result));
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    bool NextRow() { return Check(sqlite3_step(get())) == SQLITE_ROW; }

    void Run(const std::string& key) {
        bind(1, key);
        NextRow();
        sqlite3_reset(get());
    }

    void Run(const std::string& key, const SettingValue& value) {
        std::visit([this](const auto& typed) { bind(2, typed); }, value);
        Run(key);
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get(), column));
        return {bytes, bytes + sqlite3_column_bytes(get(), column)};
    }

    /// Nothing for what the store never writes: nulls, blobs and outsized integers.
    std::optional<SettingValue> Value(int column) const {
        switch (sqlite3_column_type(get(), column)) {
            case SQLITE_TEXT:
                return Text(column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(get(), column));
            case SQLITE_INTEGER:
                if (const auto number = sqlite3_column_int64(get(), column); std::in_range<int>(number)) {
                    return static_cast<int>(number);
                }
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

private:
    sqlite3_stmt* get() const { return _statement.get(); }

    void bind(int index, int value) { Check(sqlite3_bind_int(get(), index, value)); }
    void bind(int index, float value) { Check(sqlite3_bind_double(get(), index, value)); }
    void bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

/// The write-ahead log, in which a killed game leaves its latest commits.
fs::path LogOf(fs::path save) {
    return save += "-wal";
}

bool HasLog(const fs::path& save) {
    return fs::exists(LogOf(save)) && !fs::is_empty(LogOf(save));
}

/// SQLite would fill a last page that was cut short with zeros, and find nothing wrong.
void CheckLength(const fs::path& save) {
    constexpr std::uintmax_t kPageSize = 4096;
    if (fs::exists(save) && !HasLog(save) && fs::file_size(save) % kPageSize != 0) {
        throw SaveDamaged("the file is cut short");
    }
}

}  // namespace

SaveFile::SaveFile(const std::string& name, int flags) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(result);
}

SaveFile SaveFile::Open(const fs::path& path) {
    CheckLength(path);
    SaveFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = file._database.get();

    // Closing folds the log into the file, which must not happen to one that proves damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    file.checkIntegrity();
    // A kill loses no commit; a power cut may lose the last few, but never half of one.
    file.execute(
        "PRAGMA page_size = 4096; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    const Statement fitsTheTable(database, kPut);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return file;
}

Settings SaveFile::ReadOnly(const fs::path& path) {
    CheckLength(path);
    // Unless told that the file cannot change, SQLite wants to start a log beside it even for reading.
    const std::string uri = QUrl::fromLocalFile(QString::fromStdString(fs::absolute(path)))
                                .toEncoded()
                                .append(HasLog(path) ? "" : "?immutable=1")
                                .toStdString();
    SaveFile file(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    file.checkIntegrity();
    return file.Read();
}

fs::path SaveFile::MoveAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = path.string() + ".damaged-" + std::to_string(number);
    }
    if (HasLog(path)) {
        fs::rename(LogOf(path), LogOf(aside));
    }
    fs::rename(path, aside);
    return aside;
}

Settings SaveFile::Read() {
    Settings settings;
    Statement rows(_database.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1)) {
            settings.emplace(rows.Text(0), std::move(*value));
        }
    }
    return settings;
}

void SaveFile::Update(const Settings& settings, const SettingKeys& keys) {
    Statement put(_database.get(), kPut);
    Statement erase(_database.get(), "DELETE FROM settings WHERE key = ?1");
    execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        if (const auto setting = settings.find(key); setting != settings.end()) {
            put.Run(key, setting->second);
        } else {
            erase.Run(key);
        }
    }
    execute("COMMIT");
}

void SaveFile::Replace(const Settings& settings) {
    Statement put(_database.get(), kPut);
    execute("BEGIN IMMEDIATE; DELETE FROM settings");
    for (const auto& [key, value] : settings) {
        put.Run(key, value);
    }
    execute("COMMIT");
}

void SaveFile::checkIntegrity() {
    Statement check(_database.get(), "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") {
        throw SaveDamaged(check.Text(0));
    }
}

void SaveFile::execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
