#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"

namespace scenes {

// A plain play menu: straight to the three kinds of sums, or the race.
void buildSecondMainMenu(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    engine::Text& title =
        label(w, canvas, "Title", "Let's play!", engine::textSize::huge, {0, 350}, {1000, 170});
    title.bold = true;
    readAloud(title.gameObject(), "lets_play");

    struct Choice {
        const char* name;
        const char* tile;
        const char* word;
        int sign;
    };
    constexpr Choice kChoices[] = {{"AddButton", "button_green", "Add", 1},
                                   {"TakeAwayButton", "button_orange", "Take away", 2},
                                   {"MixButton", "button_purple", "Mix", 3}};
    float y = 150;
    for (const Choice& c : kChoices) {
        engine::Button& b =
            wordButton(w, canvas, c.name, art::ui(c.tile), c.word, {-260, y}, kBigButton);
        b.bind(levels, &LevelManager::mathSignSelection, c.sign);
        y -= 190;
    }
    wordButton(w, canvas, "RaceButton", art::ui("button_blue"), "Race", {320, 150}, kBigButton)
        .bind(levels, &LevelManager::CompetitionLevel);
    picture(w, canvas, "Mascot", art::ui("mascot"), {320, -160}, {300, 300});

    button(w, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, &LevelManager::homeScreen);
    button(w, canvas, "SettingsButton", art::ui("settings"), {680, 400}, kIconButton)
        .bind(levels, &LevelManager::settings);
}

}  // namespace scenes
