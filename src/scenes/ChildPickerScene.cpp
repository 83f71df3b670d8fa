#include "scenes/ChildPickerScene.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/common/PlayClock.h"
#include "game/services/Profiles.h"
#include "game/shell/ChildPicker.h"
#include "scenes/Common.h"
#include "scenes/MonsterParts.h"
#include "scenes/Scenes.h"
#include "scenes/StarParts.h"

namespace scenes {

namespace {

// A child's colour is one of the tiles' bright fills.
constexpr std::array<std::string_view, game::Profiles::kColours> kColourTiles = {
    "tile_blue", "tile_green", "tile_orange", "tile_pink", "tile_purple", "tile_white",
};

constexpr engine::Vec2 kChildTile{280, 280};

ChildPicker& addPicker(engine::World& w) {
    ChildPicker& picker = w.createObject("ChildPicker").addComponent<ChildPicker>();
    picker.checkLook = grownUpCheckLook();
    return picker;
}

}  // namespace

// The chosen look of the monster's button, with its tick, marks the child who plays now, so
// that it does not show by colour alone.
engine::Button& childTile(engine::World& w, engine::GameObject& parent, std::string name,
                          const game::ChildProfile& child, bool playing, engine::Vec2 at,
                          engine::Vec2 size) {
    engine::Button& tile =
        button(w, parent, std::move(name),
               art::ui(kColourTiles[static_cast<std::size_t>(child.colour) % kColourTiles.size()]),
               at, size);
    picture(w, tile.gameObject(), "Monster", art::monsterButton(child.monster, playing), {0, 0},
            size * 0.78f);
    return tile;
}

void buildChildPicker(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    (void)levels;
    ChildPicker& picker = addPicker(w);
    readAloud(ribbonTitle(w, canvas, "Who plays?", {0, 400}, {640, 144}, engine::textSize::large)
                  .gameObject(),
              "who_plays");

    const std::vector<game::ChildProfile> children = game::profiles(w).children();
    const int playing = game::profiles(w).current();
    // The day's time of the child who plays is up: the others wear the lock
    // that a grown-up opens.
    const bool locked = PlayClock::timeIsUp(w);
    // Rows of three at most, each row and the rows together centred.
    const int count = static_cast<int>(children.size());
    const int rows = (count + 2) / 3;
    for (int k = 0; k < count; ++k) {
        const game::ChildProfile& child = children[static_cast<std::size_t>(k)];
        const int row = k / 3;
        const int inRow = std::min(3, count - 3 * row);
        const float column = static_cast<float>(k % 3) - (inRow - 1) / 2.0f;
        const engine::Vec2 at{360.0f * column, (rows == 1 ? -40.0f : 130.0f) - 380.0f * row};
        engine::Button& tile = childTile(w, canvas, "Child" + std::to_string(child.slot), child,
                                         child.slot == playing, at, kChildTile);
        tile.bind(picker, &ChildPicker::choose, child.slot);
        if (locked && child.slot != playing)
            picture(w, tile.gameObject(), "ChildLock", art::ui("lock"), {105, 105}, {110, 110});
        // Room for the name a grown-up may give the child.
        if (!child.name.empty())
            label(w, canvas, "ChildName" + std::to_string(child.slot), child.name,
                  engine::textSize::body, at + engine::Vec2{0, -180}, {340, 70});
    }
    if (static_cast<int>(children.size()) < game::Profiles::kMaxChildren) {
        engine::Button& add =
            button(w, canvas, "AddChildButton", art::ui("tile_white"), {680, -400}, {150, 150});
        picture(w, add.gameObject(), "AddChildIcon", art::ui("plus"), {0, 0}, {80, 110});
        add.bind(picker, &ChildPicker::addChild);
    }
}

void addChildButton(engine::World& w, engine::GameObject& canvas, engine::Vec2 at) {
    ChildPicker& picker = addPicker(w);
    if (const auto child = game::profiles(w).child(game::profiles(w).current()))
        childTile(w, canvas, "ChildButton", *child, false, at, {150, 150})
            .bind(picker, &ChildPicker::switchChild);
}

}  // namespace scenes
