#include "game/stickers/dragAndDropStickers.h"

#include "engine/World.h"
#include "game/common/AudioManager.h"
#include "game/stickers/PlacedStickers.h"
#include "game/stickers/saveAndLoadManager.h"

using placedStickers::putOnTop;

void dragAndDropStickers::onCreate() {
    theSaveAndLoadManager = world().findComponent<saveAndLoadManager>();
    engine::GameObject* canvas = world().find("Canvas");
    _canvas = canvas ? canvas->getComponent<engine::Canvas>() : nullptr;
    engine::GameObject& self = gameObject();
    if (canvas) {
        self.setParent(canvas, true);
        // A new sticker goes on top of the page's stickers; the first one just
        // above the page itself, so that the book's controls stay over it.
        int at = placedStickers::topSticker(*canvas, &self);
        if (at < 0 && theSaveAndLoadManager)
            if (engine::GameObject* page = theSaveAndLoadManager->_theStickerPage.get();
                page && page->parent() == canvas)
                at = page->siblingIndex();
        if (at >= 0) self.setSiblingIndex(at + 1);
    }
    _rectTransform = self.getComponent<engine::RectTransform>();
    _canvasGroup = self.getComponent<engine::CanvasGroup>();
}

engine::Vec2 dragAndDropStickers::onThePage(engine::Vec2 at) const {
    if (const saveAndLoadManager* page = theSaveAndLoadManager.get())
        return page->keptOnThePage(gameObject(), at);
    return at;
}

void dragAndDropStickers::onBeginDrag(const engine::PointerEvent&) {
    engine::GameObject& self = gameObject();
    itemBeingDragged = &self;
    _startPosition = self.worldPosition();
    if (engine::CanvasGroup* g = _canvasGroup.get()) {
        g->blocksPointer = false;
        g->alpha = 1;
    }
    putOnTop(self);
    finger_ = {self.transform.localPosition.x, self.transform.localPosition.y};
    if (!held_) {
        restingScale_ = self.transform.localScale;
        self.transform.localScale = {restingScale_.x * kHeldScale, restingScale_.y * kHeldScale,
                                     restingScale_.z};
        held_ = true;
    }
}

void dragAndDropStickers::onDrag(const engine::PointerEvent& e) {
    engine::Canvas* canvas = _canvas.get();
    const float s = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
    // Screen pixels count downwards; the canvas counts upwards.
    finger_ = {finger_.x + e.delta.x / s, finger_.y - e.delta.y / s};
    // The sticker follows the finger as far as the page a finger can reach
    // goes: it slides along the tray's edge and round the book's controls,
    // and never goes under them, where no finger could find it again.
    const engine::Vec2 kept = onThePage(finger_);
    engine::Vec3& at = gameObject().transform.localPosition;
    at.x = kept.x;
    at.y = kept.y;
}

void dragAndDropStickers::onEndDrag(const engine::PointerEvent&) {
    engine::GameObject& self = gameObject();
    if (engine::CanvasGroup* g = _canvasGroup.get()) g->alpha = 1;
    itemBeingDragged = nullptr;
    if (held_) {
        self.transform.localScale = restingScale_;
        held_ = false;
    }
    if (engine::CanvasGroup* g = _canvasGroup.get()) g->blocksPointer = true;
    if (saveAndLoadManager* page = theSaveAndLoadManager.get()) page->stickerDropped();
    putOnTop(self);
    if (AudioManager* audio = AudioManager::find(world())) audio->PlayEffect("Button");
}

void dragAndDropStickers::describe(engine::Describer& d) {
    d.field("_canvas", _canvas);
    d.field("_rectTransform", _rectTransform);
    d.field("_canvasGroup", _canvasGroup);
    d.field("_startPosition", _startPosition);
    describeStatics(d);
    d.field("theSaveAndLoadManager", theSaveAndLoadManager);
}

void dragAndDropStickers::describeStatics(engine::Describer& d) {
    d.field("itemBeingDragged", itemBeingDragged);
}
