#include "game/results/starAchievementManager.h"

#include <cstdint>
#include <limits>

#include "engine/World.h"
#include "game/common/AudioManager.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"

namespace {
std::string starsText(int total) { return "X " + std::to_string(total); }
}  // namespace

void starAchievementManager::onCreate() {
    canPurchase = false;
    theAnim = gameObject().getComponent<engine::Animator>();
    const std::string text = starsText(storedCount(world(), keys::StarAward));
    // A label the scene left out ends the refresh; the ones after it keep their text.
    for (auto* label : {&_starCountBackground, &_starCountForeground, &_starCountBackground_2,
                        &_starCountForeground_2}) {
        engine::Text* t = label->get();
        if (!t) return;
        t->text = text;
    }
}

void starAchievementManager::onFirstFrame() {
    engine::ProgressStore& store = world().store();
    if (store.hasKey(keys::StarAward)) return;
    store.setInt(keys::StarAward, kStartingStars);
    showTotal(kStartingStars);
}

void starAchievementManager::showTotal(int total) {
    const std::string text = starsText(total);
    for (auto* label : {&_starCountBackground, &_starCountForeground, &_starCountBackground_2,
                        &_starCountForeground_2})
        if (engine::Text* t = label->get()) t->text = text;
}

void starAchievementManager::decreaseCoins(int StickerCost) {
    const long long left =
        static_cast<long long>(storedCount(world(), keys::StarAward)) - StickerCost;
    if (left < 0) {
        if (engine::Text* missing = lowCoinsMissing.get())
            missing->text =
                "You need " + std::to_string(-left) + (left == -1 ? " more star." : " more stars.");
        if (engine::GameObject* panel = lowCoinsScreen.get()) panel->setActive(true);
        return;
    }
    // A negative cost would be a gift; never let it carry the total past its range.
    const std::int32_t total = left > std::numeric_limits<std::int32_t>::max()
                                   ? std::numeric_limits<std::int32_t>::max()
                                   : static_cast<std::int32_t>(left);
    canPurchase = true;
    writeStoredCount(world(), keys::StarAward, total);
    showTotal(total);
}

void starAchievementManager::closeLowCoinScreen() {
    if (engine::GameObject* panel = lowCoinsScreen.get()) panel->setActive(false);
}

void starAchievementManager::increaseStarCount() {
    for (auto* label : {&_starCountBackground, &_starCountForeground, &_starCountBackground_2,
                        &_starCountForeground_2})
        if (engine::Text* t = label->get())
            t->text = starsText(storedCount(world(), keys::StarAward));
    startRoutine(playTheStarGrow());
}

engine::Routine starAchievementManager::playTheStarGrow() {
    if (world().sceneName() == sceneNames::MainMenu) co_return;
    if (AudioManager* a = AudioManager::find(world())) a->PlayEffect("gotCoin");
    if (engine::Animator* anim = theAnim.get()) anim->setTrigger("PlayStarTrigger");
    co_await wait(kGrowSeconds);
    if (engine::Animator* anim = theAnim.get()) anim->setTrigger("PlayStarTrigger");
}

void starAchievementManager::describe(engine::Describer& d) {
    d.op("decreaseCoins", &starAchievementManager::decreaseCoins);
    d.op("closeLowCoinScreen", &starAchievementManager::closeLowCoinScreen);
    d.op("increaseStarCount", &starAchievementManager::increaseStarCount);
    d.field("_starCountBackground", _starCountBackground);
    d.field("_starCountForeground", _starCountForeground);
    d.field("_starCountBackground_2", _starCountBackground_2);
    d.field("_starCountForeground_2", _starCountForeground_2);
    d.field("theAnim", theAnim);
    d.field("lowCoinsScreen", lowCoinsScreen);
    d.field("lowCoinsMissing", lowCoinsMissing);
    describeStatics(d);
}

void starAchievementManager::describeStatics(engine::Describer& d) {
    d.field("canPurchase", canPurchase);
}
