#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Opening may wait a little for another copy of the game that is writing at that moment.
constexpr int kOpenWaitMs = 250;
// The store's own thread may wait longer: nobody waits for it.
constexpr int kWriterWaitMs = 1000;
// How long the store's thread rests after a failed attempt, doubling up to the longest.
constexpr double kFirstRetrySeconds = 0.25;
constexpr double kLongestRetrySeconds = 2.0;
// The game's connection never checkpoints (a checkpoint flushes the file to disk, which can
// take several milliseconds); every so many writes the store's thread does it instead.
constexpr std::size_t kCheckpointEveryWrites = 200;
constexpr int kSchemaVersion = 1;

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kReadAllSql = "SELECT key, kind, value FROM progress";
constexpr const char* kWriteSql =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The tables of records beside the keys: one row per table and id.
constexpr const char* kCreateRecords =
    "CREATE TABLE IF NOT EXISTS records("
    "name TEXT NOT NULL, id TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(name, id))";
constexpr const char* kReadRecordsSql = "SELECT name, id, text FROM records";
constexpr const char* kPutRecordSql =
    "INSERT INTO records(name, id, text) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(name, id) DO UPDATE SET text = excluded.text";
constexpr const char* kDropRecordSql = "DELETE FROM records WHERE name = ?1 AND id = ?2";

using RecordTables = std::map<std::string, engine::RecordRows, std::less<>>;

// Files SQLite keeps beside the database; a stale one must never meet a fresh database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Why a file could not be used.
struct Problem {
    std::string what;
    // True only when the file is shown to be damaged: it is not a database, fails its
    // integrity check, or holds a progress table the game cannot use. Only such a file is
    // ever moved aside; any other trouble (a full disk, a lock, no permission) leaves it be.
    bool damaged = false;
};

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isMemoryPath(const std::string& path) { return path.empty() || path == ":memory:"; }

// This SQLite accepts URI file names, so a relative "file:..." name would be read as one.
std::string sqliteName(const std::string& path) {
    return path.starts_with("file:") ? "./" + path : path;
}

bool failed(Problem& problem, sqlite3* db, int rc) {
    problem.what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    problem.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return false;
}

bool damagedBecause(Problem& problem, std::string what) {
    problem = {std::move(what), true};
    return false;
}

