/*
 * Opens one SQLite connection for the use it is given, and saves progress values and records
 * through prepared statements. Opening goes from checks to changes: integrity, write access and
 * the progress table's shape come before the journal mode, table creation and statements, and
 * loading comes last. When opening fails the caller gets null and the reason in `problem`. A group
 * is saved in one transaction, each row going to the progress table or the record table by whether
 * it names a table.
 */
#include "platform/sqlite/StoreConnection.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/sqlite/SqliteStore.h"
#include "platform/sqlite/StoreFile.h"

namespace platform::sql {

namespace {

// Opening may wait a little for another copy of the game that is writing at that moment.
constexpr int kOpenWaitMs = 250;
// The store's own thread may wait longer: nobody waits for it.
constexpr int kWriterWaitMs = 1000;
constexpr int kSchemaVersion = 1;

// These numbers are stored in every row, so changing one would make existing files read wrongly.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// `value` has no declared type, so SQLite converts nothing and gives back an integer, a float or a
// text as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kReadAllSql = "SELECT key, kind, value FROM progress";
constexpr const char* kWriteSql =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// tableFits compares types exactly, so the untyped `value` column is described by an empty string.
constexpr Columns kProgressColumns = {
    {{"key", "TEXT", true, 1}, {"kind", "INTEGER", true, 0}, {"value", "", false, 0}}};

// The caller must have checked `kind` first: whatever is neither int nor float is read as text
// here.
engine::StoredValue valueOf(sqlite3_stmt* statement, int kind, int column) {
    if (kind == kKindInt) {
        const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
        // A stored number beyond 32 bits is held at the nearest limit: 3000000000 becomes
        // 2147483647 instead of wrapping round.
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

}  // namespace

// A null `values` or `records` skips that load, which is how the store's thread opens its
// connection.
std::unique_ptr<StoreConnection> StoreConnection::open(const std::string& path, Use use,
                                                       Problem& problem, engine::Log* log,
                                                       Values* values, RecordTables* records) {
    auto connection = std::make_unique<StoreConnection>();
    sqlite3* raw = nullptr;
    const bool reading = use == Use::ReadOnly || use == Use::Unchanging;
    int flags = reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = sqliteName(path);
    if (use == Use::Unchanging) {
        flags |= SQLITE_OPEN_URI;
        name = unchangingUri(path);
    }
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // SQLite may hand back a handle even when opening fails, and it must still be closed, so db_
    // takes it before the result is looked at.
    connection->db_.reset(raw);
    if (rc != SQLITE_OK) {
        failed(problem, raw, rc);
        return nullptr;
    }
    sqlite3* db = raw;
    // Errors now carry extended codes, so code that compares them must mask with 0xff first.
    sqlite3_extended_result_codes(db, 1);
    // Set before the first query, so the steps below wait for a lock instead of failing at once.
    sqlite3_busy_timeout(db, use == Use::Writer ? kWriterWaitMs : kOpenWaitMs);

    // integrity_check goes through the whole database, a cost the store's thread does not pay each
    // time it connects again.
    if (use != Use::Writer) {
        // The check comes first, so nothing is written into a file that turns out to be broken.
        std::string check;
        if (!runFirst(db, "PRAGMA integrity_check", problem, check)) return nullptr;
        if (check != "ok") {
            damagedBecause(problem, "it failed its integrity check: " + check);
            return nullptr;
        }
    }
    // SQLite can open a file read-only although write access was asked for, and still report
    // success. This is caught before the first change and is not marked as damage, so the file
    // stays where it is.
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
        // In WAL mode NORMAL leaves syncing to the checkpoints, so a commit need not wait for the
        // disk. A power cut may undo the latest commits but leaves the database consistent.
        if (!run(db, "PRAGMA synchronous=NORMAL", problem)) return nullptr;
        if (!run(db, "PRAGMA wal_autocheckpoint=0", problem)) return nullptr;
        if (!hadTable && !run(db, kCreateTable, problem)) return nullptr;
        std::string versionText;
        if (!runFirst(db, "PRAGMA user_version", problem, versionText)) return nullptr;
        int version = 0;
        std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
        // A database whose version was never set reports 0, and only then is it stamped. A
        // different version is left as found.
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
        connection->writeStatement_.reset(write);
        if (prc != SQLITE_OK) {
            failed(problem, db, prc);
            problem = {"its progress table is unusable: " + problem.what, true};
            return nullptr;
        }
        connection->records_.open(db, path, use, log);
    }

    // A reading connection cannot create the table, so without one there is nothing to load, and
    // that still counts as success.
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
                // The skipped row stays in the file and is replaced only if its key is written
                // again.
                ++unknown;
                continue;
            }
            (*values)[std::string(key ? key : "", static_cast<std::size_t>(size))] =
                valueOf(readRaw, kind, 2);
        }
        if (qrc != SQLITE_DONE) {
            failed(problem, db, qrc);
            // Values read before the error are dropped, so part of the progress is never taken for
            // the whole.
            values->clear();
            return nullptr;
        }
        if (unknown > 0 && log)
            log->write("progress store " + path + " has " + std::to_string(unknown) +
                       " row(s) of an unknown kind; reading them as absent");
    }
    if (records) connection->records_.read(db, path, use, log, *records);
    // From now on the game's thread waits only a moment for the file.
    if (use == Use::Game) sqlite3_busy_timeout(db, SqliteStore::kGameWaitMs);
    return connection;
}

// Outside a transaction SQLite commits this one row by itself; inside saveAll it becomes final
// with COMMIT. The statement is prepared only for connections opened for writing, so a reading one
// must not call this.
bool StoreConnection::save(std::string_view key, const engine::StoredValue& value,
                           std::string& error, int& rc) {
    sqlite3_stmt* statement = writeStatement_.get();
    bindKey(statement, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int64(statement, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kKindFloat);
        // Widening to double is exact, so the float that is loaded later equals the one saved.
        sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, 2, kKindString);
        sqlite3_bind_text64(statement, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
    // Reset also after a failure, since the statement must be reset before it can be bound again.
    // Clearing then drops the pointers into the caller's key and text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool StoreConnection::saveAll(const std::vector<PendingWrite>& batch, std::string& error, int& rc) {
    sqlite3* handle = db_.get();
    // IMMEDIATE takes the write lock at the start, so a busy file is found before any row has been
    // changed.
    rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(handle);
        return false;
    }
    for (const PendingWrite& p : batch) {
        if (!(p.table.empty() ? save(p.key, p.value, error, rc)
                              : records_.save(handle, p, error, rc))) {
            // The rollback's own result is ignored, so `error` and `rc` still describe the row
            // that failed.
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    rc = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(handle);
        // A COMMIT that fails because the file is busy leaves the transaction open, and the next
        // BEGIN on this connection would then fail.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

void StoreConnection::checkpoint() {
    // PASSIVE copies what it can without waiting for readers or writers. What is left over can go
    // with a later checkpoint, so the result is not looked at.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// The statements go first, because sqlite3_close refuses a connection that still has one. After
// success release() keeps db_ from closing the handle a second time; after a failure db_ still
// owns it.
bool StoreConnection::close(std::string& error) {
    writeStatement_.reset();
    records_.reset();
    sqlite3* db = db_.get();
    if (sqlite3_close(db) == SQLITE_OK) {
        db_.release();
        return true;
    }
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace platform::sql
