#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The panel that tells of another game by the same makers, with a link to
// its store page.
class marketingManager final : public engine::Behaviour<marketingManager> {
public:
    static constexpr const char* kClassName = "marketingManager";

    engine::Ref<engine::GameObject> downloadGameScreen;
    // Store pages of the other title, set by the scene; other platforms use the Android page.
    std::string iosStoreAddress;
    std::string androidStoreAddress;

    void describe(engine::Describer& d) override;

    void openMarket();
    void closeMarket();
    void showOtherGame();
};