// Runs one statement to its end; `rows` receives the first column of every row.
bool run(sqlite3* db, const char* sql, Problem& problem, std::vector<std::string>* rows = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return failed(problem, db, rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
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
    first = rows.empty() ? std::string() : rows.front();
    return true;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Want {
    const char* name;
    const char* type;
    bool notNull;
    int pk;
};
using Columns = std::array<Want, 3>;
constexpr Columns kProgressColumns = {
    {{"key", "TEXT", true, 1}, {"kind", "INTEGER", true, 0}, {"value", "", false, 0}}};
constexpr Columns kRecordColumns = {
    {{"name", "TEXT", true, 1}, {"id", "TEXT", true, 2}, {"text", "TEXT", true, 0}}};

// Whether an existing table of ours takes every write the game makes: exactly its three
// columns with their types, its key its only unique columns, nothing that could refuse or
// change a row (a check, a strict type, a trigger, a collation).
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
        const int hidden = sqlite3_column_int(raw, 6);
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
    if (!runFirst(db,
                  ("SELECT count(*) FROM pragma_index_list('" + table +
                   "') WHERE \"unique\" AND origin <> 'pk'")
                      .c_str(),
                  problem, uniques))
        return false;
    if (uniques != "0") return damagedBecause(problem, unusable + "it has another unique index");
    return true;
}

engine::StoredValue valueOf(sqlite3_stmt* statement, int kind, int column) {
    if (kind == kKindInt) {
        const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
        return static_cast<std::int32_t>(
            std::clamp<sqlite3_int64>(stored, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()));
    }
    if (kind == kKindFloat) {
        // SQLite stores a NaN as NULL.
        return sqlite3_column_type(statement, column) == SQLITE_NULL
                   ? std::numeric_limits<float>::quiet_NaN()
                   : static_cast<float>(sqlite3_column_double(statement, column));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // A null pointer would bind SQL NULL, and an empty key is still a key.
    const char* data = key.data() ? key.data() : "";
    sqlite3_bind_text64(statement, 1, data, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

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

// A URI that opens the file as one that nobody changes: SQLite then reads the main file alone,
// with no locks and no files beside it.
std::string unchangingUri(const std::string& path) {
    std::error_code ec;
    const std::string absolute = fs::absolute(path, ec).string();
    std::string uri = "file:";
    for (const unsigned char c : ec ? path : absolute) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string brokenName(const std::string& path) {
    const std::string base = path + ".broken-" + timestamp();
    std::string name = base;
    for (int n = 2; n < 1000 && (present(name) || present(name + "-wal")); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves `path` and its companion files aside, or removes them where they cannot be moved.
// True when nothing of the old store is left at `path`; `note` says where it went.
bool moveAside(const std::string& path, std::string& note) {
    const std::string target = brokenName(path);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (!ec) {
        note = "moved it to " + target;
    } else {
        std::error_code removeEc;
        fs::remove(path, removeEc);
        if (removeEc) {
            note = "could neither move it aside (" + ec.message() + ") nor remove it (" +
                   removeEc.message() + ")";
            return false;
        }
        note = "could not move it aside (" + ec.message() + "), so removed it";
    }
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (!present(from)) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) fs::remove(from, ec);
        if (ec) {
            note += "; could not clear " + from + " (" + ec.message() + ")";
            return false;
        }
    }
    return true;
}

}  // namespace

struct SqliteStore::Connection {
    // ReadOnly reads without writing anything; Unchanging also reads without the shared-memory
    // file SQLite makes beside it, for when not even that can be made (a full disk).
    enum class Use { Game, ReadOnly, Unchanging, Writer };

    // The statement is declared after the handle so that it is finalized before it closes.
    std::unique_ptr<sqlite3, CloseDb> db;
    Statement writeStatement;
    // Empty when the records cannot be written: then they are kept in memory only, and the
    // keys are saved as ever.
    Statement putRecord;
    Statement dropRecord;

    // Opens the file, checks it, and for every use but the writer's reads all its rows into
    // `values`.
    static std::unique_ptr<Connection> open(
        const std::string& path, Use use, Problem& problem, engine::Log* log,
        std::map<std::string, engine::StoredValue, std::less<>>* values,
        RecordTables* records = nullptr);
    bool save(std::string_view key, const engine::StoredValue& value, std::string& error, int& rc);
    bool saveRecord(const Pending& record, std::string& error, int& rc);
    // Makes the records table when there is none, and sets an unusable one aside inside the
    // file, so that the keys' progress is never lost with it.
    void openRecords(const std::string& path, Use use, engine::Log* log);
    void readRecords(const std::string& path, Use use, engine::Log* log, RecordTables& records);
    bool saveAll(const std::vector<Pending>& batch, std::string& error, int& rc);
};

std::unique_ptr<SqliteStore::Connection> SqliteStore::Connection::open(
    const std::string& path, Use use, Problem& problem, engine::Log* log,
    std::map<std::string, engine::StoredValue, std::less<>>* values, RecordTables* records) {
    auto connection = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    const bool reading = use == Use::ReadOnly || use == Use::Unchanging;
    int flags = reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = sqliteName(path);
    if (use == Use::Unchanging) {
        flags |= SQLITE_OPEN_URI;
        name = unchangingUri(path);
    }
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    connection->db.reset(raw);
    if (rc != SQLITE_OK) {
        failed(problem, raw, rc);
        return nullptr;
    }
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, use == Use::Writer ? kWriterWaitMs : kOpenWaitMs);

    if (use != Use::Writer) {
        // The check comes first, so nothing is written into a file that turns out to be broken.
        std::string check;
        if (!runFirst(db, "PRAGMA integrity_check", problem, check)) return nullptr;
        if (check != "ok") {
            damagedBecause(problem, "it failed its integrity check: " + check);
            return nullptr;
        }
    }
    if (!reading && sqlite3_db_readonly(db, "main") == 1) {
        problem = {"it is read-only", false};
        return nullptr;
    }
    std::string type;
    if (!runFirst(db, "SELECT type FROM sqlite_schema WHERE name = 'progress' COLLATE NOCASE",
                  problem, type))
        return nullptr;
    if (!type.empty() && type != "table") {
        damagedBecause(problem, "its progress table is unusable: a " + type + " has its name");
        return nullptr;
    }
    const bool hadTable = !type.empty();
    if (hadTable && use != Use::Writer && !tableFits(db, "progress", kProgressColumns, problem))
        return nullptr;

    if (!reading) {
        std::string mode;
        if (!runFirst(db, "PRAGMA journal_mode=WAL", problem, mode)) return nullptr;
        if (mode != "wal" && log)
            log->write("progress store " + path + " could not switch to WAL (journal mode is " +
                       mode + "); going on without it");
        if (!run(db, "PRAGMA synchronous=NORMAL", problem)) return nullptr;
        if (!run(db, "PRAGMA wal_autocheckpoint=0", problem)) return nullptr;
        if (!hadTable && !run(db, kCreateTable, problem)) return nullptr;
        std::string versionText;
        if (!runFirst(db, "PRAGMA user_version", problem, versionText)) return nullptr;
        int version = 0;
        std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
        if (version == 0) {
            if (!run(db, "PRAGMA user_version=1", problem)) return nullptr;
        } else if (version != kSchemaVersion && log) {
            log->write("progress store " + path + " has schema version " + std::to_string(version) +
                       ", this game knows version " + std::to_string(kSchemaVersion) +
                       "; using it as long as its progress " + "table fits");
        }
        sqlite3_stmt* write = nullptr;
        const int prc =
            sqlite3_prepare_v3(db, kWriteSql, -1, SQLITE_PREPARE_PERSISTENT, &write, nullptr);
        connection->writeStatement.reset(write);
        if (prc != SQLITE_OK) {
            failed(problem, db, prc);
            problem = {"its progress table is unusable: " + problem.what, true};
            return nullptr;
        }
        connection->openRecords(path, use, log);
    }

    if (values && (hadTable || !reading)) {
        sqlite3_stmt* readRaw = nullptr;
        int qrc = sqlite3_prepare_v2(db, kReadAllSql, -1, &readRaw, nullptr);
        Statement rows(readRaw);
        if (qrc != SQLITE_OK) {
            failed(problem, db, qrc);
            return nullptr;
        }
        int unknown = 0;
        while ((qrc = sqlite3_step(readRaw)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(readRaw, 0));
            const int size = sqlite3_column_bytes(readRaw, 0);
            const int kind = sqlite3_column_int(readRaw, 1);
            if (kind != kKindInt && kind != kKindFloat && kind != kKindString) {
                ++unknown;
                continue;
            }
            (*values)[std::string(key ? key : "", static_cast<std::size_t>(size))] =
                valueOf(readRaw, kind, 2);
        }
        if (qrc != SQLITE_DONE) {
            failed(problem, db, qrc);
            values->clear();
            return nullptr;
        }
        if (unknown > 0 && log)
            log->write("progress store " + path + " has " + std::to_string(unknown) +
                       " row(s) of an unknown kind; reading them as absent");
    }
    if (records) connection->readRecords(path, use, log, *records);
    // From now on the game's thread waits only a moment for the file.
    if (use == Use::Game) sqlite3_busy_timeout(db, SqliteStore::kGameWaitMs);
    return connection;
}

bool SqliteStore::Connection::save(std::string_view key, const engine::StoredValue& value,
                                   std::string& error, int& rc) {
    sqlite3_stmt* statement = writeStatement.get();
    bindKey(statement, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int64(statement, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kKindFloat);
        sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, 2, kKindString);
        sqlite3_bind_text64(statement, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqliteStore::Connection::openRecords(const std::string& path, Use use, engine::Log* log) {
    sqlite3* handle = db.get();
    Problem problem;
    std::string type;
    if (!runFirst(handle, "SELECT type FROM sqlite_schema WHERE name = 'records' COLLATE NOCASE",
                  problem, type))
        return;
    const bool fits = type == "table" && tableFits(handle, "records", kRecordColumns, problem);
    if (!type.empty() && !fits) {
        if (use != Use::Game) return;
        const std::string why = type == "table" ? problem.what : "a " + type + " has its name";
        std::string aside = "records_unusable_" + timestamp();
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
        sqlite3_finalize(put);
        sqlite3_finalize(drop);
        return;
    }
    putRecord.reset(put);
    dropRecord.reset(drop);
}

void SqliteStore::Connection::readRecords(const std::string& path, Use use, engine::Log* log,
                                          RecordTables& records) {
    sqlite3* handle = db.get();
    const bool writing = use == Use::Game || use == Use::Writer;
    Problem problem;
    if (writing && !putRecord) return;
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
    auto column = [raw](int c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(raw, c)));
    };
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) records[column(0)][column(1)] = column(2);
    if (rc != SQLITE_DONE) {
        records.clear();
        if (log)
            log->write("progress store " + path + " could not read its records (" +
                       sqlite3_errmsg(handle) + "); keeping records in memory for this run");
    }
}

bool SqliteStore::Connection::saveRecord(const Pending& record, std::string& error, int& rc) {
    sqlite3_stmt* statement = record.removes ? dropRecord.get() : putRecord.get();
    // Records that cannot be written stay in memory; the keys beside them still save.
    if (!statement) return true;
    bindText(statement, 1, record.table);
    bindText(statement, 2, record.key);
    if (const auto* text = std::get_if<std::string>(&record.value); text && !record.removes)
        bindText(statement, 3, *text);
    rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// Saves the writes in one transaction: all of them, or none.
bool SqliteStore::Connection::saveAll(const std::vector<Pending>& batch, std::string& error,
                                      int& rc) {
    sqlite3* handle = db.get();
    rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(handle);
        return false;
    }
    for (const Pending& p : batch) {
        if (!(p.table.empty() ? save(p.key, p.value, error, rc) : saveRecord(p, error, rc))) {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    rc = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(handle);
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

SqliteStore::SqliteStore(Token, engine::Log& log) : log_(&log) {}

SqliteStore::~SqliteStore() { close(); }

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
    auto store = std::make_unique<SqliteStore>(Token{}, log);
    store->path_ = path;
    if (!isMemoryPath(path)) store->openFile(path);
    return store;
}

bool SqliteStore::openFile(const std::string& path) {
    const std::string inMemory = "keeping progress in memory for this run";
    const fs::path file(path);
    std::error_code ec;
    // A failure here shows up as a failure to open, which is reported below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        log_->write("progress store " + path + " is not a regular file; left it as it is; " +
                    inMemory);
        memoryFallback_ = true;
        return false;
    }

    auto useConnection = [&](std::unique_ptr<Connection> connection) {
        connection_ = std::move(connection);
        onDisk_ = true;
        fileWritable_ = true;
        startWriter();
        return true;
    };

    Problem problem;
    const bool existed = present(path);
    if (auto connection =
            Connection::open(path, Connection::Use::Game, problem, log_, &values_, &records_))
        return useConnection(std::move(connection));
    values_.clear();
    records_.clear();
    const std::string cause =
        "progress store " + path + " could not be used (" + problem.what + ")";

    if (problem.damaged && existed) {
        std::string note;
        if (!moveAside(path, note)) {
            log_->write(cause + "; " + note + "; " + inMemory);
            memoryFallback_ = true;
            return false;
        }
        Problem fresh;
        if (auto connection =
                Connection::open(path, Connection::Use::Game, fresh, log_, &values_, &records_)) {
            log_->write(cause + "; " + note + "; starting a fresh store");
            return useConnection(std::move(connection));
        }
        values_.clear();
        records_.clear();
        log_->write(cause + "; " + note + "; a fresh store could not be started either (" +
                    fresh.what + "); " + inMemory);
        memoryFallback_ = true;
        return false;
    }

    // Nothing shows the file is damaged: leave it exactly as it is, read what can be read,
    // and let the store's thread try again later.
    const std::string later = "keeping new progress in memory and trying again later";
    if (!existed) {
        // There is no file to lose: the store's thread may create it once it can.
        log_->write(cause + "; " + later);
        fileWritable_ = true;
        failing_ = true;
        startWriter();
        return false;
    }
    Problem readProblem;
    // The main file alone holds everything only when no write-ahead log beside it has more.
    std::error_code sizeEc;
    const bool logBeside = present(path + "-wal") && fs::file_size(path + "-wal", sizeEc) > 0;
    if (Connection::open(path, Connection::Use::ReadOnly, readProblem, log_, &values_, &records_) ||
        (!logBeside && (values_.clear(), records_.clear(),
                        Connection::open(path, Connection::Use::Unchanging, readProblem, log_,
                                         &values_, &records_)))) {
        log_->write(cause + "; left it as it is and read it; " + later);
        onDisk_ = true;
        fileWritable_ = true;
        failing_ = true;
        startWriter();
        return false;
    }
    values_.clear();
    records_.clear();
    // Writing a fresh start over progress that could not be read would lose it.
    log_->write(cause + "; it could not be read either (" + readProblem.what +
                "); left it as it is; " + inMemory);
    memoryFallback_ = true;
    return false;
}

void SqliteStore::startWriter() {
    writer_ = std::thread([this] { writerLoop(); });
}

void SqliteStore::writerLoop() {
    std::unique_ptr<Connection> connection;
    double rest = kFirstRetrySeconds;
    double nextAttempt = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        const double now = secondsNow();
        if (stopping_ && (pending_.empty() || now >= stopDeadline_)) break;
        const bool due = !pending_.empty() && now >= nextAttempt;
        if (!due && !checkpointWanted_) {
            if (pending_.empty()) {
                wake_.wait(lock);
            } else {
                const double until = stopping_ ? std::min(nextAttempt, stopDeadline_) : nextAttempt;
                wake_.wait_for(lock, std::chrono::duration<double>(std::max(0.0, until - now)));
            }
            continue;
        }
        std::vector<Pending> batch;
        if (due) batch.assign(pending_.begin(), pending_.end());
        const bool checkpoint = checkpointWanted_;
        checkpointWanted_ = false;
        lock.unlock();

        std::string error;
        int rc = SQLITE_OK;
        bool saved = true;
        if (!connection) {
            Problem problem;
            connection =
                Connection::open(path_, Connection::Use::Writer, problem, nullptr, nullptr);
            if (!connection) {
                error = problem.what;
                saved = false;
            }
        }
        if (connection && !batch.empty()) saved = connection->saveAll(batch, error, rc);
        if (connection && checkpoint)
            sqlite3_wal_checkpoint_v2(connection->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                      nullptr, nullptr);

        lock.lock();
        if (batch.empty()) continue;
        if (saved) {
            const std::uint64_t last = batch.back().sequence;
            std::erase_if(pending_, [last](const Pending& p) { return p.sequence <= last; });
            rest = kFirstRetrySeconds;
            nextAttempt = 0;
            if (pending_.empty()) {
                if (failing_.exchange(false)) {
                    writerNotes_.push_back("progress store " + path_ +
                                           " can save again; saved the progress it had kept");
                    hasNotes_ = true;
                }
                drained_.notify_all();
            }
        } else {
            // The game's thread says so itself when its own write fails first.
            if (!failing_.exchange(true)) {
                writerNotes_.push_back("progress store " + path_ + " could not save " +
                                       std::to_string(batch.size()) + " kept write(s) (" + error +
                                       "); trying again later");
                hasNotes_ = true;
            }
            // A busy file is worth the same connection; after other trouble start afresh.
            const int primary = rc & 0xff;
            if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) connection.reset();
            nextAttempt = secondsNow() + rest;
            rest = std::min(rest * 2, kLongestRetrySeconds);
        }
    }
    lock.unlock();
    connection.reset();
}

