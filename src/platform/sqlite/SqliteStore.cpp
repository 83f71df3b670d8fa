#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 3000;
constexpr int kSchemaVersion = 1;

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kReadSql = "SELECT kind, value FROM progress WHERE key = ?1";
constexpr const char* kWriteSql =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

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
    // False when the trouble is not the file's (another process holds it, memory ran out):
    // such a file is left where it is.
    bool fileAtFault = true;
};

bool isMemoryPath(const std::string& path) { return path.empty() || path == ":memory:"; }

// This SQLite accepts URI file names, so a relative "file:..." name would be read as one.
std::string sqliteName(const std::string& path) {
    return path.starts_with("file:") ? "./" + path : path;
}

bool failed(Problem& problem, sqlite3* db, int rc) {
    problem.what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    problem.fileAtFault = primary != SQLITE_BUSY && primary != SQLITE_LOCKED &&
                          primary != SQLITE_NOMEM && primary != SQLITE_INTERRUPT;
    return false;
}

// Runs one statement to its end; `first` receives the first column of its first row.
bool run(sqlite3* db, const char* sql, Problem& problem, std::string* first = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return failed(problem, db, rc);
    bool firstRow = true;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (first && firstRow) {
            const auto* text = sqlite3_column_text(raw, 0);
            *first = text ? reinterpret_cast<const char*>(text) : "";
        }
        firstRow = false;
    }
    if (rc != SQLITE_DONE) return failed(problem, db, rc);
    return true;
}

Statement prepare(sqlite3* db, const char* sql, Problem& problem) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) {
        failed(problem, db, rc);
        problem.what = "its progress table is unusable: " + problem.what;
        return nullptr;
    }
    return statement;
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // A null pointer would bind SQL NULL, and an empty key is still a key.
    const char* data = key.data() ? key.data() : "";
    sqlite3_bind_text64(statement, 1, data, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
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
    // Statements are declared after the handle so that they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDb> db;
    Statement readStatement;
    Statement writeStatement;

    static std::unique_ptr<Connection> open(const std::string& path, Problem& problem,
                                            engine::Log& log);
    static std::unique_ptr<Connection> openFile(const std::string& path, engine::Log& log);
    bool prepareStatements(Problem& problem);
};

std::unique_ptr<SqliteStore::Connection> SqliteStore::Connection::open(const std::string& path,
                                                                       Problem& problem,
                                                                       engine::Log& log) {
    auto connection = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(sqliteName(path).c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->db.reset(raw);
    if (rc != SQLITE_OK) {
        failed(problem, raw, rc);
        return nullptr;
    }
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The check comes first, so nothing is written into a file that turns out to be broken.
    std::string check;
    if (!run(db, "PRAGMA integrity_check", problem, &check)) return nullptr;
    if (check != "ok") {
        problem = {"it failed its integrity check: " + check, true};
        return nullptr;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = {"it is read-only", true};
        return nullptr;
    }
    // An existing progress table must fit the statements before anything is written to it.
    std::string tables;
    if (!run(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'progress'",
             problem, &tables))
        return nullptr;
    const bool hadTable = tables != "0";
    if (hadTable && !connection->prepareStatements(problem)) return nullptr;

    if (!isMemoryPath(path)) {
        std::string mode;
        if (!run(db, "PRAGMA journal_mode=WAL", problem, &mode)) return nullptr;
        if (mode != "wal")
            log.write("progress store " + path + " could not switch to WAL (journal mode is " +
                      mode + "); going on without it");
    }
    if (!run(db, "PRAGMA synchronous=NORMAL", problem)) return nullptr;
    if (!hadTable && !run(db, kCreateTable, problem)) return nullptr;

    std::string versionText;
    if (!run(db, "PRAGMA user_version", problem, &versionText)) return nullptr;
    int version = 0;
    std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    if (version == 0) {
        if (!run(db, "PRAGMA user_version=1", problem)) return nullptr;
    } else if (version != kSchemaVersion) {
        log.write("progress store " + path + " has schema version " + std::to_string(version) +
                  ", this game knows version " + std::to_string(kSchemaVersion) +
                  "; using it as long as its progress table fits");
    }

    if (!hadTable && !connection->prepareStatements(problem)) return nullptr;
    return connection;
}

bool SqliteStore::Connection::prepareStatements(Problem& problem) {
    readStatement = prepare(db.get(), kReadSql, problem);
    if (readStatement) writeStatement = prepare(db.get(), kWriteSql, problem);
    return readStatement && writeStatement;
}

std::unique_ptr<SqliteStore::Connection> SqliteStore::Connection::openFile(const std::string& path,
                                                                           engine::Log& log) {
    const std::string inMemory = "keeping progress in memory for this run";
    const fs::path file(path);
    std::error_code ec;
    // A failure here shows up as a failure to open, which is reported below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        log.write("progress store " + path + " is not a regular file; left it as it is; " +
                  inMemory);
        return nullptr;
    }

    Problem problem;
    if (auto connection = open(path, problem, log)) return connection;
    const std::string cause =
        "progress store " + path + " could not be used (" + problem.what + ")";
    if (!problem.fileAtFault) {
        log.write(cause + "; left it as it is; " + inMemory);
        return nullptr;
    }
    if (!present(path)) {
        log.write(cause + "; " + inMemory);
        return nullptr;
    }
    std::string note;
    if (!moveAside(path, note)) {
        log.write(cause + "; " + note + "; " + inMemory);
        return nullptr;
    }
    Problem fresh;
    if (auto connection = open(path, fresh, log)) {
        log.write(cause + "; " + note + "; starting a fresh store");
        return connection;
    }
    log.write(cause + "; " + note + "; a fresh store could not be started either (" + fresh.what +
              "); " + inMemory);
    return nullptr;
}

