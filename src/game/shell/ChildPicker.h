#pragma once

#include "engine/Component.h"
#include "game/services/GrownUpCheck.h"

// The children's picker: a child taps their own monster and plays on their own
// progress; a grown-up, past the grown-ups' check, adds a child. The menu's
// child button opens the picker again. While the child who plays has used up
// the day's time, another child plays only past the grown-ups' check.
class ChildPicker final : public engine::Behaviour<ChildPicker> {
public:
    static constexpr const char* kClassName = "ChildPicker";

    // How the grown-ups' check looks, set by the scene.
    game::GrownUpCheckLook checkLook;

    // Plays on the progress of the child in `slot`, from the main menu; past the
    // grown-ups' check when it is another child and the day's time is up.
    void choose(int slot);
    // Asks for the grown-ups' check; a grown-up who passes it adds a child.
    void addChild();
    // Opens the picker.
    void switchChild();
    // The game plays on the chosen child's store from the main menu, as on a fresh start.
    static void playAsChosen(engine::World& world);

    void describe(engine::Describer& d) override;

private:
    void playAs(int slot);
};
