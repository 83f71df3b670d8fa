#include "game/results/BonusStarManagerScript.h"

#include <algorithm>

#include "engine/World.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/results/starAchievementManager.h"

void BonusStarManagerScript::onFirstFrame() {
    if (engine::GameObject* panel = got5StarsScreen.get()) panel->setActive(false);
}

void BonusStarManagerScript::onFrame() {
    if (!got5StarsBool || world().sceneName() != sceneNames::MainMenu) return;
    world().log().write("This happened");
    if (engine::GameObject* panel = got5StarsScreen.get()) panel->setActive(true);
    getCoinsforWinStreak();
    got5StarsBool = false;
}

void BonusStarManagerScript::bonusStarScreen() {
    if (engine::GameObject* panel = got5StarsScreen.get()) panel->setActive(!panel->activeSelf());
}

void BonusStarManagerScript::getCoinsforWinStreak() {
    if (!got5StarsScreen) return;
    const std::string message =
        "YOU GOT AN ADDITIONAL " + std::to_string(totalBonusCoins) + " STARS KEEP IT UP";
    if (engine::Text* t = bonusPointsWhite.get()) t->text = message;
    if (engine::Text* t = bonusPointsBlack.get()) t->text = message;

    // More coins asked for than the panel holds would never fill the list.
    const int shown = std::clamp(totalBonusCoins, 0, static_cast<int>(_coins.size()));
    _CoinsToActivate.clear();
    while (static_cast<int>(_CoinsToActivate.size()) < shown) {
        const int pick = world().random().range(0, static_cast<int>(_coins.size()) - 1);
        if (std::find(_CoinsToActivate.begin(), _CoinsToActivate.end(), pick) ==
            _CoinsToActivate.end())
            _CoinsToActivate.push_back(pick);
    }
    for (int index : _CoinsToActivate)
        if (engine::GameObject* coin = _coins[static_cast<std::size_t>(index)].get())
            coin->setActive(true);
    invoke(&BonusStarManagerScript::callCollectCoins, kCollectDelay);
}

void BonusStarManagerScript::callCollectCoins() { startRoutine(collectCoins()); }

engine::Routine BonusStarManagerScript::collectCoins() {
    for (int k = 0; k < totalBonusCoins; ++k) {
        // The panel promises these stars, so each collected coin adds one.
        addToStoredCount(world(), keys::StarAward, 1);
        if (auto* counter = world().findComponent<starAchievementManager>())
            counter->increaseStarCount();
        co_await wait(kCoinSeconds);
    }
}

void BonusStarManagerScript::describe(engine::Describer& d) {
    d.op("bonusStarScreen", &BonusStarManagerScript::bonusStarScreen);
    d.op("getCoinsforWinStreak", &BonusStarManagerScript::getCoinsforWinStreak);
    d.op("callCollectCoins", &BonusStarManagerScript::callCollectCoins);
    d.field("got5StarsScreen", got5StarsScreen);
    d.field("_coins", _coins);
    d.field("_CoinsToActivate", _CoinsToActivate);
    d.field("bonusPointsWhite", bonusPointsWhite);
    d.field("bonusPointsBlack", bonusPointsBlack);
    d.field("totalBonusCoins", totalBonusCoins);
    describeStatics(d);
}

void BonusStarManagerScript::describeStatics(engine::Describer& d) {
    d.field("got5StarsBool", got5StarsBool);
}
