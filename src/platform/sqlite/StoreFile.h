#pragma once

#include <string>

// The progress store's file on disk: its name for SQLite, and moving a damaged one aside.
namespace platform::sql {

// ":memory:" or empty: a store that lives in memory only.
bool isMemoryPath(const std::string& path);
// This SQLite accepts URI file names, so a relative "file:..." name would be read as one.
std::string sqliteName(const std::string& path);
// A URI that opens the file as one that nobody changes: SQLite then reads the main file alone,
// with no locks and no files beside it.
std::string unchangingUri(const std::string& path);
// Whether anything, even a dangling link, is at `path`.
bool present(const std::string& path);
// Moves `path` and its companion files aside, or removes them where they cannot be moved.
// True when nothing of the old store is left at `path`; `note` says where it went.
bool moveAside(const std::string& path, std::string& note);

}  // namespace platform::sql
