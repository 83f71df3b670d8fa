#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Ui.h"

// The bonus-star panel: announces extra stars, shows a few coins picked at
// random, then collects them one by one onto the star counter.
class BonusStarManagerScript final : public engine::Behaviour<BonusStarManagerScript> {
public:
    static constexpr const char* kClassName = "BonusStarManagerScript";
    static constexpr float kCollectDelay = 1.0f;
    static constexpr float kCoinSeconds = 0.2f;

    engine::Ref<engine::GameObject> got5StarsScreen;
    // A request to open the panel on the main menu.
    static inline bool got5StarsBool = false;
    std::vector<engine::Ref<engine::GameObject>> _coins =
        std::vector<engine::Ref<engine::GameObject>>(10);
    std::vector<int> _CoinsToActivate;
    engine::Ref<engine::Text> bonusPointsWhite;
    engine::Ref<engine::Text> bonusPointsBlack;
    int totalBonusCoins = 5;

    void onFirstFrame() override;
    void onFrame() override;

    void bonusStarScreen();
    void getCoinsforWinStreak();
    void callCollectCoins();

    engine::Routine collectCoins();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { got5StarsBool = false; }
};
