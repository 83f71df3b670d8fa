#include "platform/sdl/DocumentsExporter.h"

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
    if (folder_.empty() || !engine::isPlainFileName(fileName)) return std::nullopt;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path target = fs::path(folder_) / std::string(fileName);
    const fs::path partial = fs::path(folder_) / ("." + std::string(fileName) + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) {
            log_->write("could not write " + partial.string());
            out.close();
            fs::remove(partial, ec);
            return std::nullopt;
        }
    }
    fs::rename(partial, target, ec);
    if (ec) {
        log_->write("could not save " + target.string() + ": " + ec.message());
        fs::remove(partial, ec);
        return std::nullopt;
    }
    return target.string();
}

}  // namespace platform
