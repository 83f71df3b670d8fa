#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/sqlite/Sql.h"
#include "platform/sqlite/StoreConnection.h"
#include "platform/sqlite/StoreFile.h"

namespace platform {

namespace fs = std::filesystem;
using sql::Problem;
using sql::StoreConnection;
using sql::Use;

namespace {

// How long the store's thread rests after a failed attempt, doubling up to the longest.
constexpr double kFirstRetrySeconds = 0.25;
constexpr double kLongestRetrySeconds = 2.0;
// The game's connection never checkpoints (a checkpoint flushes the file to disk, which can
// take several milliseconds); every so many writes the store's thread does it instead.
constexpr std::size_t kCheckpointEveryWrites = 200;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SqliteStore::SqliteStore(Token, engine::Log& log) : log_(&log) {}

SqliteStore::~SqliteStore() { close(); }

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
    auto store = std::make_unique<SqliteStore>(Token{}, log);
    store->path_ = path;
    if (!sql::isMemoryPath(path)) store->openFile(path);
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

    auto useConnection = [&](std::unique_ptr<StoreConnection> connection) {
        connection_ = std::move(connection);
        onDisk_ = true;
        fileWritable_ = true;
        startWriter();
        return true;
    };

    Problem problem;
    const bool existed = sql::present(path);
    if (auto connection =
            StoreConnection::open(path, Use::Game, problem, log_, &values_, &records_))
        return useConnection(std::move(connection));
    values_.clear();
    records_.clear();
    const std::string cause =
        "progress store " + path + " could not be used (" + problem.what + ")";

    if (problem.damaged && existed) {
        std::string note;
        if (!sql::moveAside(path, note)) {
            log_->write(cause + "; " + note + "; " + inMemory);
            memoryFallback_ = true;
            return false;
        }
        Problem fresh;
        if (auto connection =
                StoreConnection::open(path, Use::Game, fresh, log_, &values_, &records_)) {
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
    const bool logBeside = sql::present(path + "-wal") && fs::file_size(path + "-wal", sizeEc) > 0;
    if (StoreConnection::open(path, Use::ReadOnly, readProblem, log_, &values_, &records_) ||
        (!logBeside &&
         (values_.clear(), records_.clear(),
          StoreConnection::open(path, Use::Unchanging, readProblem, log_, &values_, &records_)))) {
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
    std::unique_ptr<StoreConnection> connection;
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
            connection = StoreConnection::open(path_, Use::Writer, problem, nullptr, nullptr);
            if (!connection) {
                error = problem.what;
                saved = false;
            }
        }
        if (connection && !batch.empty()) saved = connection->saveAll(batch, error, rc);
        if (connection && checkpoint) connection->checkpoint();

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
        if (std::string error; !connection_->close(error))
            log_->write("progress store " + path_ + " did not close cleanly (" + error + ")");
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

    if (sql::isMemoryPath(path_)) return true;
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
