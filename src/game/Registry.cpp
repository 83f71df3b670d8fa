#include "game/Registry.h"

#include "game/ads/AdManagerBannerAds.h"
#include "game/ads/AdManagerInterAds.h"
#include "game/ads/AdManagerRewardedAds.h"
#include "game/ads/AdsInitializer.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/dot.h"
#include "game/results/BonusStarManagerScript.h"
#include "game/results/starAchievementManager.h"
#include "game/shell/SceneManagerSystem.h"

namespace game {

void registerStatics(engine::World& world) {
    world.registerStatics(GameManager::kClassName, &GameManager::describeStatics);
    world.registerStatics(SceneManagerSystem::kClassName, &SceneManagerSystem::describeStatics);
    world.registerStatics(dot::kClassName, &dot::describeStatics);
    world.registerStatics(starAchievementManager::kClassName,
                          &starAchievementManager::describeStatics);
    world.registerStatics(BonusStarManagerScript::kClassName,
                          &BonusStarManagerScript::describeStatics);
    world.registerStatics(AdsInitializer::kClassName, &AdsInitializer::describeStatics);
    world.registerStatics(AdManagerInterAds::kClassName, &AdManagerInterAds::describeStatics);
    world.registerStatics(AdManagerRewardedAds::kClassName, &AdManagerRewardedAds::describeStatics);
    world.registerStatics(AdManagerBannerAds::kClassName, &AdManagerBannerAds::describeStatics);
}

}  // namespace game
