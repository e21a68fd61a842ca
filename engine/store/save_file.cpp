#include "engine/store/save_file.h"

#include <sqlite3.h>

#include <QUrl>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/store/checkpointer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A text shorter than half a page is written whole, at no more cost than a piece of it, which keeps a
/// short game's save at one row a key.
constexpr std::size_t kPiecesFrom = 2048;
/// How long a commit waits for the checkpointer's brief locks.
constexpr int kBusyMilliseconds = 1000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
    "CREATE TABLE IF NOT EXISTS appended(key TEXT NOT NULL, piece TEXT NOT NULL, bytes INTEGER NOT NULL,"
    " checksum INTEGER NOT NULL)";
constexpr const char* kPut =
    "INSERT INTO settings VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kAppendPiece = "INSERT INTO appended VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kDropPieces = "DELETE FROM appended WHERE key = ?1";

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

/// FNV-1a, which tells a piece that has been cut or overwritten from the one that was written.
std::int64_t Checksum(std::string_view text) {
    std::uint32_t sum = 2166136261U;
    for (const char byte : text) {
        sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619U;
    }
    return sum;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        _statement.reset(statement);
    }

    bool NextRow() { return Check(sqlite3_step(get())) == SQLITE_ROW; }

    /// Runs it with these values bound in order, and makes it ready to run again.
    template <typename... Values>
    void Run(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        try {
            NextRow();
        } catch (...) {
            sqlite3_reset(get());
            throw;
        }
        sqlite3_reset(get());
    }

    int Type(int column) const { return sqlite3_column_type(get(), column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(get(), column); }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get(), column));
        return {bytes, bytes + sqlite3_column_bytes(get(), column)};
    }

    /// Nothing for what the store never writes: nulls, blobs and outsized integers.
    std::optional<SettingValue> Value(int column) const {
        switch (Type(column)) {
            case SQLITE_TEXT:
                return Text(column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(get(), column));
            case SQLITE_INTEGER:
                if (const auto number = Integer(column); std::in_range<int>(number)) {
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
    void bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(get(), index, value)); }
    void bind(int index, float value) { Check(sqlite3_bind_double(get(), index, value)); }
    void bind(int index, std::string_view value) {
        Check(sqlite3_bind_text64(get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void bind(int index, const std::string& value) { bind(index, std::string_view(value)); }
    void bind(int index, const SettingValue& value) {
        std::visit([this, index](const auto& typed) { bind(index, typed); }, value);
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

/// The size of a page, as the header of a database declares it; nothing if it declares none that can be.
std::optional<std::uintmax_t> DeclaredPageSize(const fs::path& save) {
    constexpr std::streamoff kPageSizeOffset = 16;
    constexpr std::uintmax_t kSmallestPage = 512;
    // Too large for the header's two bytes, so written there as 1.
    constexpr std::uintmax_t kLargestPage = 65536;
    std::array<unsigned char, 2> bytes{};
    std::ifstream file(save, std::ios::binary);
    if (!file.seekg(kPageSizeOffset).read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        return std::nullopt;
    }
    const std::uintmax_t size = bytes[0] == 0 && bytes[1] == 1 ? kLargestPage : bytes[0] << 8 | bytes[1];
    if (size < kSmallestPage || size > kLargestPage || (size & (size - 1)) != 0) {
        return std::nullopt;
    }
    return size;
}

/// SQLite would fill a last page that was cut short with zeros, and find nothing wrong.
void CheckLength(const fs::path& save) {
    // A file too short for a header that names the page size is short of one.
    constexpr std::uintmax_t kHeaderSize = 100;
    if (!fs::exists(save) || HasLog(save)) {
        return;
    }
    const std::uintmax_t length = fs::file_size(save);
    if (length > 0 && length < kHeaderSize) {
        throw SaveDamaged("the file is cut short");
    }
    // What names no page size is not a database, as SQLite itself will say.
    if (const auto pageSize = DeclaredPageSize(save); pageSize && length % *pageSize != 0) {
        throw SaveDamaged("the file is cut short");
    }
}

}  // namespace

/// Prepared once, since a commit of a frame is often only a statement or two.
class SaveFile::Statements {
public:
    explicit Statements(sqlite3* database)
        : put(database, kPut),
          erase(database, kErase),
          appendPiece(database, kAppendPiece),
          dropPieces(database, kDropPieces) {}

    Statement put;
    Statement erase;
    Statement appendPiece;
    Statement dropPieces;
};

SaveFile::SaveFile(const std::string& name, int flags) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(result);
}

SaveFile::SaveFile(SaveFile&&) noexcept = default;
SaveFile::~SaveFile() = default;

SaveFile::Opened SaveFile::Open(const fs::path& path) {
    CheckLength(path);
    SaveFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = file._database.get();

    // Closing folds the log into the file, which must not happen to one that proves damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    file.checkIntegrity();
    // A kill loses no commit; a power cut may lose the last few, but never half of one.
    file.execute("PRAGMA page_size = 4096; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    file.execute(kSchema);
    file._statements = std::make_unique<Statements>(database);
    Settings settings = file.read();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    file._checkpointer = std::make_unique<Checkpointer>(database, path);
    return {std::move(file), std::move(settings)};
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
    return file.read();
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

Settings SaveFile::read() {
    Settings settings;
    _texts.clear();
    Statement rows(_database.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1)) {
            const auto [setting, added] = settings.emplace(rows.Text(0), std::move(*value));
            if (const auto* text = std::get_if<std::string>(&setting->second); added && text != nullptr) {
                _texts[setting->first].row = text->size();
            }
        }
    }
    // A save of an earlier build has no pieces, and one that cannot be written to may not have the table.
    Statement hasPieces(_database.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'appended'");
    if (!hasPieces.NextRow()) {
        return settings;
    }
    Statement pieces(_database.get(), "SELECT key, piece, bytes, checksum FROM appended ORDER BY rowid");
    while (pieces.NextRow()) {
        const std::string key = pieces.Text(0);
        const auto setting = settings.find(key);
        auto* text = setting == settings.end() ? nullptr : std::get_if<std::string>(&setting->second);
        if (text == nullptr) {
            throw SaveDamaged("a piece of \"" + key + "\" follows no text");
        }
        const std::string piece = pieces.Text(1);
        if (pieces.Type(1) != SQLITE_TEXT || pieces.Type(2) != SQLITE_INTEGER ||
            pieces.Integer(2) != static_cast<std::int64_t>(piece.size()) ||
            pieces.Integer(3) != Checksum(piece)) {
            throw SaveDamaged("a piece of \"" + key + "\" is damaged");
        }
        *text += piece;
        _texts[key].pieces += piece.size();
    }
    return settings;
}

void SaveFile::Update(const Settings& settings, const SettingKeys& keys, const Appended& appended) {
    execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto setting = settings.find(key);
        if (setting == settings.end()) {
            erase(key);
            continue;
        }
        const auto* text = std::get_if<std::string>(&setting->second);
        const auto from = appended.find(key);
        if (text == nullptr || from == appended.end() || !appendPiece(key, *text, from->second)) {
            put(key, setting->second);
        }
    }
    execute("COMMIT");
}

void SaveFile::Replace(const Settings& settings) {
    execute("BEGIN IMMEDIATE; DELETE FROM settings; DELETE FROM appended");
    _texts.clear();
    for (const auto& [key, value] : settings) {
        put(key, value);
    }
    execute("COMMIT");
}

void SaveFile::put(const std::string& key, const SettingValue& value) {
    dropPieces(key);
    _statements->put.Run(key, value);
    if (const auto* text = std::get_if<std::string>(&value)) {
        _texts[key] = {.row = text->size()};
    } else {
        _texts.erase(key);
    }
}

void SaveFile::erase(const std::string& key) {
    dropPieces(key);
    _statements->erase.Run(key);
    _texts.erase(key);
}

void SaveFile::dropPieces(const std::string& key) {
    if (const auto stored = _texts.find(key); stored != _texts.end() && stored->second.pieces > 0) {
        _statements->dropPieces.Run(key);
        stored->second.pieces = 0;
    }
}

bool SaveFile::appendPiece(const std::string& key, const std::string& text, std::size_t from) {
    const auto stored = _texts.find(key);
    if (stored == _texts.end() || stored->second.row + stored->second.pieces != from || from >= text.size() ||
        text.size() < kPiecesFrom || stored->second.pieces + (text.size() - from) > stored->second.row) {
        return false;
    }
    const std::string_view piece = std::string_view(text).substr(from);
    _statements->appendPiece.Run(key, piece, static_cast<std::int64_t>(piece.size()), Checksum(piece));
    stored->second.pieces += piece.size();
    return true;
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
