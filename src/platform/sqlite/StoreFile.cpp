#include "platform/sqlite/StoreFile.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/sqlite/Sql.h"

namespace platform::sql {

namespace fs = std::filesystem;

namespace {

// Files SQLite keeps beside the database; a stale one must never meet a fresh database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string brokenName(const std::string& path) {
    const std::string base = path + ".broken-" + timestamp();
    std::string name = base;
    for (int n = 2; n < 1000 && (present(name) || present(name + "-wal")); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

bool isMemoryPath(const std::string& path) { return path.empty() || path == ":memory:"; }

std::string sqliteName(const std::string& path) {
    return path.starts_with("file:") ? "./" + path : path;
}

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

}  // namespace platform::sql
