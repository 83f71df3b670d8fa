#pragma once

#include <sqlite3.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The small tools every part of the progress store uses to talk to SQLite.
namespace platform::sql {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// What a connection to the file is for. ReadOnly reads without writing anything; Unchanging
// also reads without the shared-memory file SQLite makes beside it, for when not even that can
// be made (a full disk).
enum class Use { Game, ReadOnly, Unchanging, Writer };

// Why a file could not be used.
struct Problem {
    std::string what;
    // True only when the file is shown to be damaged: it is not a database, fails its
    // integrity check, or holds a progress table the game cannot use. Only such a file is
    // ever moved aside; any other trouble (a full disk, a lock, no permission) leaves it be.
    bool damaged = false;
};

// Both note why in `problem` and return false.
bool failed(Problem& problem, sqlite3* db, int rc);
bool damagedBecause(Problem& problem, std::string what);

// Runs one statement to its end; `rows` receives the first column of every row.
bool run(sqlite3* db, const char* sql, Problem& problem, std::vector<std::string>* rows = nullptr);
bool runFirst(sqlite3* db, const char* sql, Problem& problem, std::string& first);

void bindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string upper(std::string text);
// The local time as 20240131-235959, for the names of things set aside.
std::string timestamp();

struct Want {
    const char* name;
    const char* type;
    bool notNull;
    int pk;
};
using Columns = std::array<Want, 3>;

// Whether an existing table of ours takes every write the game makes: exactly its three
// columns with their types, its key its only unique columns, nothing that could refuse or
// change a row (a check, a strict type, a trigger, a collation).
bool tableFits(sqlite3* db, const std::string& table, const Columns& kWanted, Problem& problem);

}  // namespace platform::sql
