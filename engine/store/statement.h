#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/save_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Turns a result code other than success into an exception, with what `database` says of it.
int Check(int result, sqlite3* database);

/// One prepared statement of the save.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    bool NextRow();

    /// Runs it with these values bound in order, and makes it ready to run again.
    template <typename... Values>
    void Run(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        try {
            NextRow();
        } catch (...) {
            reset();
            throw;
        }
        reset();
    }

    int Type(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    /// Nothing for what the store never writes: nulls, blobs and outsized integers.
    std::optional<SettingValue> Value(int column) const;

private:
    sqlite3_stmt* get() const { return _statement.get(); }
    /// Its result was checked by the step it follows.
    void reset();

    void bind(int index, int value);
    void bind(int index, std::int64_t value);
    void bind(int index, float value);
    void bind(int index, std::string_view value);
    void bind(int index, const std::string& value) { bind(index, std::string_view(value)); }
    void bind(int index, const SettingValue& value);

    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

}  // namespace engine
