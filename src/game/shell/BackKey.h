#pragma once

#include <string_view>

#include "engine/Component.h"

// Escape on a keyboard and the back key of an Android phone: the first press
// closes the panel drawn on top; with no panel open it goes back to the main
// menu. On the main menu with nothing open it does nothing, so that a child
// pressing it again and again never leaves the game.
class BackKey final : public engine::Behaviour<BackKey> {
public:
    static constexpr const char* kClassName = "BackKey";
    // Objects with this tag are panels the back key may close.
    static constexpr std::string_view kPanelTag = "Panel";

    void onFrame() override;
    void describe(engine::Describer& d) override;

    // What one press does; bound to nothing, called by the frame step.
    void goBack();
};
