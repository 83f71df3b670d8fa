#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/PendingWrite.h"
#include "platform/sqlite/RecordTable.h"
#include "platform/sqlite/Sql.h"

namespace platform::sql {

using Values = std::map<std::string, engine::StoredValue, std::less<>>;

// One connection to the progress store's file: the keys' rows, one row per key with its kind,
// and the records beside them.
class StoreConnection final {
public:
    // Opens the file, checks it, and for every use but the writer's reads all its rows into
    // `values`.
    static std::unique_ptr<StoreConnection> open(const std::string& path, Use use, Problem& problem,
                                                 engine::Log* log, Values* values,
                                                 RecordTables* records = nullptr);
    bool save(std::string_view key, const engine::StoredValue& value, std::string& error, int& rc);
    // Saves the writes in one transaction: all of them, or none.
    bool saveAll(const std::vector<PendingWrite>& batch, std::string& error, int& rc);
    // Copies what the write-ahead log holds into the main file, without waiting for readers.
    void checkpoint();
    // Closes the file; false, with SQLite's message in `error`, when it did not close cleanly
    // (the handle is then closed as soon as SQLite can).
    bool close(std::string& error);

private:
    // The statements are declared after the handle so that they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement writeStatement_;
    RecordTable records_;
};

}  // namespace platform::sql
