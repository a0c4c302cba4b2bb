#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wl {

// One prepared SQLite statement, kept for the life of its connection and reused: binding,
// stepping and resetting are all a write costs. Text is bound without a copy, so it must stay
// alive until the statement has run; run() and the end of step() clear the bindings.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, std::string_view sql);
    ~SqliteStatement();

    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in the SQL text (?1, ?2).
    void bind(int parameter, std::string_view text);
    void bind(int parameter, int value);

    // Runs a statement that returns no rows, then makes it ready for the next use.
    void run();
    // Moves to the next row; false when there are no more (the statement is then reset).
    bool step();
    // Abandons the rows not yet read.
    void reset();

    // Columns count from 0. The type is one of SQLITE_INTEGER, SQLITE_TEXT, ...
    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    std::string columnText(int column) const;

private:
    [[noreturn]] void failAndReset(int resultCode);
    void checkBind(int resultCode);

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace wl
