#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ui.h"

class saveAndLoadManager;

// What every placed sticker does: it lies on "Canvas" over the book's page,
// follows the finger while dragged, lying on top and a little bigger, stays on
// the page, and lands with a soft sound; the page's owner, `saveAndLoadManager`,
// saves the page and its stacking order.
class dragAndDropStickers final : public engine::Behaviour<dragAndDropStickers> {
public:
    static constexpr const char* kClassName = "dragAndDropStickers";
    // How much bigger a sticker is while a finger holds it.
    static constexpr float kHeldScale = 1.12f;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vec3 _startPosition;
    static inline engine::Ref<engine::GameObject> itemBeingDragged;
    engine::Ref<saveAndLoadManager> theSaveAndLoadManager;

    void onCreate() override;
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

    // The nearest place to `at` (on its parent, "Canvas") where the whole
    // sticker, at its size now, lies on the part of the page a finger can
    // reach: inside the screen, clear of the tray and the book's controls.
    engine::Vec2 onThePage(engine::Vec2 at) const;

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { itemBeingDragged = nullptr; }

private:
    // Where the finger has taken the sticker, before the page's edges hold it.
    engine::Vec2 finger_;
    engine::Vec3 restingScale_{1, 1, 1};
    bool held_ = false;
};
