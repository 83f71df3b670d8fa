#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// A show/hide toggle for a book's panel: hiding it also hides the dark
// backdrop behind it; showing it leaves the backdrop as it is.
class OpenCollectorBook final : public engine::Behaviour<OpenCollectorBook> {
public:
    static constexpr const char* kClassName = "OpenCollectorBook";

    engine::Ref<engine::GameObject> stickerBook;
    engine::Ref<engine::GameObject> theBlackBackGround;

    void switchStickerBookOnOff();

    void describe(engine::Describer& d) override;
};
