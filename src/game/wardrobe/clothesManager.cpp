#include "game/wardrobe/clothesManager.h"

#include "engine/Animator.h"
#include "engine/Format.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ads/AdManagerInterAds.h"
#include "game/ads/AdManagerRewardedAds.h"
#include "game/ads/marketingManager.h"
#include "game/common/AudioManager.h"
#include "game/common/Settings.h"
#include "game/common/StoreKeys.h"

namespace {

using engine::setText;
using engine::show;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The figure a part image belongs to hops once, if the scene gave it the move.
void hop(const engine::Ref<engine::GameObject>& part) {
    engine::GameObject* o = part.get();
    engine::GameObject* figure = o ? o->parent() : nullptr;
    if (engine::Animator* a = figure ? figure->getComponent<engine::Animator>() : nullptr)
        a->setTrigger("dressed");
}

}  // namespace

void clothesManager::onFirstFrame() {
    engine::ProgressStore& store = world().store();
    if (!store.hasKey(keys::UpdateScreenV2)) {
        world().log().write("GOT HERE: " + engine::formatInt(store.getInt(keys::UpdateScreenV2)));
        store.setInt(keys::UpdateScreenV2, 100);
    }
    currentMonsterActive = 0;
    int last = store.getInt(keys::MonsterLastSelected);
    if (!wardrobe::isMonster(last)) {
        // Only a damaged store holds another number: the wardrobe opens on the bat.
        world().log().write(
            "clothes: monsterLastSelected holds no monster of 0 to 5; the bat is shown");
        last = 0;
    }
    MonsterSelected(last);
    setClothes();
    if (!store.hasKey(keys::MonsterLastSelected)) store.setInt(keys::MonsterLastSelected, 0);
    showAdWords();
}

engine::Ref<engine::GameObject>& clothesManager::preview(int part) {
    return part == 0 ? previewHead : part == 1 ? previewBody : previewFeet;
}

void clothesManager::MonsterSelected(int monsterChoice) {
    for (int i = 0; i < wardrobe::kMonsters; ++i)
        showSprite(monsterSelectedButton[at(i)], monsterOff[at(i)]);
    // A number outside the table can only come from a miswired control: it
    // selects nothing and stores nothing.
    if (wardrobe::isMonster(monsterChoice)) {
        const int m = monsterChoice;
        showSprite(monsterSelectedButton[at(m)], monsterOn[at(m)]);
        currentMonsterActive = m;
        world().store().setInt(keys::MonsterLastSelected, m);
        const std::array<std::array<engine::Ref<engine::GameObject>, 6>*, 3> buttons = {
            &optionHead, &optionBody, &optionFeet};
        for (int p = 0; p < wardrobe::kParts; ++p) {
            const wardrobe::OptionSprites& looks = figures.options(m, p);
            showSprite(preview(p), looks[at(wardrobe::storedLook(world(), m, p))]);
            for (int i = 0; i < wardrobe::kOptions; ++i)
                showSprite((*buttons[at(p)])[at(i)], looks[at(i + 1)]);
        }
        showOfferLooks();
    }
    setClothes();
}

void clothesManager::showOfferLooks() {
    const int m = currentMonsterActive;
    if (!wardrobe::isMonster(m)) return;
    for (int o = 0; o < 6; ++o) {
        const int option = offerOption[at(o)];
        if (option >= 0 && option < wardrobe::kOptions)
            showSprite(offerLooks[at(o)], figures.options(m, o / 2)[at(option + 1)]);
    }
}

void clothesManager::putOn(int part, int choice, const char* sound) {
    const int m = currentMonsterActive;
    if (!wardrobe::isMonster(m) || choice < 0 || choice >= wardrobe::kOptions) return;
    world().store().setInt(keys::monsterPart(m, part), choice + 1);
    showSprite(preview(part), figures.options(m, part)[at(wardrobe::storedLook(world(), m, part))]);
    hop(preview(part));
    dressedSinceOpen_ |= 1u << m;
    if (AudioManager* audio = AudioManager::find(world())) audio->PlayEffect(sound);
}

void clothesManager::Hat_Holder(int hatChoosen) { putOn(0, hatChoosen, "Button"); }
void clothesManager::Body_Holder(int bodyChoosen) { putOn(1, bodyChoosen, "Button"); }
void clothesManager::Feet_Holder(int feetChoosen) { putOn(2, feetChoosen, "Button"); }

void clothesManager::adOffer(int offer) {
    CallAds();
    int last = world().store().getInt(keys::MonsterLastSelected);
    if (!wardrobe::isMonster(last)) last = 0;
    world().store().setInt(monsterName[at(last)] + monsterParts[at(offer)], 1);
    // Where no ad plays, the button gives what it shows at once, with the
    // stars' sound and the preview's hop.
    if (!adsPlay()) putOn(offer / 2, offerOption[at(offer)], "Stars");
}

