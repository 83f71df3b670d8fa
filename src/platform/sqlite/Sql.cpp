/*
 * Wraps the SQLite calls the store repeats: running a statement to its end, binding text, checking
 * a table's shape and turning an error into a Problem. The two reporting helpers return false
 * themselves, so a caller can report and leave in one statement. Whether a Problem counts as
 * damage is settled here, and that flag later decides whether the file may be moved aside.
 */
#include "platform/sqlite/Sql.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <utility>

namespace platform::sql {

bool failed(Problem& problem, sqlite3* db, int rc) {
    // Without a handle there is no connection to ask, so the general text for the code is used.
    problem.what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    problem.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return false;
}

bool damagedBecause(Problem& problem, std::string what) {
    problem = {std::move(what), true};
    return false;
}

bool run(sqlite3* db, const char* sql, Problem& problem, std::vector<std::string>* rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return failed(problem, db, rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // Unwanted rows are still stepped past, since an error can come on a later step and only
        // SQLITE_DONE counts as success.
        if (!rows) continue;
        const auto* text = sqlite3_column_text(raw, 0);
        rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) return failed(problem, db, rc);
    return true;
}

bool runFirst(sqlite3* db, const char* sql, Problem& problem, std::string& first) {
    std::vector<std::string> rows;
    if (!run(db, sql, problem, &rows)) return false;
    // No row and a NULL value both give an empty string with true; callers read that as absent.
    first = rows.empty() ? std::string() : rows.front();
    return true;
}

std::string upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold
    // for bytes outside ASCII.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Compares the columns in their declared order, then looks for rules the column list does not
// show. `table` is pasted into the SQL, so it must be a plain name fixed in the code.
bool tableFits(sqlite3* db, const std::string& table, const Columns& kWanted, Problem& problem) {
    const std::string unusable = "its " + table + " table is unusable: ";
    sqlite3_stmt* raw = nullptr;
    int rc =
        sqlite3_prepare_v2(db, ("PRAGMA table_xinfo(" + table + ")").c_str(), -1, &raw, nullptr);
    Statement columns(raw);
    if (rc != SQLITE_OK) return failed(problem, db, rc);
    std::size_t count = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
        const bool notNull = sqlite3_column_int(raw, 3) != 0;
        const int pk = sqlite3_column_int(raw, 5);
        // table_xinfo, unlike table_info, also lists hidden and generated columns, and marks them
        // with a nonzero value here.
        const int hidden = sqlite3_column_int(raw, 6);
        // This also keeps the index below in range when a fourth column arrives.
        if (count >= std::size(kWanted))
            return damagedBecause(problem, unusable + "it has more than three columns");
        const Want& want = kWanted[count++];
        const std::string typeText = upper(type ? type : "");
        if (std::string(name ? name : "") != want.name || typeText != want.type ||
            notNull != want.notNull || pk != want.pk || hidden != 0)
            return damagedBecause(problem, unusable + "its column " + std::to_string(count) +
                                               " is not " + want.name + " " + want.type);
    }
    if (rc != SQLITE_DONE) return failed(problem, db, rc);
    if (count != std::size(kWanted))
        return damagedBecause(problem, unusable + "it has " + std::to_string(count) + " columns");

    std::string sql;
    if (!runFirst(db,
                  ("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = '" + table + "'")
                      .c_str(),
                  problem, sql))
        return false;
    const std::string definition = upper(sql);
    // The column rows do not show a CHECK or a foreign key, so the stored CREATE TABLE text is
    // searched too, in upper case so that its spelling does not matter.
    for (const char* word : {"CHECK", "STRICT", "COLLATE", "GENERATED", "REFERENCES"}) {
        if (definition.find(word) != std::string::npos)
            return damagedBecause(problem,
                                  unusable + "its definition has " + upper(word) + " in it");
    }
    std::string triggers;
    if (!runFirst(db,
                  ("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = '" +
                   table + "'")
                      .c_str(),
                  problem, triggers))
        return false;
    if (triggers != "0") return damagedBecause(problem, unusable + "it has triggers");
    std::string uniques;
    // The primary key's own index has origin pk and is expected. Another unique index could refuse
    // a row, because the upserts resolve conflicts on the key only.
    if (!runFirst(db,
                  ("SELECT count(*) FROM pragma_index_list('" + table +
                   "') WHERE \"unique\" AND origin <> 'pk'")
                      .c_str(),
                  problem, uniques))
        return false;
    if (uniques != "0") return damagedBecause(problem, unusable + "it has another unique index");
    return true;
}

// SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must stay alive until
// the statement has run and its bindings are cleared. A null pointer would bind SQL NULL, which a
// NOT NULL column refuses.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace platform::sql
