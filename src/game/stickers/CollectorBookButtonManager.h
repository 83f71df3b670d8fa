#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "game/stickers/CollectorBookManager.h"

// Opens and closes the collector book over the main menu, taking the menu's
// controls and the sticker book's placed stickers off the screen while it is
// open, and dismisses the two hints about the sticker and collector books.
class CollectorBookButtonManager final : public engine::Behaviour<CollectorBookButtonManager> {
public:
    static constexpr const char* kClassName = "CollectorBookButtonManager";

    engine::Ref<engine::GameObject> _theCollectorBookPanel;
    engine::Ref<CollectorBookManager> theCollectorBookMan;
    engine::Ref<engine::GameObject> letsPlayButton;
    engine::Ref<engine::GameObject> _LevelSelection;
    engine::Ref<engine::GameObject> _scrollViewManager;
    engine::Ref<engine::GameObject> _openCloseStickerBook;
    // Set while the collector book is open.
    static inline bool stickerBookActive = false;
    engine::Ref<engine::GameObject> stickerBookButton;
    engine::Ref<engine::GameObject> collectorBookButton;
    engine::Ref<engine::GameObject> MusicButton;
    engine::Ref<engine::GameObject> SoundFXButton;
    engine::Ref<engine::GameObject> tutorialSection3;
    engine::Ref<engine::GameObject> tutorialSection4;
    engine::Ref<engine::GameObject> tutorialSection3Icon;
    engine::Ref<engine::GameObject> tutorialSection4Close;
    engine::Ref<engine::GameObject> StickerBookIcon;
    engine::Sprite stickerIcon;

    void onFirstFrame() override;

    void theCollectorBook();
    void deactivateTutorialSection3();
    void deactivateTutorialSection4();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { stickerBookActive = false; }
};