void SqliteStore::passOnWriterNotes() const {
    if (!hasNotes_) return;
    std::vector<std::string> notes;
    {
        std::lock_guard lock(mutex_);
        notes.swap(writerNotes_);
        hasNotes_ = false;
    }
    for (auto& line : notes) log_->write(line);
}

void SqliteStore::close(double seconds) {
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            stopDeadline_ = secondsNow() + seconds;
        }
        wake_.notify_all();
        writer_.join();
    }
    passOnWriterNotes();
    std::size_t lost = 0;
    {
        std::lock_guard lock(mutex_);
        lost = pending_.size();
        pending_.clear();
    }
    lost += memoryOnlyWrites_;
    memoryOnlyWrites_ = 0;
    if (lost > 0)
        log_->write("progress store " + path_ + ": " + std::to_string(lost) +
                    " write(s) could not be saved before the game closed and are lost");
    if (connection_) {
        connection_->writeStatement.reset();
        connection_->putRecord.reset();
        connection_->dropRecord.reset();
        sqlite3* db = connection_->db.get();
        if (sqlite3_close(db) == SQLITE_OK) {
            connection_->db.release();
        } else {
            log_->write("progress store " + path_ + " did not close cleanly (" +
                        sqlite3_errmsg(db) + ")");
        }
        connection_.reset();
    }
    onDisk_ = false;
    fileWritable_ = false;
}

