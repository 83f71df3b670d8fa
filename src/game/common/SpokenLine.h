#pragma once

#include <string>

#include "engine/Component.h"

// A line of words on a screen that is read aloud in gentle mode whenever it
// comes into view: a screen's question when the screen opens, a tutorial
// page when it is turned to. The scene names the line's clip.
class SpokenLine final : public engine::Behaviour<SpokenLine> {
public:
    static constexpr const char* kClassName = "SpokenLine";

    std::string line;  // the clip's name, "how_many_sums" for speech/how_many_sums

    void onShown() override;
    void describe(engine::Describer& d) override;
};
