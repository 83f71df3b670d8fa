#include "game/stickers/additionalFeaturesManager.h"

void additionalFeaturesManager::onFirstFrame() {
    if (engine::Animator* anim = OpenUp.get()) anim->setBool(kOpenWindow, open());
}

void additionalFeaturesManager::onFrame() {
    engine::GameObject* menu = AdditionalFeaturesMenu.get();
    if (!menu) return;
    const engine::Animator* anim = OpenUp.get();
    const bool onScreen = open() || (anim && anim->drawerIn(kOpenWindow) > 0);
    if (menu->activeSelf() != onScreen) menu->setActive(onScreen);
}

bool additionalFeaturesManager::open() const {
    const engine::Animator* anim = OpenUp.get();
    return anim && anim->getBool(kOpenWindow);
}

void additionalFeaturesManager::setOpen(bool open) {
    if (engine::Animator* anim = OpenUp.get()) anim->setBool(kOpenWindow, open);
}

void additionalFeaturesManager::showBackdrop(bool shown) {
    if (engine::GameObject* backdrop = theBlackBackGround.get()) backdrop->setActive(shown);
}

void additionalFeaturesManager::ExtrasButton() {
    if (open()) {
        setOpen(false);
        showBackdrop(false);
        return;
    }
    setOpen(true);
    invoke(&additionalFeaturesManager::openTheWindow, kBackdropDelay);
}

void additionalFeaturesManager::openTheWindow() {
    // A menu closed again before its backdrop came must not leave the backdrop
    // over the screen on its own, hiding the menu's buttons from taps.
    if (open()) showBackdrop(true);
}

void additionalFeaturesManager::closeExtrasButton() { setOpen(false); }

void additionalFeaturesManager::ExtrasRightButton() { setOpen(!open()); }

void additionalFeaturesManager::SwitchBackgroundOff() { showBackdrop(false); }

void additionalFeaturesManager::describe(engine::Describer& d) {
    d.op("ExtrasButton", &additionalFeaturesManager::ExtrasButton);
    d.op("closeExtrasButton", &additionalFeaturesManager::closeExtrasButton);
    d.op("ExtrasRightButton", &additionalFeaturesManager::ExtrasRightButton);
    d.op("openTheWindow", &additionalFeaturesManager::openTheWindow);
    d.op("SwitchBackgroundOff", &additionalFeaturesManager::SwitchBackgroundOff);
    d.field("theExtrasButton", theExtrasButton);
    d.field("theExtrasButtonText", theExtrasButtonText);
    d.field("AdditionalFeaturesMenu", AdditionalFeaturesMenu);
    d.field("OpenUp", OpenUp);
    d.field("theBlackBackGround", theBlackBackGround);
}
