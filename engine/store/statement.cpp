/*
 * Runs prepared SQLite statements and turns failing result codes into exceptions through `Check`.
 * `Run` in the header binds its values, steps once and resets, while a query is read by calling
 * `NextRow` until it returns false and taking the columns of the current row in between.
 */
#include "engine/store/statement.h"

#include <sqlite3.h>

#include <utility>
#include <variant>

namespace engine {

int Check(int result, sqlite3* database) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return result;
        default:
            break;
    }
    // The message of the connection may belong to an earlier call, unless it is of this one.
    const std::string reason = database != nullptr && sqlite3_errcode(database) == result
                                   ? sqlite3_errmsg(database)
                                   : sqlite3_errstr(result);
    // An extended code carries its primary code in the low byte: 517, a kind of SQLITE_BUSY, gives
    // 517 & 0xff = 5 and is thrown as `SaveBusy`.
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are fixed, so it is a table that has the wrong shape.
            throw SaveDamaged(reason);
        case SQLITE_BUSY:
            throw SaveBusy(reason);
        default:
            throw std::runtime_error(reason);
    }
}

Statement::Statement(sqlite3* database, const char* sql)
    : _database(database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    // Taken over before `Check` can throw. After a failed prepare the handle is null, and
    // `unique_ptr` then calls no finalizer.
    _statement.reset(statement);
    Check(result, database);
}

bool Statement::NextRow() {
    return Check(sqlite3_step(get()), _database) == SQLITE_ROW;
}

void Statement::reset() {
    sqlite3_reset(get());
}

int Statement::Type(int column) const {
    return sqlite3_column_type(get(), column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(get(), column);
}

std::string Statement::Text(int column) const {
    // The pointer is fetched before the length, since fetching may convert the value. A null
    // column gives length 0, hence an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get(), column));
    return {bytes, bytes + sqlite3_column_bytes(get(), column)};
}

std::optional<SettingValue> Statement::Value(int column) const {
    switch (Type(column)) {
        case SQLITE_TEXT:
            return Text(column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(get(), column));
        case SQLITE_INTEGER:
            // 3000000000 fits the 64-bit column but not an `int`, so it gives nothing rather than
            // a wrapped number.
            if (const auto number = Integer(column); std::in_range<int>(number)) {
                return static_cast<int>(number);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void Statement::bind(int index, int value) {
    Check(sqlite3_bind_int(get(), index, value), _database);
}

void Statement::bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(get(), index, value), _database);
}

void Statement::bind(int index, float value) {
    Check(sqlite3_bind_double(get(), index, value), _database);
}

void Statement::bind(int index, std::string_view value) {
    // SQLite keeps this pointer and copies nothing, so the text must outlive the step. `Run` holds
    // its arguments until then.
    Check(sqlite3_bind_text64(get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8),
          _database);
}

void Statement::bind(int index, const SettingValue& value) {
    std::visit([this, index](const auto& typed) { bind(index, typed); }, value);
}

}  // namespace engine
