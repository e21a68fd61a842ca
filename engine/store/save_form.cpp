/*
 * Tells from a save's version number and tables which form it has, reads it into memory and brings
 * its tables to the current form. `FormOf` comes first, since `ReadSave` and `UpgradeTables` take
 * the form they are given without checking it. Reading takes the rows, joins pieces onto their
 * texts, computes a checksum of each joined text and, for the current form, compares it with the
 * stored one. The row and piece lengths are gathered in `StoredTexts` along the way. Pieces that
 * do not add up throw `SaveDamaged`, so no partly joined text is returned.
 */
#include "engine/store/save_form.h"

#include <sqlite3.h>

#include <set>
#include <string>

#include "engine/store/statement.h"

namespace engine {
namespace {

/// The tables of the form this build writes.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
    "CREATE TABLE appended(key TEXT NOT NULL, start INTEGER NOT NULL, piece TEXT NOT NULL,"
    " PRIMARY KEY (key, start)) WITHOUT ROWID;"
    "CREATE TABLE grown(key TEXT PRIMARY KEY, length INTEGER NOT NULL, checksum INTEGER NOT NULL)"
    " WITHOUT ROWID";

/// The table of pieces of a save that names no version, which tells its two forms apart.
constexpr const char* kHasPieces = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'appended'";
constexpr const char* kHasSettings = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";

bool HasTable(sqlite3* database, const char* query) {
    return Statement(database, query).NextRow();
}

// A row without a usable value is skipped and so reads as a missing key. If a key came twice, the
// first would stay, and the length is recorded for that one alone.
Settings ReadRows(sqlite3* database, StoredTexts& texts) {
    Settings settings;
    Statement rows(database, "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1)) {
            const auto [setting, added] = settings.emplace(rows.Text(0), std::move(*value));
            if (const auto* text = std::get_if<std::string>(&setting->second); added && text != nullptr) {
                // Taken before any piece is joined on, as the text's size no longer tells the
                // row's length afterwards.
                texts[setting->first].row = text->size();
            }
        }
    }
    return settings;
}

/// The text that a piece of `key` belongs to, which must be one.
std::string& TextOf(Settings& settings, const std::string& key) {
    // A key without a row and a key holding a number both end in the exception.
    const auto setting = settings.find(key);
    auto* text = setting == settings.end() ? nullptr : std::get_if<std::string>(&setting->second);
    if (text == nullptr) {
        throw SaveDamaged("a piece of \"" + key + "\" follows no text");
    }
    return *text;
}

/// Pieces in the order of their row ids, each of which must have its own length and checksum.
void ReadPiecesByRow(sqlite3* database, SaveContents& save) {
    // FNV-1a over 32 bits, as that form kept it.
    const auto checksum = [](std::string_view text) {
        std::uint32_t sum = 2166136261U;
        for (const char byte : text) {
            sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619U;
        }
        // Widened from unsigned, so the sum stays positive: an empty piece gives 2166136261, which
        // would be negative as a signed 32-bit number.
        return static_cast<std::int64_t>(sum);
    };
    Statement pieces(database, "SELECT key, piece, bytes, checksum FROM appended ORDER BY rowid");
    while (pieces.NextRow()) {
        const std::string key = pieces.Text(0);
        std::string& text = TextOf(save.settings, key);
        const std::string piece = pieces.Text(1);
        // SQLite lets a column hold another type than the declared one, so the types are tested
        // before the values.
        if (pieces.Type(1) != SQLITE_TEXT || pieces.Type(2) != SQLITE_INTEGER ||
            pieces.Integer(2) != static_cast<std::int64_t>(piece.size()) ||
            pieces.Integer(3) != checksum(piece)) {
            throw SaveDamaged("a piece of \"" + key + "\" is damaged");
        }
        text += piece;
        save.texts[key].pieces += piece.size();
    }
}

/// Pieces that must follow on from one another without a gap or an overlap.
void ReadPiecesByOffset(sqlite3* database, SaveContents& save) {
    // The order by start matters, because each piece is checked against the text joined so far.
    // After a row of 10 bytes and a piece of 5 at 10, the next must start at 15; 14 would overlap
    // and 16 leave a gap. A lost last piece goes unnoticed here and is left to `CheckEnds`.
    Statement pieces(database, "SELECT key, start, piece FROM appended ORDER BY key, start");
    while (pieces.NextRow()) {
        const std::string key = pieces.Text(0);
        std::string& text = TextOf(save.settings, key);
        if (pieces.Type(1) != SQLITE_INTEGER || pieces.Type(2) != SQLITE_TEXT ||
            pieces.Integer(1) != static_cast<std::int64_t>(text.size())) {
            throw SaveDamaged("the pieces of \"" + key + "\" do not follow on from one another");
        }
        text += pieces.Text(2);
        save.texts[key].pieces = text.size() - save.texts[key].row;
    }
}

/// Texts with pieces must come to the length and checksum that were written beside them.
void CheckEnds(sqlite3* database, SaveContents& save) {
    // Needs the pieces joined and the checksums computed. This loop finds ends whose pieces are
    // gone or differ; the one after it finds pieces without an end.
    Statement ends(database, "SELECT key, length, checksum FROM grown");
    std::set<std::string, std::less<>> ended;
    while (ends.NextRow()) {
        const std::string key = ends.Text(0);
        const auto stored = save.texts.find(key);
        if (stored == save.texts.end() || stored->second.pieces == 0) {
            throw SaveDamaged("the pieces of \"" + key + "\" are missing");
        }
        // SQLite's integers are signed, so the checksum is compared as a signed number:
        // 14695981039346656037 becomes -3750763034362895579, with the same bits.
        if (ends.Integer(1) != static_cast<std::int64_t>(TextOf(save.settings, key).size()) ||
            ends.Integer(2) != static_cast<std::int64_t>(stored->second.checksum)) {
            throw SaveDamaged("the pieces of \"" + key + "\" do not make up the text that was saved");
        }
        ended.insert(key);
    }
    for (const auto& [key, stored] : save.texts) {
        if (stored.pieces > 0 && !ended.contains(key)) {
            throw SaveDamaged("the pieces of \"" + key + "\" have no end");
        }
    }
}

}  // namespace

