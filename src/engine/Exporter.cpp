#include "engine/Exporter.h"

namespace engine {

bool isPlainFileName(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > 120 || fileName.front() == '.') return false;
    for (char c : fileName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::optional<std::vector<std::string>> Exporter::saveAll(
    const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> saved;
    for (const auto& [name, contents] : files) {
        std::optional<std::string> path = save(name, contents);
        if (!path) return std::nullopt;
        saved.push_back(std::move(*path));
    }
    return saved;
}

std::optional<std::string> MemoryExporter::save(std::string_view fileName,
                                                std::string_view contents) {
    const bool failing = failSaves || (!failNamesEnding.empty() &&
                                       fileName.ends_with(std::string_view(failNamesEnding)));
    if (failing || !isPlainFileName(fileName)) return std::nullopt;
    files.insert_or_assign(std::string(fileName), std::string(contents));
    return "memory/" + std::string(fileName);
}

std::optional<std::vector<std::string>> MemoryExporter::saveAll(
    const std::vector<std::pair<std::string, std::string>>& toSave) {
    // Saved on a copy, which becomes the files only once every one is saved.
    MemoryExporter trial = *this;
    std::optional<std::vector<std::string>> saved = trial.Exporter::saveAll(toSave);
    if (saved) files = std::move(trial.files);
    return saved;
}

}  // namespace engine
