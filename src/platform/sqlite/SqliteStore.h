#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/PendingWrite.h"

namespace platform {

namespace sql {
class StoreConnection;
}

// The player's saved progress in one SQLite file: one row per key, WAL mode. Every value is
// read into memory when the store opens, so a read never touches the disk. A write is
// committed before it returns when the file takes it within a few milliseconds; a write the
// file cannot take yet (another program holds it, the disk is full) is kept, in order, and
// saved by a thread of the store's own as soon as the file takes it again, so the game never
// waits on the disk. Only a file shown to be damaged is moved aside; any other trouble leaves
// the file exactly as it is. The store's methods are for one thread, the game's.
// docs/store.md has the details.
class SqliteStore final : public engine::ProgressStore {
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
    bool write(std::string_view key, const engine::StoredValue& value) override;
    bool writeAll(const std::vector<std::pair<std::string, engine::StoredValue>>& values) override;
    bool writeWithRecords(const std::vector<std::pair<std::string, engine::StoredValue>>& values,
                          const std::vector<engine::RecordChange>& records) override;
    bool canSave() const override;

    // Saves what is kept, waiting at most `seconds`, then closes the file, checkpointing its
    // WAL. What still could not be saved is counted in the log. Later writes are kept in
    // memory only. Calling it again does nothing.
    void close(double seconds = kCloseWaitSeconds);

    // Waits at most `seconds` for every kept write to be saved; true when none is left.
    bool flush(double seconds);
    // Writes kept in memory that the file has not taken yet.
    std::size_t unsavedCount() const;

    // False when the store runs in memory (":memory:", a fallback) or has been closed.
    bool isOnDisk() const { return onDisk_; }
    // Later log lines (a failed write) go here: the world's log, once it exists.
    void setLog(engine::Log& log) { log_ = &log; }

    // How long the game's thread may wait for the file's lock before it leaves a write to the
    // store's own thread.
    static constexpr int kGameWaitMs = 5;
    static constexpr double kCloseWaitSeconds = 1.5;

private:
    using Pending = sql::PendingWrite;

    bool openFile(const std::string& path);
    bool saveGroup(const std::vector<std::pair<std::string, engine::StoredValue>>& values,
                   const std::vector<engine::RecordChange>& records = {});
    void keep(Pending write);
    void startWriter();
    void writerLoop();
    void passOnWriterNotes() const;

    engine::Log* log_;
    std::string path_;
    std::map<std::string, engine::StoredValue, std::less<>> values_;
    // The game's own connection; empty when the file cannot be written by it.
    std::unique_ptr<sql::StoreConnection> connection_;
    bool onDisk_ = false;
    bool toldClosed_ = false;
    // Set when progress cannot reach the file at all this run.
    bool memoryFallback_ = false;
    // Whether the store's thread may write the file (false when it could not even be read:
    // writing a fresh start over progress that was never read would lose it).
    bool fileWritable_ = false;
    std::size_t directWrites_ = 0;
    std::size_t memoryOnlyWrites_ = 0;
    std::uint64_t nextSequence_ = 0;

    // Shared with the store's thread, under `mutex_`.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Pending> pending_;
    bool stopping_ = false;
    bool checkpointWanted_ = false;
    double stopDeadline_ = 0;
    mutable std::vector<std::string> writerNotes_;
    mutable std::atomic<bool> hasNotes_ = false;
    std::atomic<bool> failing_ = false;
    std::thread writer_;
};

}  // namespace platform
