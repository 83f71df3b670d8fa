#include "game/stickers/CollectorBookButtonManager.h"

#include <initializer_list>

#include "engine/Ui.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/saveAndLoadManager.h"

namespace {

using Objects = std::initializer_list<const engine::Ref<engine::GameObject>*>;

void showAll(Objects objects, bool shown) {
    for (const engine::Ref<engine::GameObject>* r : objects)
        if (engine::GameObject* o = r->get()) o->setActive(shown);
}

bool shown(const engine::Ref<engine::GameObject>& r) {
    const engine::GameObject* o = r.get();
    return o && o->activeInHierarchy();
}

}  // namespace

void CollectorBookButtonManager::onFirstFrame() {
    stickerBookActive = false;
    theCollectorBookMan = world().findComponent<CollectorBookManager>(true);
    showAll({&letsPlayButton}, true);
}

void CollectorBookButtonManager::theCollectorBook() {
    if (shown(_theCollectorBookPanel)) {
        stickerBookActive = false;
        showAll({&_theCollectorBookPanel, &_LevelSelection}, false);
        showAll({&letsPlayButton, &_scrollViewManager, &stickerBookButton, &collectorBookButton,
                 &MusicButton, &SoundFXButton},
                true);
        return;
    }
    stickerBookActive = true;
    // The placed stickers are all stored already; the sticker book makes them
    // again from the store when it next shows its page.
    saveAndLoadManager::clearPage(world());
    CollectorBookManager::stickerCountActive = true;
    showAll({&_theCollectorBookPanel}, true);
    showAll({&letsPlayButton, &_LevelSelection, &_scrollViewManager, &_openCloseStickerBook,
             &stickerBookButton, &collectorBookButton, &MusicButton, &SoundFXButton},
            false);
}

void CollectorBookButtonManager::deactivateTutorialSection3() {
    showAll({&tutorialSection3, &tutorialSection3Icon, &tutorialSection4Close}, false);
    if (engine::GameObject* icon = StickerBookIcon.get())
        if (auto* image = icon->getComponent<engine::Image>()) image->sprite = stickerIcon;
}

void CollectorBookButtonManager::deactivateTutorialSection4() {
    showAll({&tutorialSection4}, false);
    world().store().setInt(keys::Tutorials, 1);
}

void CollectorBookButtonManager::describeStatics(engine::Describer& d) {
    d.field("stickerBookActive", stickerBookActive);
}

void CollectorBookButtonManager::describe(engine::Describer& d) {
    d.op("theCollectorBook", &CollectorBookButtonManager::theCollectorBook);
    d.op("deactivateTutorialSection3", &CollectorBookButtonManager::deactivateTutorialSection3);
    d.op("deactivateTutorialSection4", &CollectorBookButtonManager::deactivateTutorialSection4);
    d.field("_theCollectorBookPanel", _theCollectorBookPanel);
    d.field("theCollectorBookMan", theCollectorBookMan);
    d.field("letsPlayButton", letsPlayButton);
    d.field("_LevelSelection", _LevelSelection);
    d.field("_scrollViewManager", _scrollViewManager);
    d.field("_openCloseStickerBook", _openCloseStickerBook);
    d.field("stickerBookButton", stickerBookButton);
    d.field("collectorBookButton", collectorBookButton);
    d.field("MusicButton", MusicButton);
    d.field("SoundFXButton", SoundFXButton);
    d.field("tutorialSection3", tutorialSection3);
    d.field("tutorialSection4", tutorialSection4);
    d.field("tutorialSection3Icon", tutorialSection3Icon);
    d.field("tutorialSection4Close", tutorialSection4Close);
    d.field("StickerBookIcon", StickerBookIcon);
    d.field("stickerIcon", stickerIcon);
    describeStatics(d);
}
