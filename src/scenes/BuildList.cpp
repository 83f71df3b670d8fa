#include "scenes/BuildList.h"

#include <array>
#include <string>

#include "game/shell/LevelManager.h"
#include "game/shell/SceneNames.h"
#include "scenes/Common.h"
#include "scenes/SavingNoticeCard.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace {

// A scene whose screens are not built yet: its camera, its canvas, a
// background and the way home, so that a child who comes here is never stuck.
void emptyScene(engine::World& world) {
    addMainCamera(world);
    engine::GameObject& canvas = addCanvas(world);
    addSoundPlayer(world);
    LevelManager& levels = addLevelManager(world);
    background(world, canvas, art::ui("bg_menu"));
    button(world, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, "homeScreen");
}

using Builder = void (*)(engine::World&);

// One builder per name of the build order, in the same order.
constexpr std::array<Builder, sceneNames::kBuildOrder.size()> kBuilders = {
    buildMainMenu,  // aa_Main Menu
    buildTypeTable,      buildDifficulty, buildAddSub, buildResults,
    buildCompetitionMode,  // af_competitionMode
    emptyScene,  // TableSelection
    emptyScene,  // Results
    buildSecondMainMenu, buildSettings,
};

}  // namespace

engine::SceneList buildList() {
    engine::SceneList list;
    // Every scene can tell a grown-up that progress cannot be saved right now.
    for (std::size_t i = 0; i < kBuilders.size(); ++i)
        list.add(std::string(sceneNames::kBuildOrder[i]), [build = kBuilders[i]](engine::World& w) {
            build(w);
            addSavingNotice(w);
        });
    return list;
}

}  // namespace scenes
