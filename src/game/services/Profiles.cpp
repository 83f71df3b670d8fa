#include "game/services/Profiles.h"

#include <algorithm>
#include <array>

#include "engine/World.h"

namespace game {

std::optional<ChildProfile> Profiles::child(int slot) const {
    for (const ChildProfile& c : children())
        if (c.slot == slot) return c;
    return std::nullopt;
}

Profiles& profiles(engine::World& world) {
    if (Profiles* given = world.provided<Profiles>()) return *given;
    // It keeps nothing, so every world without a list of children can share it.
    static OneChild oneChild;
    return oneChild;
}

}  // namespace game

namespace game::childList {

namespace {

std::string key(int slot, const char* what) { return "child" + std::to_string(slot) + "." + what; }

// A stored choice between 0 and count - 1, or `fallback` when the list holds none.
int storedChoice(engine::ProgressStore& list, const std::string& key, int count, int fallback) {
    const std::optional<engine::StoredValue> v = list.read(key);
    if (!v || !std::holds_alternative<std::int32_t>(*v)) return fallback;
    const std::int32_t n = std::get<std::int32_t>(*v);
    return n >= 0 && n < count ? n : fallback;
}

}  // namespace

bool listed(engine::ProgressStore& list, int slot) { return list.hasKey(key(slot, "monster")); }

ChildProfile read(engine::ProgressStore& list, int slot) {
    ChildProfile child;
    child.slot = slot;
    child.monster = storedChoice(list, key(slot, "monster"), Profiles::kMonsters, slot - 1);
    child.colour = storedChoice(list, key(slot, "colour"), Profiles::kColours, slot - 1);
    // As the letter pad cuts a name, whatever the list holds.
    child.name = list.getString(key(slot, "name")).substr(0, Profiles::kNameLetters);
    return child;
}

void remember(engine::ProgressStore& list, const ChildProfile& child) {
    list.writeAll({{key(child.slot, "monster"), engine::StoredValue{child.monster}},
                   {key(child.slot, "colour"), engine::StoredValue{child.colour}},
                   {key(child.slot, "name"), engine::StoredValue{child.name}}});
}

int chosen(engine::ProgressStore& list) {
    return storedChoice(list, "chosen", Profiles::kMaxChildren + 1, 0);
}

std::optional<ChildProfile> next(const std::vector<ChildProfile>& existing) {
    std::array<bool, Profiles::kMaxChildren + 1> slotTaken{};
    std::array<bool, Profiles::kMonsters> monsterTaken{};
    std::array<bool, Profiles::kColours> colourTaken{};
    for (const ChildProfile& c : existing) {
        if (c.slot >= 1 && c.slot <= Profiles::kMaxChildren)
            slotTaken[static_cast<std::size_t>(c.slot)] = true;
        if (c.monster >= 0 && c.monster < Profiles::kMonsters)
            monsterTaken[static_cast<std::size_t>(c.monster)] = true;
        if (c.colour >= 0 && c.colour < Profiles::kColours)
            colourTaken[static_cast<std::size_t>(c.colour)] = true;
    }
    auto firstFree = [](const auto& taken, std::size_t from) {
        for (std::size_t k = from; k < taken.size(); ++k)
            if (!taken[k]) return static_cast<int>(k);
        return -1;
    };
    const int slot = firstFree(slotTaken, 1);
    if (slot < 0) return std::nullopt;
    ChildProfile child;
    child.slot = slot;
    child.monster = std::max(0, firstFree(monsterTaken, 0));
    child.colour = std::max(0, firstFree(colourTaken, 0));
    return child;
}

}  // namespace game::childList
