#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/services/GrownUpCheck.h"

// The panel that tells of another game by the same makers, with a link to
// its store page behind the grown-ups' check.
class marketingManager final : public engine::Behaviour<marketingManager> {
public:
    static constexpr const char* kClassName = "marketingManager";

    engine::Ref<engine::GameObject> downloadGameScreen;
    // Store pages of the other title, set by the scene; other platforms use the Android page.
    std::string iosStoreAddress;
    std::string androidStoreAddress;
    // How the grown-ups' check looks, set by the scene.
    game::GrownUpCheckLook checkLook;
    // The menu's "More games" buttons, which open the panel: shown only while house ads are
    // on, so that no control leads nowhere.
    std::array<engine::Ref<engine::GameObject>, 2> moreGamesButtons;

    void onFirstFrame() override { showEntries(); }
    void describe(engine::Describer& d) override;
    // Shows or hides the "More games" buttons by the house-ads setting.
    void showEntries();

    void openMarket();
    void closeMarket();
    // Asks for the grown-ups' check; a grown-up who passes it reaches the store page.
    void showOtherGame();

private:
    void openStorePage();
};
