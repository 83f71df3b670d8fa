#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Friendly cards for controls whose screens are not built yet: such a control
// opens its card instead of an empty screen, and the card closes with its own
// buttons or the back key. When a screen lands, the scene binds its control
// to it and leaves that card out.
class ComingSoonCard final : public engine::Behaviour<ComingSoonCard> {
public:
    static constexpr const char* kClassName = "ComingSoonCard";

    // One card per screen to come, set by the scene.
    std::vector<engine::Ref<engine::GameObject>> cards;

    void describe(engine::Describer& d) override;

    // Shows card `which`; a number the scene holds no card for does nothing.
    void open(int which);
    void close();
};
