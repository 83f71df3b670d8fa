#include "platform/sdl/DocumentsExporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The documents folder in the desktop's user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string fromUserDirs(const std::string& home) {
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

std::string DocumentsExporter::documentsFolder() {
    const std::string named = environment("XDG_DOCUMENTS_DIR");
    if (!named.empty() && named.front() == '/') return named;
    const std::string home = environment("HOME");
    if (home.empty() || home.front() != '/') return {};
    const std::string listed = fromUserDirs(home);
    return listed.empty() ? home + "/Documents" : listed;
}

std::optional<std::string> DocumentsExporter::save(std::string_view fileName,
                                                   std::string_view contents) {
    const std::optional<std::vector<std::string>> saved =
        saveAll({{std::string(fileName), std::string(contents)}});
    if (!saved) return std::nullopt;
    return saved->front();
}

namespace {

// Writes `contents` as a new file at `path`. Whatever stood there is taken away first, a
// link only unlinked; the file is then made afresh (O_EXCL), never through a link (O_NOFOLLOW)
// that someone planted in the meantime.
bool writeNew(const fs::path& path, std::string_view contents) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace

std::optional<std::vector<std::string>> DocumentsExporter::saveAll(
    const std::vector<std::pair<std::string, std::string>>& files) {
    if (folder_.empty()) return std::nullopt;
    for (const auto& file : files)
        if (!engine::isPlainFileName(file.first)) return std::nullopt;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::vector<fs::path> partials;
    auto removePartials = [&] {
        for (const fs::path& p : partials) fs::remove(p, ec);
    };
    for (const auto& [name, contents] : files) {
        partials.push_back(fs::path(folder_) / ("." + name + ".partial"));
        if (!writeNew(partials.back(), contents)) {
            log_->write("could not write " + partials.back().string());
            removePartials();
            return std::nullopt;
        }
    }
    std::vector<std::string> saved;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const fs::path target = fs::path(folder_) / files[k].first;
        fs::rename(partials[k], target, ec);
        if (ec) {
            log_->write("could not save " + target.string() + ": " + ec.message());
            removePartials();
            return std::nullopt;
        }
        saved.push_back(target.string());
    }
    return saved;
}

}  // namespace platform
