#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverProcess.h"

using testing_support::runDriver;
using testing_support::tempPath;

// The wardrobe in the real program, on a real progress file: what a child
// chose is there the next time the game starts, and a damaged file opens.

namespace {

std::vector<std::string> play(const std::string& store, const std::string& script) {
    const auto out = runDriver(script + "quit\n", {"--store", store});
    EXPECT_EQ(out.status, 0) << script;
    return out.lines;
}

}  // namespace

TEST(WardrobeProgram, TheOctosHatIsKeptForTheNextGameAndTheRace) {
    const std::string store = tempPath("wardrobe_kept") + "/progress.db";
    const std::vector<std::string> chose = play(store,
                                                "frames 1\n"
                                                "press clothesManager.openClothesScreen\n"
                                                "press clothesManager.MonsterSelected 5\n"
                                                "press clothesManager.Hat_Holder 5\n"
                                                "store get octoHead\n"
                                                "press clothesManager.closeClothesScreen\n"
                                                "sprite clothesManager.mainGameOcto[0]\n");
    EXPECT_EQ(chose, (std::vector<std::string>{"ok", "ok", "ok", "ok", "ok int 6", "ok",
                                               "ok monsters/octo_head_6.svg", "ok"}));

    const std::vector<std::string> again =
        play(store,
             "frames 1\n"
             "get clothesManager.currentMonsterActive\n"
             "sprite clothesManager.mainGameOcto[0]\n"
             "press LevelManager.CompetitionLevel\n"
             "frames 2\n"
             "scene\n"
             "sprite competitionClothesManager.mainGameOcto[0]\n"
             "load af_competitionMode\n"
             "frames 2\n"
             "sprite competitionClothesManager.mainGameOcto[0]\n");
    EXPECT_EQ(again,
              (std::vector<std::string>{"ok", "ok 5", "ok monsters/octo_head_6.svg", "ok", "ok",
                                        "ok 5 af_competitionMode", "ok monsters/octo_head_6.svg",
                                        "ok", "ok", "ok monsters/octo_head_6.svg", "ok"}));
}

TEST(WardrobeProgram, ADamagedProgressFileOpensOnTheMonstersOwnLooks) {
    const std::string store = tempPath("wardrobe_damaged") + "/progress.db";
    play(store, "store set batFeet int 99\nstore set monsterLastSelected int -3\n");
    const std::vector<std::string> opened = play(store,
                                                 "frames 2\n"
                                                 "scene\n"
                                                 "get clothesManager.currentMonsterActive\n"
                                                 "sprite clothesManager.mainGameBat[2]\n"
                                                 "sprite clothesManager.previewFeet\n"
                                                 "press clothesManager.openClothesScreen\n"
                                                 "press clothesManager.Feet_Holder 2\n"
                                                 "store get batFeet\n");
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "ok", "ok 0 aa_Main Menu", "ok 0", "ok monsters/bat_feet_0.svg",
                          "ok monsters/bat_feet_0.svg", "ok", "ok", "ok int 3", "ok"}));
}
