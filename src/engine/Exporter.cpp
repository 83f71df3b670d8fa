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

std::optional<std::string> MemoryExporter::save(std::string_view fileName,
                                                std::string_view contents) {
    if (failSaves || !isPlainFileName(fileName)) return std::nullopt;
    files.insert_or_assign(std::string(fileName), std::string(contents));
    return "memory/" + std::string(fileName);
}

}  // namespace engine
