#include <array>

#include "engine/Animator.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/results/resultsScript.h"
#include "game/shell/LevelManager.h"
#include "game/wardrobe/resultClothesManager.h"
#include "scenes/Common.h"
#include "scenes/GoodbyeCard.h"
#include "scenes/MissedSumsParts.h"
#include "scenes/MonsterParts.h"
#include "scenes/Scenes.h"
#include "scenes/StarParts.h"

namespace scenes {

namespace {

struct GradeLook {
    const char* object;  // the field's name in resultsScript
    const char* grade;   // the grade, in letters
    const char* cheer;
    int stars;  // the grade also shows its stars, for those who cannot read yet
    engine::Color ink;
};

// Each grade has its own word and its own number of little stars, so that it
// never rests on the colour of its letters.
constexpr std::array<GradeLook, 4> kGrades = {{
    {"A_Plus", "A+", "Perfect!", 4, {0.13f, 0.55f, 0.25f, 1}},
    {"A", "A", "Great job!", 3, {0.14f, 0.38f, 0.75f, 1}},
    {"B_Plus", "B+", "Well done!", 2, {0.80f, 0.40f, 0.05f, 1}},
    {"B", "B", "Good try!", 1, {0.50f, 0.25f, 0.65f, 1}},
}};

constexpr engine::Vec2 kGradePanelSize{580, 340};  // the shape of panel_wide

engine::GameObject& addGradePanel(engine::World& w, engine::GameObject& canvas,
                                  const GradeLook& look) {
    engine::GameObject& panel =
        picture(w, canvas, look.object, art::ui("panel_wide"), {0, -160}, kGradePanelSize);
    engine::Text& grade = label(w, panel, std::string(look.object) + "Grade", look.grade,
                                engine::textSize::huge * 1.2f, {-140, 62}, {260, 190});
    grade.bold = true;
    grade.color = look.ink;
    grade.shadow = true;
    engine::Text& cheer = label(w, panel, std::string(look.object) + "Cheer", look.cheer,
                                engine::textSize::body, {-140, -52}, {300, 70});
    cheer.bold = true;
    for (int s = 0; s < look.stars; ++s)
        picture(
            w, panel, std::string(look.object) + "Star" + std::to_string(s), art::ui("star_bright"),
            {-140.0f + 52.0f * (static_cast<float>(s) - (look.stars - 1) / 2.0f), -112}, {50, 50});

    engine::GameObject& mascot = picture(w, panel, std::string(look.object) + "Mascot",
                                         art::ui("mascot"), {150, 0}, {230, 230});
    auto& anim = mascot.addComponent<engine::Animator>();
    anim.rules.push_back({"cheer", engine::Tween::Bounce, 14, 1.2f, {0, 1}});
    anim.setBool("cheer", true);

    panel.setActive(false);
    return panel;
}

}  // namespace

void buildResults(engine::World& w) {
    addSoundPlayer(w);
    addSwitchHolder(w);
    addMainCamera(w);
    LevelManager& levels = addLevelManager(w);
    // No quiz controller here: making one would zero the count this screen shows.
    resultsScript& results = w.createObject("resultsScript").addComponent<resultsScript>();
    results.star_bright.asset = art::ui("star_bright");
    results.star_dull.asset = art::ui("star_dull");

    engine::GameObject& canvas = addCanvas(w);
    background(w, canvas, art::ui("bg_results"));

    // The star total, counting up with the score.
    picture(w, canvas, "StarTotalIcon", art::ui("coin"), {540, 420}, {96, 96});
    engine::Text& total =
        label(w, canvas, "StarTotal", std::to_string(storedCount(w, keys::StarAward)),
              engine::textSize::large, {700, 418}, {200, 100});
    total.align = engine::TextAlign::Left;
    total.bold = true;
    results.resultsStarsText = &total;

    engine::Text& score =
        label(w, canvas, "Score", "0", engine::textSize::huge * 1.3f, {-110, 300}, {220, 210});
    score.align = engine::TextAlign::Right;
    score.bold = true;
    results.resultsText = &score;
    engine::Text& outOf =
        label(w, canvas, "OutOf", "/ 0", engine::textSize::huge * 1.3f, {190, 300}, {340, 210});
    outOf.align = engine::TextAlign::Left;
    outOf.bold = true;
    results.resultsStarsCollectedText = &outOf;

    for (int s = 0; s < 4; ++s) {
        engine::GameObject& star =
            picture(w, canvas, "Star" + std::to_string(s), art::ui("star_dull"),
                    {-330.0f + 220.0f * static_cast<float>(s), 110}, {190, 190});
        results.stars[static_cast<std::size_t>(s)] = star.getComponent<engine::Image>();
    }

    std::array<engine::GameObject*, 4> panels{};
    for (std::size_t g = 0; g < kGrades.size(); ++g)
        panels[g] = &addGradePanel(w, canvas, kGrades[g]);
    results.A_Plus = panels[0];
    results.A = panels[1];
    results.B_Plus = panels[2];
    results.B = panels[3];

    // Two monsters in their wardrobe clothes cheer beside the grade.
    resultClothesManager& cheer =
        w.createObject("resultClothesManager").addComponent<resultClothesManager>();
    addDressedMonsters(w, canvas, cheer.figures,
                       {{4, {-610, -150}, 0.62f}, {5, {610, -150}, 0.62f}});

    // After the results script, which saves this quiz's missed sums with the day's counts.
    addMissedSums(w, canvas);

    engine::Button& again = wordButton(w, canvas, "PlayAgainButton", art::ui("button_green"),
                                       "Play again", {-300, -415}, kBigButton);
    again.bind(results, &resultsScript::restart);

    // The one place an ad may come: on the way home, after the quiz is over.
    engine::Button& home = wordButton(w, canvas, "HomeButton", art::ui("button_blue"), "Home",
                                      {300, -415}, kBigButton);
    engine::Text& homeWord = *home.gameObject().getComponentInChildren<engine::Text>();
    homeWord.gameObject().transform.localPosition.x = 45;
    picture(w, home.gameObject(), "HomeIcon", art::ui("home"), {-120, 6}, {110, 110});
    home.bind(results, &resultsScript::playIntnerstialVideo);
    home.bind(levels, &LevelManager::homeScreen);

    // The ad units, in case the game reaches this screen before any menu made them.
    addAdComponents(w);
    addGoodbyeCard(w, canvas, levels, false);
}

}  // namespace scenes
