#include "scenes/WardrobePanel.h"

#include <array>
#include <string>

#include "engine/Ui.h"
#include "game/common/StoreKeys.h"
#include "game/shell/LevelManager.h"
#include "game/wardrobe/clothesManager.h"
#include "scenes/Common.h"
#include "scenes/MonsterParts.h"

namespace scenes {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Where the menu's guide stands: the six monsters in two rows, like a class
// photo, each row on its own rug. The whole group is the wardrobe's button.
constexpr float kParadeScale = 0.44f;
constexpr engine::Vec2 kParadeAt{-575, -5};
constexpr engine::Vec2 kParadeSize{390, 400};
constexpr std::array<float, 3> kParadeX = {-125, 5, 135};
constexpr std::array<float, 2> kParadeRowY = {95, -85};
constexpr std::array<std::array<int, 3>, 2> kParadeRows = {{{0, 2, 5}, {1, 3, 4}}};

void addParade(engine::World& w, engine::GameObject& canvas, clothesManager& clothes) {
    engine::Button& parade = button(w, canvas, "WardrobeButton", "", kParadeAt, kParadeSize);
    parade.gameObject().getComponent<engine::Image>()->color = engine::Color::clear();
    parade.bind(clothes, &clothesManager::openClothesScreen);
    const float feet = -kFigureSize.y * kParadeScale / 2;
    MonsterIdle& idle = addMonsterIdle(w);
    for (std::size_t r = 0; r < kParadeRows.size(); ++r) {
        picture(w, parade.gameObject(), "WardrobeRug" + std::to_string(r + 1), art::monsters("rug"),
                {10, kParadeRowY[r] + feet + 6}, {420, 80});
        for (std::size_t i = 0; i < kParadeX.size(); ++i)
            dressedFigure(w, parade.gameObject(), clothes.figures,
                          {kParadeRows[r][i], {kParadeX[i], kParadeRowY[r]}, kParadeScale}, &idle);
    }
}

constexpr engine::Vec2 kPreviewAt{-150, -80};
constexpr float kPreviewScale = 1.15f;
constexpr float kOptionTile = 112;
constexpr float kOptionStep = 118;
constexpr float kOptionsX = 120;

struct PartRow {
    const char* word;
    void (clothesManager::*op)(int);
    void (clothesManager::*firstOffer)();
    void (clothesManager::*secondOffer)();
    float titleY;
    engine::Vec2 pictureSize;  // the part drawn larger than its tile where its clothes are small
    float pictureY;
    engine::Vec2 offerPictureSize;  // the outfit on an offer, beside its word
};
constexpr std::array<PartRow, 3> kRows = {{
    {"Hats",
     &clothesManager::Hat_Holder,
     &clothesManager::onClickHeadFirst,
     &clothesManager::onClickHeadSecond,
     330,
     {130, 104},
     0,
     {66, 53}},
    {"Tops",
     &clothesManager::Body_Holder,
     &clothesManager::onClickBodyFirst,
     &clothesManager::onClickBodySecond,
     105,
     {124, 70},
     4,
     {72, 41}},
    {"Shoes",
     &clothesManager::Feet_Holder,
     &clothesManager::onClickFeetFirst,
     &clothesManager::onClickFeetSecond,
     -120,
     {170, 62},
     8,
     {72, 26}},
}};
// The outfits the two offers of each row put on where no ad plays: the last two
// options of the row, shown on the offer.
constexpr std::array<int, 2> kOfferOptions = {4, 5};

void addMonsterButtons(engine::World& w, engine::GameObject& root, clothesManager& clothes) {
    for (int m = 0; m < wardrobe::kMonsters; ++m) {
        clothes.monsterOff[at(m)].asset = art::monsterButton(m, false);
        clothes.monsterOn[at(m)].asset = art::monsterButton(m, true);
        const engine::Vec2 where{-680.0f + 160.0f * static_cast<float>(m % 2),
                                 230.0f - 165.0f * static_cast<float>(m / 2)};
        engine::Button& b =
            button(w, root, "Monster" + std::string(wardrobe::kMonsterSuffix[at(m)]),
                   clothes.monsterOff[at(m)].asset, where, {150, 150});
        b.bind(clothes, &clothesManager::MonsterSelected, m);
        clothes.monsterSelectedButton[at(m)] = &b.gameObject();
    }
}

void addPreview(engine::World& w, engine::GameObject& root, clothesManager& clothes) {
    picture(w, root, "PreviewRug", art::monsters("rug"),
            {kPreviewAt.x, kPreviewAt.y - kFigureSize.y * kPreviewScale / 2 + 14}, {420, 90});
    // Every monster's looks are the wardrobe's, so the preview borrows the bat's
    // to start with; the selected monster's are put on at once.
    DressedFigures scratch{"preview", {0}};
    engine::GameObject& figure = dressedFigure(w, root, scratch, {0, kPreviewAt, kPreviewScale});
    figure.name = "Preview";
    clothes.previewHead = scratch.figure(0)[0];
    clothes.previewBody = scratch.figure(0)[1];
    clothes.previewFeet = scratch.figure(0)[2];
}

void addOptionRows(engine::World& w, engine::GameObject& root, clothesManager& clothes) {
    std::array<std::array<engine::Ref<engine::GameObject>, 6>*, 3> images = {
        &clothes.optionHead, &clothes.optionBody, &clothes.optionFeet};
    for (int p = 0; p < wardrobe::kParts; ++p) {
        const PartRow& row = kRows[at(p)];
        engine::Text& title =
            label(w, root, std::string(row.word) + "Title", row.word, engine::textSize::body,
                  {kOptionsX + 60, row.titleY}, {240, 70});
        title.bold = true;
        title.align = engine::TextAlign::Left;
        const std::array<void (clothesManager::*)(), 2> offers = {row.firstOffer, row.secondOffer};
        for (int o = 0; o < 2; ++o) {
            const int offer = p * 2 + o;
            const std::string name = "AdOffer" + std::to_string(offer + 1);
            engine::Button& b =
                button(w, root, name, art::monsters("offer_purple"),
                       {430.0f + 180.0f * static_cast<float>(o), row.titleY}, {170, 96});
            b.bind(clothes, offers[at(o)]);
            clothes.adOffers[at(offer)] = &b.gameObject();
            clothes.offerOption[at(offer)] = kOfferOptions[at(o)];
            clothes.offerLooks[at(offer)] =
                &picture(w, b.gameObject(), name + "Look", "", {-42, 2}, row.offerPictureSize);
            engine::Text& t = label(w, b.gameObject(), name + "Words", "", engine::textSize::small,
                                    {40, 2}, {80, 60});
            t.bold = true;
            t.color = wordsOn("offer_purple");
            clothes.adOfferWords[at(offer)] = &t;
        }
        for (int i = 0; i < wardrobe::kOptions; ++i) {
            const std::string name = std::string(row.word) + std::to_string(i + 1);
            engine::Button& b =
                button(w, root, name, art::ui("tile_white"),
                       {kOptionsX + kOptionStep * static_cast<float>(i), row.titleY - 110},
                       {kOptionTile, kOptionTile});
            b.bind(clothes, row.op, i);
            (*images[at(p)])[at(i)] =
                &picture(w, b.gameObject(), name + "Look", "", {0, row.pictureY}, row.pictureSize);
        }
    }
    engine::Text& note =
        label(w, root, "AdOfferNote", "", engine::textSize::small, {410, -330}, {700, 60});
    clothes.adOfferNote = &note;
    clothes.adLook.asset = art::monsters("offer_purple");
    clothes.freeLook.asset = art::ui("button_purple");
    clothes.adWord = "Ad";
    clothes.noAdWord = "Free";
    clothes.adNoteWords = "Grown-ups: a TV button plays a short ad.";
    clothes.noAdNoteWords = "No ads: a Free button puts on what it shows.";
}

// How to dress a monster, in pictures: a monster, a hat, the monster in it.
void addNews(engine::World& w, engine::GameObject& canvas, clothesManager& clothes) {
    engine::GameObject& root =
        panel(w, canvas, "WardrobeNews", art::ui("panel"), {1000, 700}, "Dress up!");
    picture(w, root, "NewsMonster", art::monsterButton(5, true), {-300, 60}, {180, 180});
    picture(w, root, "NewsArrow1", art::monsters("step_arrow"), {-150, 60}, {90, 90});
    engine::GameObject& hat = picture(w, root, "NewsHat", art::ui("tile_white"), {0, 60}, kTile);
    picture(w, hat, "NewsHatLook", art::monsterPart(5, 0, 4), {0, 0}, {230, 184});
    picture(w, root, "NewsArrow2", art::monsters("step_arrow"), {150, 60}, {90, 90});
    DressedFigures dressed{"news", {5}};
    dressedFigure(w, root, dressed, {5, {300, 50}, 0.5f});
    showSprite(dressed.figure(5)[0], dressed.options(5, 0)[4]);
    showSprite(dressed.figure(5)[1], dressed.options(5, 1)[5]);
    label(w, root, "NewsWords", "Tap a monster, then a hat, a top and shoes.",
          engine::textSize::body, {0, -130}, {880, 80});
    wordButton(w, root, "NewsOk", art::ui("button_green"), "OK", {0, -250}, {330, 110})
        .bind(clothes, &clothesManager::closeUpdateScreen);
    panelClose(w, root, "NewsClose", {440, 290}).bind(clothes, &clothesManager::closeUpdateScreen);
    clothes.updateScreenObject = &root;
    readAloud(root, "hint_wardrobe");
}

}  // namespace

