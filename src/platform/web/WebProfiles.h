#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/services/Profiles.h"
#include "platform/web/WebStore.h"

namespace platform::web {

// The children who play in this browser, as the desktop keeps them: a list (database 0,
// "progress.children.db": each child's monster, colour and name, and who was chosen), each
// child's progress (database `slot`, "progress.db" for the first child and
// "progress.childN.db" for the others) and each child's rate prompt state (database
// 6 + slot). The page hands over the rows of the databases it has before the game starts;
// a child's progress found without a line in the list gets one, so that it is never lost
// with the list. Where the page keeps only one database (local storage), one child plays.
class WebProfiles final : public game::Profiles {
public:
    static constexpr int kListDb = 0;
    static constexpr int kDatabases = 1 + 2 * kMaxChildren;
    static int progressDb(int slot) { return slot; }
    static int ratePromptDb(int slot) { return kMaxChildren + slot; }

    WebProfiles();

    // The store of database `db`, for the page's rows; null for a number that names none.
    WebStore* database(int db);
    // Marks that the page held database `db`.
    void found(int db);
    // Reads the list, once every database the page holds is loaded. `canAdd`: whether the
    // page can keep more than one child's databases.
    void start(bool canAdd);

    std::vector<game::ChildProfile> children() const override;
    bool setName(int slot, const std::string& name) override;
    bool forget(int slot,
                const std::vector<std::pair<std::string, engine::StoredValue>>& kept) override;
    int current() const override { return current_; }
    std::optional<int> add() override;
    bool choose(int slot) override;
    engine::ProgressStore* chosenStore() override { return store(current_); }
    engine::ProgressStore* storeOf(int slot) override { return has(slot) ? store(slot) : nullptr; }

    // Always the rate prompt's store of the chosen child.
    engine::ProgressStore& ratePromptStore() { return rate_; }

private:
    // Passes every call on to the chosen child's rate prompt store.
    class Forward final : public engine::ProgressStore {
    public:
        std::optional<engine::StoredValue> read(std::string_view key) override {
            return target->read(key);
        }
        bool write(std::string_view key, const engine::StoredValue& value) override {
            return target->write(key, value);
        }
        bool writeAll(
            const std::vector<std::pair<std::string, engine::StoredValue>>& values) override {
            return target->writeAll(values);
        }
        bool canSave() const override { return target->canSave(); }
        engine::ProgressStore* target = nullptr;
    };

    bool has(int slot) const {
        return slot >= 1 && slot <= kMaxChildren && children_[static_cast<std::size_t>(slot)];
    }
    WebStore* store(int slot) {
        return databases_[static_cast<std::size_t>(progressDb(slot))].get();
    }
    void remember(const game::ChildProfile& child);

    std::array<std::unique_ptr<WebStore>, kDatabases> databases_;
    std::array<bool, kDatabases> found_{};
    std::array<std::optional<game::ChildProfile>, kMaxChildren + 1> children_;
    bool canAdd_ = false;
    int current_ = 1;
    Forward rate_;
};

}  // namespace platform::web
