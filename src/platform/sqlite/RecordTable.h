#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/PendingWrite.h"
#include "platform/sqlite/Sql.h"

namespace platform::sql {

using RecordTables = std::map<std::string, engine::RecordRows, std::less<>>;

// The tables of records beside the keys, all in one table of the file: one row per table and
// id. A connection's statements for it are empty when the records cannot be written: then they
// are kept in memory only, and the keys are saved as ever.
class RecordTable final {
public:
    // Makes the records table when there is none, and sets an unusable one aside inside the
    // file, so that the keys' progress is never lost with it.
    void open(sqlite3* handle, const std::string& path, Use use, engine::Log* log);
    void read(sqlite3* handle, const std::string& path, Use use, engine::Log* log,
              RecordTables& records);
    bool save(sqlite3* handle, const PendingWrite& record, std::string& error, int& rc);
    // Finalizes the statements, as the file must before it closes.
    void reset();

private:
    Statement put_;
    Statement drop_;
};

}  // namespace platform::sql
