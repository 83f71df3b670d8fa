#pragma once

#include <string_view>

#include "engine/Component.h"

// Escape on a keyboard and the back key of an Android phone close the
// top-most thing on screen that a tap could close: a panel of the menu, the
// grown-ups' check, the rate prompt, a house ad once its close control shows.
// They close it the way its own close control does, and close nothing else.
// A thing on top that cannot be closed yet (an ad's first seconds) keeps the
// press from reaching what lies below. With nothing open, back goes to the
// main menu; on the main menu it does nothing, so that a child pressing it
// again and again never leaves the game.
class BackKey final : public engine::Behaviour<BackKey> {
public:
    static constexpr const char* kClassName = "BackKey";
    // A panel with this tag and no engine::Closable of its own closes by
    // being hidden; a panel that needs more names its close control.
    static constexpr std::string_view kPanelTag = "Panel";

    void onFrame() override;
    void describe(engine::Describer& d) override;

    // What one press does; bound to nothing, called by the frame step.
    void goBack();
};
