#include "game/ads/marketingManager.h"

#include "engine/Ui.h"
#include "engine/World.h"
#include "game/common/Settings.h"

void marketingManager::openMarket() {
    // With house ads off, no word of our other game anywhere.
    if (!settings::houseAdsOn(world())) return;
    if (engine::GameObject* o = downloadGameScreen.get()) o->setActive(true);
}

void marketingManager::showEntries() {
    const bool on = settings::houseAdsOn(world());
    for (const auto& button : moreGamesButtons) engine::show(button, on);
}

void marketingManager::closeMarket() {
    if (engine::GameObject* o = downloadGameScreen.get()) o->setActive(false);
}

void marketingManager::showOtherGame() {
    engine::Ref<marketingManager> self(this);
    game::openGrownUpCheck(world(), checkLook, [self](game::GrownUpAnswer answer) {
        marketingManager* m = self.get();
        if (m && answer == game::GrownUpAnswer::Passed) m->openStorePage();
    });
}

void marketingManager::openStorePage() {
    const bool ios = world().platform().kind() == engine::PlatformKind::IOS;
    const std::string& address = ios ? iosStoreAddress : androidStoreAddress;
    if (address.empty()) {
        world().log().write("marketingManager: no store address for this platform");
        return;
    }
    if (!world().platform().openUrl(address))
        world().log().write("marketingManager: the store page could not be opened");
}

void marketingManager::describe(engine::Describer& d) {
    d.op("openMarket", &marketingManager::openMarket);
    d.op("closeMarket", &marketingManager::closeMarket);
    d.op("showOtherGame", &marketingManager::showOtherGame);
    d.field("downloadGameScreen", downloadGameScreen);
    d.field("moreGamesButtons", moreGamesButtons);
    d.field("iosStoreAddress", iosStoreAddress);
    d.field("androidStoreAddress", androidStoreAddress);
}