void clothesManager::onClickHeadFirst() { adOffer(0); }
void clothesManager::onClickHeadSecond() { adOffer(1); }
void clothesManager::onClickBodyFirst() { adOffer(2); }
void clothesManager::onClickBodySecond() { adOffer(3); }
void clothesManager::onClickFeetFirst() { adOffer(4); }
void clothesManager::onClickFeetSecond() { adOffer(5); }

void clothesManager::CallAds() {
    if (!settings::houseAdsOn(world())) return;
    switch (world().platform().kind()) {
        case engine::PlatformKind::IOS:
            if (AdManagerRewardedAds* unit = AdManagerRewardedAds::instance) unit->ShowAd();
            break;
        case engine::PlatformKind::Android:
            if (AdManagerInterAds* unit = AdManagerInterAds::instance) unit->ShowAd();
            break;
        case engine::PlatformKind::Other:
            return;
    }
    world().log().write("Reward Ad Shown");
}

bool clothesManager::adsPlay() {
    return world().platform().kind() != engine::PlatformKind::Other &&
           settings::houseAdsOn(world());
}

void clothesManager::showAdWords() {
    const bool ads = adsPlay();
    for (const engine::Ref<engine::Text>& words : adOfferWords)
        setText(words, ads ? adWord : noAdWord);
    for (const engine::Ref<engine::GameObject>& offer : adOffers)
        showSprite(offer, ads ? adLook : freeLook);
    for (const engine::Ref<engine::GameObject>& look : offerLooks) show(look, !ads);
    setText(adOfferNote, ads ? adNoteWords : noAdNoteWords);
}

void clothesManager::setClothes() { figures.dressAll(world()); }

void clothesManager::openClothesScreen() {
    dressedSinceOpen_ = 0;
    show(clothesScreen, true);
}

void clothesManager::closeClothesScreen() {
    setClothes();
    show(clothesScreen, false);
    for (int m = 0; m < wardrobe::kMonsters; ++m)
        if (dressedSinceOpen_ & (1u << m)) hop(figures.figure(m)[0]);
    dressedSinceOpen_ = 0;
}

void clothesManager::openNewFeatures() {
    world().store().setInt(keys::UpdateScreenV2, 1);
    show(updateScreenObject, true);
}

void clothesManager::closeUpdateScreen() { show(updateScreenObject, false); }

void clothesManager::showOtherGame() {
    // The one way to the other title's store page, behind the grown-ups' check.
    if (marketingManager* market = world().findComponent<marketingManager>())
        market->showOtherGame();
}

void clothesManager::describe(engine::Describer& d) {
    d.op("MonsterSelected", &clothesManager::MonsterSelected);
    d.op("Hat_Holder", &clothesManager::Hat_Holder);
    d.op("Body_Holder", &clothesManager::Body_Holder);
    d.op("Feet_Holder", &clothesManager::Feet_Holder);
    d.op("onClickHeadFirst", &clothesManager::onClickHeadFirst);
    d.op("onClickHeadSecond", &clothesManager::onClickHeadSecond);
    d.op("onClickBodyFirst", &clothesManager::onClickBodyFirst);
    d.op("onClickBodySecond", &clothesManager::onClickBodySecond);
    d.op("onClickFeetFirst", &clothesManager::onClickFeetFirst);
    d.op("onClickFeetSecond", &clothesManager::onClickFeetSecond);
    d.op("CallAds", &clothesManager::CallAds);
    d.op("setClothes", &clothesManager::setClothes);
    d.op("openClothesScreen", &clothesManager::openClothesScreen);
    d.op("closeClothesScreen", &clothesManager::closeClothesScreen);
    d.op("openNewFeatures", &clothesManager::openNewFeatures);
    d.op("closeUpdateScreen", &clothesManager::closeUpdateScreen);
    d.op("showOtherGame", &clothesManager::showOtherGame);
    d.field("clothesScreen", clothesScreen);
    figures.describe(d);
    d.field("monsterOff", monsterOff);
    d.field("monsterOn", monsterOn);
    d.field("monsterSelectedButton", monsterSelectedButton);
    d.field("previewHead", previewHead);
    d.field("previewBody", previewBody);
    d.field("previewFeet", previewFeet);
    d.field("optionHead", optionHead);
    d.field("optionBody", optionBody);
    d.field("optionFeet", optionFeet);
    d.field("currentMonsterActive", currentMonsterActive);
    d.field("monsterName", monsterName);
    d.field("monsterParts", monsterParts);
    d.field("updateScreenObject", updateScreenObject);
    d.field("adOfferWords", adOfferWords);
    d.field("adOffers", adOffers);
    d.field("offerLooks", offerLooks);
    d.field("offerOption", offerOption);
    d.field("adOfferNote", adOfferNote);
}
