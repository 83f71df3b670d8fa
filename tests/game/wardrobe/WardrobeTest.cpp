#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/stickers/MenuTaps.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;
using testing_support::pressEscape;

// The wardrobe of the main menu played through the driver's commands: a child
// picks a monster and its clothes, the choices are kept, and the dressed
// monsters of the menu and of the other scenes wear them.

namespace {

constexpr std::array<const char*, 6> kMonster = {"bat",    "pickle",     "yellow",
                                                 "skinny", "monsterInc", "octo"};
constexpr std::array<const char*, 6> kSuffix = {"Bat",    "Pickle",     "Yellow",
                                                "Skinny", "MonsterInc", "Octo"};
constexpr std::array<const char*, 3> kPart = {"Head", "Body", "Feet"};

std::string look(int monster, int part, int value) {
    return "monsters/" + std::string(kMonster[static_cast<std::size_t>(monster)]) + "_" +
           (part == 0   ? "head"
            : part == 1 ? "body"
                        : "feet") +
           "_" + std::to_string(value) + ".svg";
}

std::string key(int monster, int part) {
    return std::string(kMonster[static_cast<std::size_t>(monster)]) +
           kPart[static_cast<std::size_t>(part)];
}

// The sprite on part `part` of a monster's figure held in `field` ("mainGame",
// "current") of a dressing component.
std::string figureSprite(GameWorld& game, const std::string& component, const std::string& field,
                         int monster, int part) {
    return game.value("sprite " + component + "." + field +
                      kSuffix[static_cast<std::size_t>(monster)] + "[" + std::to_string(part) +
                      "]");
}

void openWardrobe(GameWorld& game) {
    game.run("frames 1");
    game.run("press clothesManager.openClothesScreen");
    ASSERT_EQ(game.value("shown clothesManager.clothesScreen"), "true");
}

bool logHas(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

// The last hat of the octo: kept, shown on the preview at once, on the menu's
// octo once the wardrobe closes, and in the scenes loaded after.
TEST(Wardrobe, TheOctosLastHatIsKeptAndWornEverywhere) {
    GameWorld game;
    openWardrobe(game);
    game.run("press clothesManager.MonsterSelected 5");
    game.sounds();
    game.run("press clothesManager.Hat_Holder 5");
    EXPECT_EQ(game.sounds(), std::vector<std::string>{"Button"}) << "each choice pops";
    EXPECT_EQ(game.value("store get octoHead"), "int 6");
    EXPECT_EQ(game.value("get clothesManager.optionHeadOcto[6]"), look(5, 0, 6));
    EXPECT_EQ(game.value("sprite clothesManager.previewHead"), look(5, 0, 6));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 5, 0), look(5, 0, 0))
        << "the menu's figures change when the wardrobe closes";
    game.run("press clothesManager.closeClothesScreen");
    EXPECT_EQ(game.value("shown clothesManager.clothesScreen"), "false");
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 5, 0), look(5, 0, 6));

    struct Scene {
        const char* name;
        const char* component;
        const char* field;
    };
    for (const Scene& s : {Scene{"af_competitionMode", "competitionClothesManager", "mainGame"},
                           Scene{"ad_AddSub", "AdSubtractClothesManager", "current"},
                           Scene{"ac_diffuculty", "difficultyClothesManager", "current"},
                           Scene{"ae_Results", "resultClothesManager", "current"}}) {
        SCOPED_TRACE(s.name);
        game.run(std::string("load ") + s.name);
        game.run("frames 2");
        EXPECT_EQ(figureSprite(game, s.component, s.field, 5, 0), look(5, 0, 6));
    }
}

// A fresh install: the wardrobe starts on the bat, notes its first start,
// and every figure wears the monster's own look.
TEST(Wardrobe, AFreshInstallShowsEveryMonstersOwnLook) {
    GameWorld game;
    EXPECT_EQ(game.value("store get monsterLastSelected"), "absent");
    game.run("frames 1");
    EXPECT_EQ(game.value("store get monsterLastSelected"), "int 0");
    EXPECT_EQ(game.value("store get updateScreenV2"), "int 100");
    EXPECT_TRUE(logHas(game.log(), "GOT HERE: 0"));
    EXPECT_EQ(game.value("get clothesManager.currentMonsterActive"), "0");
    EXPECT_EQ(game.value("sprite clothesManager.monsterSelectedButton[0]"),
              "monsters/bat_button_on.svg");
    for (int m = 1; m < 6; ++m)
        EXPECT_EQ(
            game.value("sprite clothesManager.monsterSelectedButton[" + std::to_string(m) + "]"),
            "monsters/" + std::string(kMonster[static_cast<std::size_t>(m)]) + "_button_off.svg");
    for (int m = 0; m < 6; ++m)
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", m, p), look(m, p, 0));
            EXPECT_EQ(game.value("store get " + key(m, p)), "absent") << "nothing is written";
        }
    EXPECT_EQ(game.value("sprite clothesManager.previewFeet"), look(0, 2, 0));
    // The option buttons show the six clothes, never the monster's own look.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(game.value("sprite clothesManager.optionBody[" + std::to_string(i) + "]"),
                  look(0, 1, i + 1));
}

