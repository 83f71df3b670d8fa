#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Files a game hands to its user to keep (a spreadsheet of results): written into the
// folder kept for the user's own documents, never anywhere a name could point to.
class Exporter {
public:
    virtual ~Exporter() = default;
    // Writes `contents` as the file `fileName` (a plain name: letters, digits, '-', '_' and
    // '.', not starting with '.') in that folder, replacing a file of that name as one step.
    // The whole path it went to, or nothing when it could not be saved.
    virtual std::optional<std::string> save(std::string_view fileName,
                                            std::string_view contents) = 0;
    // Writes files that belong together (`files`: each name and its contents) so that
    // either every one is saved or, where one cannot be, none of them is: no file of
    // these names changes. The whole paths in the order given, or nothing. An exporter
    // that cannot take a file back (a browser's download) saves them one by one and stops
    // at the first it cannot save.
    virtual std::optional<std::vector<std::string>> saveAll(
        const std::vector<std::pair<std::string, std::string>>& files);
};

// True for a name an exporter writes: nothing that could climb out of its folder.
bool isPlainFileName(std::string_view fileName);

// Keeps the files in memory: tests, the driver and hosts without a documents folder.
class MemoryExporter final : public Exporter {
public:
    std::optional<std::string> save(std::string_view fileName, std::string_view contents) override;
    std::optional<std::vector<std::string>> saveAll(
        const std::vector<std::pair<std::string, std::string>>& files) override;

    // When set, every save fails, as a full disk would.
    bool failSaves = false;
    // When set, a save of a file whose name ends so fails, as a full disk would part way.
    std::string failNamesEnding;
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
