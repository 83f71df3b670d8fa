#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/ProgressStore.h"

namespace platform {

// The player's saved progress in one SQLite file: one row per key, WAL mode, every write its
// own transaction, committed before write() returns. Opening never fails: a file that cannot be
// used is moved aside and a fresh store started; if even that fails the store runs in memory.
// One thread only. docs/store.md has the details.
class SqliteStore final : public engine::ProgressStore {
    struct Connection;
    struct Token {
        explicit Token() = default;
    };

public:
    // `path` may be ":memory:" (or empty) for a store that lives in memory only. `log` must
    // outlive the store.
    static std::unique_ptr<SqliteStore> open(const std::string& path, engine::Log& log);

    SqliteStore(Token, engine::Log& log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<engine::StoredValue> read(std::string_view key) override;
    void write(std::string_view key, const engine::StoredValue& value) override;

    // Closes the file, checkpointing its WAL. Later writes are kept in memory only.
    // Calling it again does nothing.
    void close();

    // False when the store runs in memory (":memory:", a fallback) or has been closed.
    bool isOnDisk() const { return onDisk_; }
    // Later log lines (a failed write) go here: the world's log, once it exists.
    void setLog(engine::Log& log) { log_ = &log; }

private:
    bool save(std::string_view key, const engine::StoredValue& value, std::string& error);
    void remember(std::string_view key, const engine::StoredValue& value);
    void retryUnsaved();

    engine::Log* log_;
    std::string path_;
    std::unique_ptr<Connection> connection_;
    bool onDisk_ = false;
    bool toldClosed_ = false;
    // Writes the file refused (disk full, I/O error): the running game still reads them back.
    std::map<std::string, engine::StoredValue, std::less<>> unsaved_;
};

}  // namespace platform