clothesManager& addWardrobe(engine::World& w, engine::GameObject& canvas) {
    clothesManager& clothes = w.createObject("clothesManager").addComponent<clothesManager>();
    addParade(w, canvas, clothes);
    return clothes;
}

void addWardrobePanel(engine::World& w, engine::GameObject& canvas, clothesManager& clothes,
                      LevelManager& levels) {
    engine::GameObject& root =
        panel(w, canvas, "WardrobePanel", art::ui("bg_wardrobe"), kCanvasSize, "Wardrobe");
    // The wardrobe's stage covers the whole screen, so the dark screen under
    // it would never be seen: it only keeps taps from the menu, as the stage does.
    if (engine::GameObject* dim = root.findChild("WardrobePanelBackdrop"))
        dim->getComponent<engine::Image>()->color = engine::Color::clear();
    clothes.clothesScreen = &root;
    addMonsterButtons(w, root, clothes);
    addPreview(w, root, clothes);
    addOptionRows(w, root, clothes);
    button(w, root, "WardrobeHelp", art::ui("tutorial"), {560, 420}, kIconButton)
        .bind(levels, &LevelManager::newFeaturesButton);
    panelClose(w, root, "WardrobeClose", {710, 420})
        .bind(clothes, &clothesManager::closeClothesScreen);
    addNews(w, canvas, clothes);
}

}  // namespace scenes
