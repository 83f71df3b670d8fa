#include "scenes/MonsterParts.h"

#include <array>

#include "engine/Animator.h"
#include "engine/Ui.h"
#include "game/common/StoreKeys.h"
#include "game/wardrobe/DressedFigures.h"
#include "game/wardrobe/MonsterIdle.h"
#include "scenes/Common.h"

namespace scenes {

namespace {

// Each part's box in the figure (the art's own sizes) and its centre's
// height above the figure's centre, at scale 1.
struct PartBox {
    const char* file;
    engine::Vec2 size;
    float y;
};
constexpr std::array<PartBox, 3> kParts = {{
    {"head", {300, 240}, 120},
    {"body", {300, 170}, -65},
    {"feet", {300, 110}, -185},
}};
constexpr std::array<int, 3> kDrawOrder = {2, 1, 0};  // feet, body, head: the head on top

}  // namespace

namespace art {
std::string monsters(std::string_view name) { return "monsters/" + std::string(name) + ".svg"; }
std::string monsterPart(int monster, int part, int look) {
    return monsters(std::string(keys::Monsters[static_cast<std::size_t>(monster)]) + "_" +
                    kParts[static_cast<std::size_t>(part)].file + "_" + std::to_string(look));
}
std::string monsterButton(int monster, bool chosen) {
    return monsters(std::string(keys::Monsters[static_cast<std::size_t>(monster)]) + "_button_" +
                    (chosen ? "on" : "off"));
}
}  // namespace art

engine::GameObject& dressedFigure(engine::World& w, engine::GameObject& parent,
                                  DressedFigures& table, MonsterSpot spot, MonsterIdle* idle) {
    const int m = spot.monster;
    const float k = spot.scale;
    const std::string name(keys::Monsters[static_cast<std::size_t>(m)]);
    engine::GameObject& root =
        element(w, parent, name + "Figure", spot.at, {kFigureSize.x * k, kFigureSize.y * k});
    for (int part : kDrawOrder) {
        const PartBox& box = kParts[static_cast<std::size_t>(part)];
        wardrobe::OptionSprites& looks = table.options(m, part);
        for (int look = 0; look < wardrobe::kLooks; ++look)
            looks[static_cast<std::size_t>(look)].asset = art::monsterPart(m, part, look);
        engine::GameObject& image = picture(w, root, name + "_" + box.file, looks[0].asset,
                                            {0, box.y * k}, {box.size.x * k, box.size.y * k});
        table.figure(m)[static_cast<std::size_t>(part)] = &image;
    }
    engine::Animator& motion = root.addComponent<engine::Animator>();
    motion.rules.push_back({"dressed", engine::Tween::Bounce, 70 * k, 0.55f, {0, 1}});
    if (idle) {
        motion.rules.push_back({"idle", engine::Tween::Bounce, 24 * k, 0.45f, {0, 1}});
        const PartBox& head = kParts[0];
        engine::GameObject& eyes = picture(w, root, name + "_blink", art::monsters(name + "_blink"),
                                           {0, head.y * k}, {head.size.x * k, head.size.y * k});
        eyes.setActive(false);
        idle->motions.push_back(&motion);
        idle->eyelids.push_back(&eyes);
    }
    return root;
}

MonsterIdle& addMonsterIdle(engine::World& w) {
    return w.createObject("MonsterIdle").addComponent<MonsterIdle>();
}

void addDressedMonsters(engine::World& w, engine::GameObject& canvas, DressedFigures& table,
                        std::initializer_list<MonsterSpot> spots) {
    MonsterIdle& idle = addMonsterIdle(w);
    for (const MonsterSpot& s : spots) dressedFigure(w, canvas, table, s, &idle);
}

}  // namespace scenes
