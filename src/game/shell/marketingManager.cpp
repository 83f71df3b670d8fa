#include "game/shell/marketingManager.h"

#include "engine/World.h"

void marketingManager::openMarket() {
    if (engine::GameObject* o = downloadGameScreen.get()) o->setActive(true);
}

void marketingManager::closeMarket() {
    if (engine::GameObject* o = downloadGameScreen.get()) o->setActive(false);
}

void marketingManager::showOtherGame() {
    const bool ios = world().platform().kind() == engine::PlatformKind::IOS;
    const std::string& address = ios ? iosStoreAddress : androidStoreAddress;
    if (address.empty()) {
        world().log().write("marketingManager: no store address for this platform");
        return;
    }
    world().platform().openUrl(address);
}

void marketingManager::describe(engine::Describer& d) {
    d.op("openMarket", &marketingManager::openMarket);
    d.op("closeMarket", &marketingManager::closeMarket);
    d.op("showOtherGame", &marketingManager::showOtherGame);
    d.field("downloadGameScreen", downloadGameScreen);
    d.field("iosStoreAddress", iosStoreAddress);
    d.field("androidStoreAddress", androidStoreAddress);
}
