/*
 * Saves a file as a browser download, giving no value when the name is not a plain file name or
 * the page reports failure.
 */
#include "platform/web/WebExporter.h"

#include "platform/web/Imports.h"

namespace platform::web {

std::optional<std::string> WebExporter::save(std::string_view fileName, std::string_view contents) {
    if (!engine::isPlainFileName(fileName)) return std::nullopt;
    if (!sumstarsDownload(fileName.data(), static_cast<std::int32_t>(fileName.size()),
                          contents.data(), static_cast<std::int32_t>(contents.size())))
        return std::nullopt;
    return "Downloads/" + std::string(fileName);
}

}  // namespace platform::web