SqliteStore::SqliteStore(Token, engine::Log& log) : log_(&log) {}

SqliteStore::~SqliteStore() { close(); }

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
    auto store = std::make_unique<SqliteStore>(Token{}, log);
    store->path_ = path;
    if (!isMemoryPath(path)) {
        store->connection_ = Connection::openFile(path, log);
        store->onDisk_ = store->connection_ != nullptr;
    }
    if (!store->connection_) {
        Problem problem;
        store->connection_ = Connection::open(":memory:", problem, log);
        if (!store->connection_)
            log.write("in-memory progress store could not start (" + problem.what +
                      "); keeping progress in a plain map");
    }
    return store;
}

void SqliteStore::close() {
    if (!connection_) return;
    connection_->readStatement.reset();
    connection_->writeStatement.reset();
    sqlite3* db = connection_->db.get();
    if (sqlite3_close(db) == SQLITE_OK) {
        connection_->db.release();
    } else {
        log_->write("progress store " + path_ + " did not close cleanly (" + sqlite3_errmsg(db) +
                    ")");
    }
    connection_.reset();
    onDisk_ = false;
}

std::optional<engine::StoredValue> SqliteStore::read(std::string_view key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    if (!connection_) return std::nullopt;

    sqlite3_stmt* statement = connection_->readStatement.get();
    bindKey(statement, key);
    std::optional<engine::StoredValue> value;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const int kind = sqlite3_column_int(statement, 0);
        if (kind == kKindInt) {
            const sqlite3_int64 stored = sqlite3_column_int64(statement, 1);
            value = static_cast<std::int32_t>(
                std::clamp<sqlite3_int64>(stored, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()));
        } else if (kind == kKindFloat) {
            // SQLite stores a NaN as NULL.
            value = sqlite3_column_type(statement, 1) == SQLITE_NULL
                        ? std::numeric_limits<float>::quiet_NaN()
                        : static_cast<float>(sqlite3_column_double(statement, 1));
        } else if (kind == kKindString) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            const int size = sqlite3_column_bytes(statement, 1);
            value = text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
        } else {
            log_->write("progress store key \"" + std::string(key) + "\" has unknown kind " +
                        std::to_string(kind) + "; reading it as absent");
        }
    } else if (rc != SQLITE_DONE) {
        log_->write("progress store could not read \"" + std::string(key) + "\" (" +
                    sqlite3_errmsg(connection_->db.get()) + ")");
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

void SqliteStore::write(std::string_view key, const engine::StoredValue& value) {
    if (!connection_) {
        if (!toldClosed_)
            log_->write("progress store " + path_ +
                        " has no database open; keeping writes in memory for this run");
        toldClosed_ = true;
        remember(key, value);
        return;
    }
    std::string error;
    if (!save(key, value, error)) {
        log_->write("progress store could not save \"" + std::string(key) + "\" (" + error +
                    "); keeping it in memory for this run");
        remember(key, value);
        return;
    }
    if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    if (!unsaved_.empty()) retryUnsaved();
}

bool SqliteStore::save(std::string_view key, const engine::StoredValue& value, std::string& error) {
    sqlite3_stmt* statement = connection_->writeStatement.get();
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
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(connection_->db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqliteStore::remember(std::string_view key, const engine::StoredValue& value) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) it->second = value;
    else unsaved_.emplace(std::string(key), value);
}

void SqliteStore::retryUnsaved() {
    const std::size_t waiting = unsaved_.size();
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        std::string error;
        if (!save(it->first, it->second, error)) return;
        it = unsaved_.erase(it);
    }
    log_->write("progress store saved " + std::to_string(waiting) +
                " earlier write(s) it had kept in memory");
}

}  // namespace platform
