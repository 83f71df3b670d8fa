#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "game/services/Profiles.h"
#include "platform/sqlite/SqliteStore.h"

namespace platform {

// The rate prompt's own store sits beside a progress file and is named after it, so that
// two progress files in one folder (two children's) never share one. The game once used
// one fixed name for it; beside the game's own progress file, that file becomes the new one.
std::string ratePromptPath(const std::string& progressPath);

// The children of this device and their progress stores, beside the first child's store:
// `progress.db` is the first child's, `progress.child2.db` to `progress.child6.db` the
// others', and `progress.children.db` lists them (monster, colour, name). A list that is
// missing or damaged is rebuilt from the store files found, so a child's progress is
// never lost with it. ":memory:" keeps every store and the list in memory. Stores stay
// open until `close`, so that a child chosen again finds what they left.
class ProfileShelf final : public game::Profiles {
public:
    ProfileShelf(std::string firstStorePath, engine::Log& log);
    ~ProfileShelf() override;
    ProfileShelf(const ProfileShelf&) = delete;
    ProfileShelf& operator=(const ProfileShelf&) = delete;

    std::vector<game::ChildProfile> children() const override;
    int current() const override { return current_; }
    std::optional<int> add() override;
    bool setName(int slot, const std::string& name) override;
    bool forget(int slot,
                const std::vector<std::pair<std::string, engine::StoredValue>>& kept) override;
    bool choose(int slot) override;
    engine::ProgressStore* chosenStore() override {
        return stores_[static_cast<std::size_t>(current_)].get();
    }
    // Opens the child's stores when they are not open yet.
    engine::ProgressStore* storeOf(int slot) override;

    // Always the rate prompt's store beside the chosen child's progress.
    engine::ProgressStore& ratePromptStore() { return rate_; }

    void setLog(engine::Log& log);
    // Closes every store that is open, the list last.
    void close();

    // Where the store of the child in `slot` lives, and where the list lives.
    static std::string storePath(const std::string& firstStorePath, int slot);
    static std::string listPath(const std::string& firstStorePath);

private:
    // Passes every call on to the store that `target` points to: the rate prompt keeps its
    // store for good, and reads and writes only keys.
    class Forward final : public engine::ProgressStore {
    public:
        std::optional<engine::StoredValue> read(std::string_view key) override;
        bool write(std::string_view key, const engine::StoredValue& value) override;
        bool writeAll(
            const std::vector<std::pair<std::string, engine::StoredValue>>& values) override;
        bool canSave() const override;
        engine::ProgressStore* target = nullptr;
    };

    bool inMemory() const;
    bool has(int slot) const;
    void openStores(int slot);
    void remember(const game::ChildProfile& child);

    std::string first_;
    engine::Log* log_;
    std::unique_ptr<SqliteStore> list_;
    std::array<std::unique_ptr<SqliteStore>, kMaxChildren + 1> stores_;
    std::array<std::unique_ptr<SqliteStore>, kMaxChildren + 1> rateStores_;
    std::array<std::optional<game::ChildProfile>, kMaxChildren + 1> children_;
    int current_ = 1;
    Forward rate_;
};

}  // namespace platform