// Values only a damaged store can hold: the menu opens, the bat is chosen,
// and each damaged part is drawn as the monster's own look, in the menu and
// in every scene that dresses the monster.
TEST(Wardrobe, ADamagedStoreIsDrawnAsTheMonstersOwnLook) {
    GameWorld game({.stored = {{"batFeet", 99},
                               {"monsterLastSelected", -3},
                               {"pickleHead", -1},
                               {"octoBody", 7},
                               {"yellowFeet", 2.5f},
                               {"skinnyHead", std::string("hat")},
                               {"octoHead", 6}}});
    game.run("frames 2");
    EXPECT_EQ(game.value("get clothesManager.currentMonsterActive"), "0");
    EXPECT_EQ(game.value("sprite clothesManager.monsterSelectedButton[0]"),
              "monsters/bat_button_on.svg");
    EXPECT_EQ(game.value("store get monsterLastSelected"), "int 0");
    const std::vector<std::string> log = game.log();
    EXPECT_TRUE(logHas(log,
                       "clothes: batFeet holds no look of 0 to 6; the monster's own look "
                       "is shown"));
    EXPECT_TRUE(logHas(log,
                       "clothes: monsterLastSelected holds no monster of 0 to 5; the bat "
                       "is shown"));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 0, 2), look(0, 2, 0));
    EXPECT_EQ(game.value("sprite clothesManager.previewFeet"), look(0, 2, 0));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 1, 0), look(1, 0, 0));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 5, 1), look(5, 1, 0));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 2, 2), look(2, 2, 0));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 3, 0), look(3, 0, 0));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 5, 0), look(5, 0, 6))
        << "a sound value beside them is worn";
    EXPECT_EQ(game.value("store get batFeet"), "int 99") << "only the wardrobe writes parts";

    game.run("load ad_AddSub");
    game.run("frames 2");
    EXPECT_EQ(figureSprite(game, "AdSubtractClothesManager", "current", 0, 2), look(0, 2, 0));
    EXPECT_EQ(figureSprite(game, "AdSubtractClothesManager", "current", 5, 1), look(5, 1, 0));
    game.run("load ac_diffuculty");
    game.run("frames 2");
    EXPECT_EQ(figureSprite(game, "difficultyClothesManager", "current", 0, 2), look(0, 2, 0));
}

// Every dressing component dresses each of its monsters from its own keys,
// in every part.
TEST(Wardrobe, EveryDressedMonsterWearsItsOwnStoredParts) {
    std::vector<std::pair<std::string, engine::StoredValue>> stored;
    for (int m = 0; m < 6; ++m)
        for (int p = 0; p < 3; ++p) stored.push_back({key(m, p), (m + 2 * p) % 6 + 1});
    GameWorld game({.stored = stored});
    struct Scene {
        const char* name;
        const char* component;
        const char* field;
        std::vector<int> monsters;
    };
    const std::vector<Scene> scenes = {
        {"aa_Main Menu", "clothesManager", "mainGame", {0, 1, 2, 3, 4, 5}},
        {"ab_TypeTable", "levelClothesManager", "current", {3, 2, 4}},
        {"ac_diffuculty", "difficultyClothesManager", "current", {1, 0, 5}},
        {"ad_AddSub", "AdSubtractClothesManager", "current", {1, 0, 5, 3, 4, 2}},
        {"ae_Results", "resultClothesManager", "current", {4, 5}},
        {"af_competitionMode", "competitionClothesManager", "mainGame", {3, 1, 0, 4, 5, 2}},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        game.run(std::string("load ") + s.name);
        game.run("frames 2");
        for (int m : s.monsters)
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(figureSprite(game, s.component, s.field, m, p),
                          look(m, p, (m + 2 * p) % 6 + 1))
                    << kMonster[static_cast<std::size_t>(m)] << " " << kPart[p];
    }
}

