#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "game/wardrobe/DressedFigures.h"
#include "game/wardrobe/MonsterTable.h"

// The wardrobe of the main menu: a child picks one of the six monsters and
// one of six hats, tops and shoes for it. The choices are kept in the store
// and worn by the six figures of the menu (and, through the other dressing
// components, by the monsters of the other scenes). The scene fills every
// object, sprite and word.
class clothesManager final : public engine::Behaviour<clothesManager> {
public:
    static constexpr const char* kClassName = "clothesManager";

    engine::Ref<engine::GameObject> clothesScreen;
    // The menu's six figures, "mainGameSkinny" ... "mainGameYellow", and the
    // 18 option arrays, dressed in the order skinny, pickle, bat, monsterInc,
    // octo, yellow.
    DressedFigures figures{"mainGame", {3, 1, 0, 4, 5, 2}};
    std::array<engine::Sprite, wardrobe::kMonsters> monsterOff;
    std::array<engine::Sprite, wardrobe::kMonsters> monsterOn;
    std::array<engine::Ref<engine::GameObject>, wardrobe::kMonsters> monsterSelectedButton;
    // The large monster of the panel.
    engine::Ref<engine::GameObject> previewHead;
    engine::Ref<engine::GameObject> previewBody;
    engine::Ref<engine::GameObject> previewFeet;
    std::array<engine::Ref<engine::GameObject>, wardrobe::kOptions> optionHead;
    std::array<engine::Ref<engine::GameObject>, wardrobe::kOptions> optionBody;
    std::array<engine::Ref<engine::GameObject>, wardrobe::kOptions> optionFeet;
    int currentMonsterActive = 0;
    std::array<std::string, wardrobe::kMonsters> monsterName = {
        "batHead", "pickleHead", "yellowHead", "skinnyHead", "monsterIncHead", "octoHead"};
    std::array<std::string, 6> monsterParts = {"headFirst",  "headSecond", "bodyFirst",
                                               "bodySecond", "feetFirst",  "feetSecond"};
    engine::Ref<engine::GameObject> updateScreenObject;

    // What the ad-offer buttons and the note beside them say: where they
    // play an ad (iOS and Android) and where they need none.
    std::array<engine::Ref<engine::Text>, 6> adOfferWords;
    // Where no ad plays, each offer puts on one outfit, option `offerOption`
    // (0 to 5) of its part (hats, tops, shoes; two offers each), and shows it
    // on `offerLooks` for the monster shown; its button then wears `freeLook`,
    // and `adLook` where an ad plays.
    std::array<engine::Ref<engine::GameObject>, 6> adOffers;
    std::array<engine::Ref<engine::GameObject>, 6> offerLooks;
    std::array<int, 6> offerOption{};
    engine::Sprite adLook;
    engine::Sprite freeLook;
    engine::Ref<engine::Text> adOfferNote;
    std::string adWord;
    std::string noAdWord;
    std::string adNoteWords;
    std::string noAdNoteWords;

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;

    void MonsterSelected(int monsterChoice);
    void Hat_Holder(int hatChoosen);
    void Body_Holder(int bodyChoosen);
    void Feet_Holder(int feetChoosen);
    void onClickHeadFirst();
    void onClickHeadSecond();
    void onClickBodyFirst();
    void onClickBodySecond();
    void onClickFeetFirst();
    void onClickFeetSecond();
    void CallAds();
    void setClothes();
    void openClothesScreen();
    void closeClothesScreen();
    void openNewFeatures();
    void closeUpdateScreen();
    void showOtherGame();

private:
    void putOn(int part, int choice, const char* sound);
    void adOffer(int offer);
    bool adsPlay();
    void showAdWords();
    void showOfferLooks();
    engine::Ref<engine::GameObject>& preview(int part);

    unsigned dressedSinceOpen_ = 0;  // one bit per monster dressed since the panel opened
};
