#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Ui.h"

// The star counter: shows the star total on four labels, grants the starting
// stars, spends stars for the sticker shop through a one-shot gate, tells the
// player when there are not enough stars, and plays a short star animation.
class starAchievementManager final : public engine::Behaviour<starAchievementManager> {
public:
    static constexpr const char* kClassName = "starAchievementManager";
    static constexpr int kStartingStars = 100;
    static constexpr float kGrowSeconds = 0.4f;

    engine::Ref<engine::Text> _starCountBackground;
    engine::Ref<engine::Text> _starCountForeground;
    engine::Ref<engine::Text> _starCountBackground_2;
    engine::Ref<engine::Text> _starCountForeground_2;
    engine::Ref<engine::Animator> theAnim;
    // Set when a sticker's cost has just been paid; the sticker shop clears it.
    static inline bool canPurchase = false;
    engine::Ref<engine::GameObject> lowCoinsScreen;
    // On the not-enough-stars panel: how many stars are still missing.
    engine::Ref<engine::Text> lowCoinsMissing;

    void onCreate() override;
    void onFirstFrame() override;

    void decreaseCoins(int StickerCost);
    void closeLowCoinScreen();
    void increaseStarCount();

    engine::Routine playTheStarGrow();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { canPurchase = false; }

private:
    void showTotal(int total);
};
