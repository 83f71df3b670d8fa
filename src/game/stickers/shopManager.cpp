#include "game/stickers/shopManager.h"

#include "engine/World.h"
#include "game/common/AudioManager.h"
#include "game/results/starAchievementManager.h"
#include "game/stickers/saveAndLoadManager.h"

void shopManager::onFirstFrame() {
    theSaveAndLoadManager = world().findComponent<saveAndLoadManager>(true);
}

void shopManager::purchaseButton(std::string theChoosenSticker) {
    if (!starAchievementManager::canPurchase) return;
    for (const engine::Ref<engine::GameObject>& ref : _theAliens) {
        engine::GameObject* original = ref.get();
        if (!original || original->name != theChoosenSticker) continue;
        engine::GameObject& sticker = world().instantiate(*original, {0, 0, 0}, 0);
        // A bought sticker has its template's own size on the page, as it will
        // have each time the page is loaded again.
        sticker.transform.localScale = {original->transform.localScale.x,
                                        original->transform.localScale.y, 1.2f};
        if (saveAndLoadManager* saver = theSaveAndLoadManager.get()) {
            // It lies in a free place of the page, not on the stickers bought before.
            const engine::Vec2 at = saver->freePlaceFor(sticker);
            sticker.transform.localPosition.x = at.x;
            sticker.transform.localPosition.y = at.y;
            saver->Save();
        }
        world().store().setString(original->name, "1");
        if (AudioManager* audio = AudioManager::find(world())) audio->PlayEffect("gotCoin");
    }
    starAchievementManager::canPurchase = false;
}

void shopManager::describe(engine::Describer& d) {
    d.op("purchaseButton", &shopManager::purchaseButton);
    d.field("_theAliens", _theAliens);
    d.field("theSaveAndLoadManager", theSaveAndLoadManager);
}