std::uint64_t Checksum(std::string_view text, std::uint64_t sum) {
    for (const char byte : text) {
        // Without the cast, a byte above 127 could be sign-extended where `char` is signed, and
        // change the upper bits of the sum too.
        sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return sum;
}

SaveForm FormOf(sqlite3* database) {
    Statement version(database, "PRAGMA user_version");
    version.NextRow();
    const std::int64_t number = version.Integer(0);
    if (number > kSaveVersion) {
        throw SaveOfNewerBuild(
            "the save was made by a newer version of Tolvane, which this one cannot read; it is left as it "
            "is");
    }
    if (number == kSaveVersion) {
        return SaveForm::PiecesByOffset;
    }
    // Reached by 1, 2 and negative numbers, as 3 and above are dealt with before.
    if (number != 0) {
        throw SaveDamaged("the save names a form that no version of Tolvane wrote");
    }
    if (!HasTable(database, kHasSettings)) {
        return SaveForm::Empty;
    }
    return HasTable(database, kHasPieces) ? SaveForm::PiecesByRow : SaveForm::WholeValues;
}

SaveContents ReadSave(sqlite3* database, SaveForm form) {
    SaveContents save;
    save.form = form;
    // There is no table `settings` to query yet.
    if (save.form == SaveForm::Empty) {
        return save;
    }
    save.settings = ReadRows(database, save.texts);
    if (save.form == SaveForm::PiecesByRow) {
        ReadPiecesByRow(database, save);
    } else if (save.form == SaveForm::PiecesByOffset) {
        ReadPiecesByOffset(database, save);
    }
    // Known from the start, a first piece need not go through its whole text in the frame that adds it.
    for (auto& [key, stored] : save.texts) {
        // Each key in `texts` belongs to a setting that holds a text, so neither `at` nor `get`
        // can throw here.
        stored.checksum = Checksum(std::get<std::string>(save.settings.at(key)));
    }
    if (save.form == SaveForm::PiecesByOffset) {
        CheckEnds(database, save);
    }
    return save;
}

void UpgradeTables(sqlite3* database, SaveForm form) {
    // The old table has the same name but other columns, and the schema creates `appended` without
    // `IF NOT EXISTS`. Its pieces must have been read before this, since they are gone from the
    // tables afterwards.
    if (form == SaveForm::PiecesByRow) {
        Check(sqlite3_exec(database, "DROP TABLE appended", nullptr, nullptr, nullptr), database);
    }
    const std::string version = "PRAGMA user_version = " + std::to_string(kSaveVersion);
    Check(sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr), database);
    Check(sqlite3_exec(database, version.c_str(), nullptr, nullptr, nullptr), database);
}

}  // namespace engine
