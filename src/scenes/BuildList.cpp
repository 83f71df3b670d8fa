#include "scenes/BuildList.h"

#include "scenes/Common.h"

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
    for (std::string_view name : {MainMenu, TypeTable, Difficulty, AddSub, QuizResults,
                                  CompetitionMode, TableSelection, ReportCard, SecondMainMenu,
                                  Settings})
        list.add(std::string(name), emptyScene);
    return list;
}

}  // namespace scenes
