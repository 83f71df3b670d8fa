#include "scenes/BuildList.h"

#include "scenes/Common.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace {

// A scene with only its camera and its canvas, until its screens are built.
void emptyScene(engine::World& world) {
    addMainCamera(world);
    addCanvas(world);
}

}  // namespace

engine::SceneList buildList() {
    engine::SceneList list;
    list.add(std::string(MainMenu), buildMainMenu);
    list.add(std::string(TypeTable), buildTypeTable);
    list.add(std::string(Difficulty), buildDifficulty);
    list.add(std::string(AddSub), buildAddSub);
    list.add(std::string(QuizResults), buildResults);
    list.add(std::string(CompetitionMode), emptyScene);
    list.add(std::string(TableSelection), emptyScene);
    list.add(std::string(ReportCard), emptyScene);
    list.add(std::string(SecondMainMenu), buildSecondMainMenu);
    list.add(std::string(Settings), buildSettings);
    return list;
}

}  // namespace scenes
