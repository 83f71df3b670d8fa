#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ProgressStore.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

// One child who plays on this device: a monster picture and a colour to find
// themselves by, and room for a name a grown-up may give.
struct ChildProfile {
    int slot = 1;     // 1 to Profiles::kMaxChildren; slot 1 is the first child
    int monster = 0;  // 0 to 5, the wardrobe's monsters
    int colour = 0;   // 0 to kColours - 1
    std::string name;
};

// The children of this device, each with a progress store of their own. The
// game's store is always the chosen child's: whoever chooses another child gives
// the world that child's store, so every key the game reads and writes is theirs.
class Profiles {
public:
    static constexpr int kMaxChildren = 6;
    static constexpr int kMonsters = 6;
    static constexpr int kColours = 6;

    virtual ~Profiles() = default;

    // The longest name a grown-up may give a child, spaces counted: eight letters of
    // the widest the game types (a capital, then small letters) fit the picker's
    // 340 x 70 box in Andika at the body size, and a ninth would not.
    static constexpr std::size_t kNameLetters = 8;

    // In slot order; never empty.
    virtual std::vector<ChildProfile> children() const = 0;
    // The child in `slot`; nothing for a slot that holds no child.
    std::optional<ChildProfile> child(int slot) const;
    // Gives the child in `slot` a name (an empty one takes it away), cut to
    // kNameLetters; false for a slot that holds no child.
    virtual bool setName(int slot, const std::string& name) = 0;
    // The child in `slot` starts afresh: their progress store and their rate
    // prompt's state are replaced by fresh ones, the progress store holding
    // only the `kept` values (a grown-up's settings); the monster, the colour
    // and the name stay. The fresh store takes the old one's place whole, kept
    // values and all, or not at all. The store of a child who plays is a new
    // `chosenStore()` afterwards, whether the forget worked or not. False for a slot that holds no
    // child, and when the fresh store could not be made (a folder that cannot be written, a full
    // disk): then the progress stays.
    virtual bool forget(int slot,
                        const std::vector<std::pair<std::string, engine::StoredValue>>& kept) = 0;
    // The slot of the child whose progress the game uses now.
    virtual int current() const = 0;
    // Adds a child with a monster and a colour no other child has yet; its slot,
    // or nothing when there are already kMaxChildren.
    virtual std::optional<int> add() = 0;
    // Makes the child in `slot` the one the game's store belongs to; false (and
    // nothing changed) for a slot that holds no child.
    virtual bool choose(int slot) = 0;
    // The chosen child's progress store; nothing when the world's own store is the one.
    virtual engine::ProgressStore* chosenStore() = 0;
    // The progress store of the child in `slot`, for a grown-up who looks at any child's
    // progress; nothing for a slot that holds no child, and where the world's own store is
    // the only one. The chosen child's progress is best read through the world's store.
    virtual engine::ProgressStore* storeOf(int slot) = 0;
};

// The one child of a game that keeps no list: tests and hosts without files.
class OneChild final : public Profiles {
public:
    std::vector<ChildProfile> children() const override { return {ChildProfile{}}; }
    bool setName(int, const std::string&) override { return false; }
    bool forget(int, const std::vector<std::pair<std::string, engine::StoredValue>>&) override {
        return false;
    }
    int current() const override { return 1; }
    std::optional<int> add() override { return std::nullopt; }
    bool choose(int slot) override { return slot == 1; }
    engine::ProgressStore* chosenStore() override { return nullptr; }
    engine::ProgressStore* storeOf(int) override { return nullptr; }
};

// The children as the world's host gave them; one child when it gave none.
Profiles& profiles(engine::World& world);

// The list of children as a store keeps it ("child2.monster", "child2.colour",
// "child2.name", "chosen"), for every Profiles that keeps one.
namespace childList {

// Whether the list holds a line for the child in `slot`.
bool listed(engine::ProgressStore& list, int slot);
// The child in `slot` as the list holds it; a monster or colour it lacks (or holds out of
// range) is the slot's own, and a name longer than a grown-up may give is cut to kNameLetters.
ChildProfile read(engine::ProgressStore& list, int slot);
// Writes the child's line as one.
void remember(engine::ProgressStore& list, const ChildProfile& child);
// The slot chosen last, or 0 when the list holds none.
int chosen(engine::ProgressStore& list);
// The child to add beside `existing`: the lowest free slot, the first monster and the first
// colour no other child has; nothing when every slot is taken.
std::optional<ChildProfile> next(const std::vector<ChildProfile>& existing);

}  // namespace childList

}  // namespace game
