/*
 * Keeps all record rows in one SQLite table keyed by name and id. Opening checks the table's
 * shape, lets the game's connection rename a misfit out of the way, creates a missing table, and
 * prepares an upsert and a delete. Those two statements double as the sign that records can be
 * written: while they are empty, a writing connection loads no records and saving reports success
 * without touching the file. Opening and loading return nothing, so trouble with records does not
 * stop the connection from being used.
 */
#include "platform/sqlite/RecordTable.h"

#include <algorithm>

namespace platform::sql {

namespace {

constexpr const char* kCreateRecords =
    "CREATE TABLE IF NOT EXISTS records("
    "name TEXT NOT NULL, id TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(name, id))";
constexpr const char* kReadRecordsSql = "SELECT name, id, text FROM records";
constexpr const char* kPutRecordSql =
    "INSERT INTO records(name, id, text) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(name, id) DO UPDATE SET text = excluded.text";
constexpr const char* kDropRecordSql = "DELETE FROM records WHERE name = ?1 AND id = ?2";

// The last number is the column's place in the primary key, counted from 1; 0 means it is outside
// the key.
constexpr Columns kRecordColumns = {
    {{"name", "TEXT", true, 1}, {"id", "TEXT", true, 2}, {"text", "TEXT", true, 0}}};

}  // namespace

void RecordTable::open(sqlite3* handle, const std::string& path, Use use, engine::Log* log) {
    Problem problem;
    std::string type;
    // SQLite compares table names without regard to case, so a table called Records would also
    // block the CREATE TABLE below.
    if (!runFirst(handle, "SELECT type FROM sqlite_schema WHERE name = 'records' COLLATE NOCASE",
                  problem, type))
        return;
    // A missing table also makes `fits` false; the empty type is what tells it from a misfit.
    const bool fits = type == "table" && tableFits(handle, "records", kRecordColumns, problem);
    if (!type.empty() && !fits) {
        if (use != Use::Game) return;
        const std::string why = type == "table" ? problem.what : "a " + type + " has its name";
        std::string aside = "records_unusable_" + timestamp();
        // A hyphen cannot stand in an unquoted SQL name, so 20240131-235959 becomes
        // 20240131_235959.
        std::replace(aside.begin(), aside.end(), '-', '_');
        Problem renaming;
        if (type != "table" ||
            !run(handle, ("ALTER TABLE records RENAME TO " + aside).c_str(), renaming)) {
            if (log)
                log->write("progress store " + path + " has records the game cannot use (" + why +
                           "); keeping records in memory for this run");
            return;
        }
        if (log)
            log->write("progress store " + path + " has records the game cannot use (" + why +
                       "); set them aside as " + aside + " and starting fresh records");
    }
    if (!run(handle, kCreateRecords, problem)) return;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* drop = nullptr;
    if (sqlite3_prepare_v3(handle, kPutRecordSql, -1, SQLITE_PREPARE_PERSISTENT, &put, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(handle, kDropRecordSql, -1, SQLITE_PREPARE_PERSISTENT, &drop, nullptr) !=
            SQLITE_OK) {
        // Finalizing a null statement does nothing, so this holds whichever of the two failed.
        // Keeping neither means both are set or both are empty.
        sqlite3_finalize(put);
        sqlite3_finalize(drop);
        return;
    }
    put_.reset(put);
    drop_.reset(drop);
}

void RecordTable::read(sqlite3* handle, const std::string& path, Use use, engine::Log* log,
                       RecordTables& records) {
    const bool writing = use == Use::Game || use == Use::Writer;
    Problem problem;
    if (writing && !put_) return;
    // A reading connection never goes through open(), so it checks the table here.
    if (!writing) {
        std::string type;
        if (!runFirst(handle, "SELECT type FROM sqlite_schema WHERE name = 'records'", problem,
                      type) ||
            type != "table" || !tableFits(handle, "records", kRecordColumns, problem))
            return;
    }
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(handle, kReadRecordsSql, -1, &raw, nullptr);
    Statement rows(raw);
    if (rc != SQLITE_OK) return;
    // The text is fetched before its size because fetching it may convert the value and change the
    // byte count.
    auto column = [raw](int c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(raw, c)));
    };
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) records[column(0)][column(1)] = column(2);
    if (rc != SQLITE_DONE) {
        // A partial set is dropped, so the game sees all the records or none.
        records.clear();
        if (log)
            log->write("progress store " + path + " could not read its records (" +
                       sqlite3_errmsg(handle) + "); keeping records in memory for this run");
    }
}

bool RecordTable::save(sqlite3* handle, const PendingWrite& record, std::string& error, int& rc) {
    sqlite3_stmt* statement = record.removes ? drop_.get() : put_.get();
    // Records that cannot be written stay in memory; the keys beside them still save.
    if (!statement) return true;
    bindText(statement, 1, record.table);
    bindText(statement, 2, record.key);
    // The delete has only two parameters, so the text is bound for an upsert alone.
    if (const auto* text = std::get_if<std::string>(&record.value); text && !record.removes)
        bindText(statement, 3, *text);
    rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(handle);
    sqlite3_reset(statement);
    // The bindings point into `record`, so they are dropped before its strings can go away.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void RecordTable::reset() {
    put_.reset();
    drop_.reset();
}

}  // namespace platform::sql