// Choosing clothes and then another monster, without closing: the figures
// are dressed already, the option buttons show the new monster's clothes,
// and a later visit opens on the monster chosen last.
TEST(Wardrobe, AnotherMonsterDressesTheFiguresAndIsRememberedNextTime) {
    GameWorld game;
    openWardrobe(game);
    game.run("press clothesManager.MonsterSelected 1");
    game.run("press clothesManager.Body_Holder 2");
    game.run("press clothesManager.Feet_Holder 0");
    EXPECT_EQ(game.value("store get pickleBody"), "int 3");
    EXPECT_EQ(game.value("store get pickleFeet"), "int 1");
    game.run("press clothesManager.MonsterSelected 3");
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 1, 1), look(1, 1, 3));
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 1, 2), look(1, 2, 1));
    EXPECT_EQ(game.value("sprite clothesManager.optionHead[2]"), look(3, 0, 3));
    EXPECT_EQ(game.value("sprite clothesManager.monsterSelectedButton[1]"),
              "monsters/pickle_button_off.svg");
    EXPECT_EQ(game.value("sprite clothesManager.monsterSelectedButton[3]"),
              "monsters/skinny_button_on.svg");

    game.run("load aa_Main Menu");
    openWardrobe(game);
    EXPECT_EQ(game.value("get clothesManager.currentMonsterActive"), "3");
    EXPECT_EQ(game.value("sprite clothesManager.previewHead"), look(3, 0, 0));
    game.run("press clothesManager.Hat_Holder 3");
    EXPECT_EQ(game.value("store get skinnyHead"), "int 4");
}

// The ad-offer buttons: each notes its offer for the monster shown; on iOS
// it shows the rewarded ad, on Android the interstitial, and its words say so.
// Where no ad plays (another platform, or house ads switched off by a grown-up)
// each says "Free", shows the outfit it stands for on the monster shown, and
// puts it on at once, with the stars' sound and the preview's hop.
TEST(Wardrobe, TheAdOffersShowAnAdWhereThereAreAdsAndElseGiveTheOutfitTheyShow) {
    struct Case {
        engine::PlatformKind kind;
        bool houseAds;
        const char* shown;  // the ad's log line, or "" for none
        const char* word;
    };
    for (const Case& c :
         {Case{engine::PlatformKind::Other, true, "", "Free"},
          Case{engine::PlatformKind::IOS, true, "Show Ad: Rewarded_Video_IOS", "Ad"},
          Case{engine::PlatformKind::Android, true, "Showing Ad: Android_Interstitial", "Ad"},
          Case{engine::PlatformKind::Android, false, "", "Free"}}) {
        SCOPED_TRACE(c.word + std::string(" ") + c.shown + (c.houseAds ? "" : " house ads off"));
        const bool free = !*c.shown;
        GameWorld::Options options{.kind = c.kind};
        if (!c.houseAds) options.stored = {{"houseAds", engine::StoredValue{0}}};
        GameWorld game(options);
        game.run("wait 1");  // the ads start up and load
        openWardrobe(game);
        EXPECT_EQ(game.value("text clothesManager.adOfferWords[5]"), c.word);
        EXPECT_EQ(game.value("sprite clothesManager.adOffers[5]"),
                  free ? "ui/button_purple.svg" : "monsters/offer_purple.svg");
        game.run("press clothesManager.MonsterSelected 4");
        EXPECT_EQ(game.value("shown clothesManager.offerLooks[5]"), free ? "true" : "false");
        // The second shoes' offer stands for the row's last shoes.
        EXPECT_EQ(game.value("sprite clothesManager.offerLooks[5]"), look(4, 2, 6));
        EXPECT_EQ(game.value("sprite clothesManager.offerLooks[0]"), look(4, 0, 5));
        game.log();
        game.sounds();
        game.run("press clothesManager.onClickFeetSecond");
        EXPECT_EQ(game.value("store get monsterIncHeadfeetSecond"), "int 1");
        const std::vector<std::string> log = game.log();
        if (*c.shown) {
            EXPECT_TRUE(logHas(log, c.shown));
            EXPECT_TRUE(logHas(log, "Reward Ad Shown"));
        } else {
            EXPECT_EQ(log, std::vector<std::string>{});
        }
        EXPECT_EQ(game.value("store get monsterIncHeadheadFirst"), "absent");
        if (!free) {
            EXPECT_EQ(game.value("store get monsterIncFeet"), "absent") << "the ad gives nothing";
            continue;
        }
        EXPECT_EQ(game.value("store get monsterIncFeet"), "int 6");
        EXPECT_EQ(game.value("sprite clothesManager.previewFeet"), look(4, 2, 6));
        EXPECT_EQ(game.value("anim name:Preview dressed"), "1") << "the preview hops";
        EXPECT_TRUE(logHas(game.sounds(), "Stars"));
        game.run("press clothesManager.onClickHeadFirst");
        EXPECT_EQ(game.value("store get monsterIncHead"), "int 5");
        game.run("press clothesManager.closeClothesScreen");
        EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 4, 2), look(4, 2, 6));
        EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 4, 0), look(4, 0, 5));
    }
}

