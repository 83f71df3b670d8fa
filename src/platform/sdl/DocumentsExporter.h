#pragma once

#include <string>

#include "engine/Exporter.h"
#include "engine/Log.h"

namespace platform {

// Files for a grown-up, written into one folder on the desktop: the folder named with
// `--export-dir`, or else the user's documents folder. The folder is made when it is missing.
// A file is written beside its final name and then renamed over it, so a file of that name
// is either the old one or the whole new one. Files saved together are all written beside
// their names before any is renamed, so a full disk leaves every one as it was. The file
// beside the name is made new, never opened through a link planted there.
class DocumentsExporter final : public engine::Exporter {
public:
    DocumentsExporter(std::string folder, engine::Log& log)
        : folder_(std::move(folder)), log_(&log) {}

    std::optional<std::string> save(std::string_view fileName, std::string_view contents) override;
    std::optional<std::vector<std::string>> saveAll(
        const std::vector<std::pair<std::string, std::string>>& files) override;
    void setLog(engine::Log& log) { log_ = &log; }
    const std::string& folder() const { return folder_; }

    // $XDG_DOCUMENTS_DIR, or the documents folder the desktop's user-dirs.dirs names, or
    // ~/Documents; empty when there is no home folder to start from.
    static std::string documentsFolder();

private:
    std::string folder_;
    engine::Log* log_;
};

}  // namespace platform
