#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files the game hands to a grown-up (a child's days as a spreadsheet): written into the
// folder kept for the grown-up's own documents, never anywhere a name could point to.
class Exporter {
public:
    virtual ~Exporter() = default;
    // Writes `contents` as the file `fileName` (a plain name: letters, digits, '-', '_' and
    // '.', not starting with '.') in that folder, replacing a file of that name as one step.
    // The whole path it went to, or nothing when it could not be saved.
    virtual std::optional<std::string> save(std::string_view fileName,
                                            std::string_view contents) = 0;
};

// True for a name an exporter writes: nothing that could climb out of its folder.
bool isPlainFileName(std::string_view fileName);

// Keeps the files in memory: tests, the driver and hosts without a documents folder.
class MemoryExporter final : public Exporter {
public:
    std::optional<std::string> save(std::string_view fileName, std::string_view contents) override;

    // When set, every save fails, as a full disk would.
    bool failSaves = false;
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