// The wardrobe's help opens its news above the wardrobe; back closes the
// news first, then the wardrobe, as their close controls do.
TEST(Wardrobe, TheNewsOpensAboveTheWardrobeAndBackClosesTopFirst) {
    GameWorld game;
    openWardrobe(game);
    game.run("press LevelManager.newFeaturesButton");
    EXPECT_EQ(game.value("shown clothesManager.updateScreenObject"), "true");
    EXPECT_EQ(game.value("store get updateScreenV2"), "int 1");
    EXPECT_NE(game.say("press clothesManager.Hat_Holder 0"), "ok") << "the news covers it";
    pressEscape(game);
    EXPECT_EQ(game.value("shown clothesManager.updateScreenObject"), "false");
    EXPECT_EQ(game.value("shown clothesManager.clothesScreen"), "true");
    game.run("press clothesManager.Hat_Holder 0");
    pressEscape(game);
    EXPECT_EQ(game.value("shown clothesManager.clothesScreen"), "false");
    EXPECT_EQ(figureSprite(game, "clothesManager", "mainGame", 0, 0), look(0, 0, 1))
        << "back closes the wardrobe as its close control does, dressing the figures";
}

// One monster of each quiz pack shows, each about a third of the time.
TEST(Wardrobe, TheQuizShowsOneMonsterOfEachPackAtRandom) {
    GameWorld game({.seed = 7});
    std::array<std::array<int, 3>, 2> seen{};
    constexpr int kLoads = 300;
    for (int n = 0; n < kLoads; ++n) {
        game.run("load ad_AddSub");
        game.run("frames 2");
        for (int pack = 0; pack < 2; ++pack) {
            int shown = 0;
            for (int i = 0; i < 3; ++i) {
                const std::string ref = std::string("AdSubtractClothesManager.MonstersPack") +
                                        (pack == 0 ? "One" : "Two") + "[" + std::to_string(i) + "]";
                if (game.value("shown " + ref) == "true") {
                    ++shown;
                    ++seen[static_cast<std::size_t>(pack)][static_cast<std::size_t>(i)];
                }
            }
            ASSERT_EQ(shown, 1) << "load " << n << ", pack " << pack;
        }
    }
    for (const auto& pack : seen)
        for (int count : pack) {
            EXPECT_GT(count, kLoads / 3 - 40);
            EXPECT_LT(count, kLoads / 3 + 40);
        }
}

// The menu's monsters blink in turn, one at a time and briefly, and now and
// then one hops; in between nothing moves, so a menu left alone stays still.
TEST(Wardrobe, TheMenusMonstersBlinkInTurnAndRestBetween) {
    GameWorld game;
    game.run("frames 1");
    std::array<int, 6> blinks{};
    int samplesWithShutEyes = 0;
    constexpr int kSamples = 300;  // 30 s in tenths
    for (int s = 0; s < kSamples; ++s) {
        game.run("frames 6");
        int shut = 0;
        for (int k = 0; k < 6; ++k)
            if (game.value("shown MonsterIdle.eyelids[" + std::to_string(k) + "]") == "true") {
                ++shut;
                ++blinks[static_cast<std::size_t>(k)];
            }
        ASSERT_LE(shut, 1) << "at " << s / 10.0 << " s";
        samplesWithShutEyes += shut;
    }
    for (int k = 0; k < 6; ++k) EXPECT_GE(blinks[static_cast<std::size_t>(k)], 1) << k;
    EXPECT_LE(samplesWithShutEyes, 15) << "a blink is short";
    int hops = 0;
    for (int k = 0; k < 6; ++k)
        hops += std::stoi(game.value("anim MonsterIdle.motions[" + std::to_string(k) + "] idle"));
    EXPECT_GE(hops, 1);
    EXPECT_LE(hops, 2) << "hops are rare";
}

// Closing the wardrobe, the monsters dressed since it opened hop for joy;
// the others stand still.
TEST(Wardrobe, TheMonstersDressedHopWhenTheWardrobeCloses) {
    GameWorld game;
    openWardrobe(game);
    game.run("press clothesManager.MonsterSelected 2");
    game.run("press clothesManager.Feet_Holder 4");
    EXPECT_EQ(game.value("anim name:Preview dressed"), "1") << "the preview hops at once";
    game.run("press clothesManager.MonsterSelected 4");
    game.run("press clothesManager.Hat_Holder 1");
    game.run("press clothesManager.closeClothesScreen");
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(game.value("anim name:" + std::string(kMonster[static_cast<std::size_t>(m)]) +
                             "Figure dressed"),
                  m == 2 || m == 4 ? "1" : "0")
            << kMonster[static_cast<std::size_t>(m)];
}