std::optional<engine::StoredValue> SqliteStore::read(std::string_view key) {
    passOnWriterNotes();
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::nullopt;
}

bool SqliteStore::canSave() const {
    passOnWriterNotes();
    return !memoryFallback_ && !failing_;
}

bool SqliteStore::flush(double seconds) {
    std::unique_lock lock(mutex_);
    if (pending_.empty()) return true;
    wake_.notify_all();
    drained_.wait_for(lock, std::chrono::duration<double>(seconds),
                      [this] { return pending_.empty(); });
    return pending_.empty();
}

std::size_t SqliteStore::unsavedCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size() + memoryOnlyWrites_;
}

bool SqliteStore::write(std::string_view key, const engine::StoredValue& value) {
    return saveGroup({{std::string(key), value}});
}

bool SqliteStore::writeAll(const std::vector<std::pair<std::string, engine::StoredValue>>& values) {
    return values.empty() || saveGroup(values);
}

bool SqliteStore::writeWithRecords(
    const std::vector<std::pair<std::string, engine::StoredValue>>& values,
    const std::vector<engine::RecordChange>& records) {
    return (values.empty() && records.empty()) || saveGroup(values, records);
}

bool SqliteStore::saveGroup(const std::vector<std::pair<std::string, engine::StoredValue>>& values,
                            const std::vector<engine::RecordChange>& records) {
    passOnWriterNotes();
    for (const auto& [key, value] : values) {
        if (auto it = values_.find(key); it != values_.end()) it->second = value;
        else values_.emplace(key, value);
    }
    applyRecords(records);
    std::vector<Pending> group;
    for (const auto& [key, value] : values) group.push_back({key, value});
    for (const engine::RecordChange& r : records)
        group.push_back({r.id, r.text.value_or(std::string()), 0, r.table, !r.text});

    if (isMemoryPath(path_)) return true;
    if (!fileWritable_) {
        if (!memoryFallback_ && !toldClosed_)
            log_->write("progress store " + path_ +
                        " has no database open; keeping writes in memory for this run");
        toldClosed_ = true;
        memoryOnlyWrites_ += group.size();
        return false;
    }
    auto keepAll = [&] {
        for (const Pending& p : group) keep(p);
    };
    {
        std::lock_guard lock(mutex_);
        // Writes land in the order they were made: behind any that are still kept. The store's
        // thread saves everything kept in one transaction, so a group stays whole.
        if (!pending_.empty() || !connection_) {
            keepAll();
            return false;
        }
    }
    // The queue is empty and only this thread adds to it, so nothing can overtake this write.
    std::string error;
    int rc = SQLITE_OK;
    const bool saved = group.size() == 1 && group[0].table.empty()
                           ? connection_->save(group[0].key, group[0].value, error, rc)
                           : connection_->saveAll(group, error, rc);
    if (saved) {
        directWrites_ += group.size();
        if (directWrites_ >= kCheckpointEveryWrites) {
            directWrites_ = 0;
            {
                std::lock_guard lock(mutex_);
                checkpointWanted_ = true;
            }
            wake_.notify_all();
        }
        return true;
    }
    if (!failing_)
        log_->write("progress store could not save \"" + group.front().key + "\"" +
                    (group.size() > 1 ? " and " + std::to_string(group.size() - 1) + " more"
                                      : std::string()) +
                    " (" + error + "); keeping it in memory and trying again later");
    failing_ = true;
    std::lock_guard lock(mutex_);
    keepAll();
    return false;
}

// Called with `mutex_` held.
void SqliteStore::keep(Pending write) {
    // A later write of a key replaces the kept one and moves behind everything kept before it.
    std::erase_if(pending_, [&write](const Pending& p) {
        return p.key == write.key && p.table == write.table;
    });
    write.sequence = nextSequence_++;
    pending_.push_back(std::move(write));
    wake_.notify_all();
}

}  // namespace platform
