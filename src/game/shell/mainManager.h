#pragma once

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

// A menu image that winks once: it shows its first look, changes to the
// second after a moment, and a moment later returns to the first for good.
class mainManager final : public engine::Behaviour<mainManager> {
public:
    static constexpr const char* kClassName = "mainManager";
    static constexpr float kFrom = 0.5f;  // seconds: the moment is 0.5 s to 1.5 s
    static constexpr float kTo = 1.5f;

    engine::Sprite theImageOn;
    engine::Sprite theImageOff;
    float elapsed = 0;
    engine::Ref<engine::Image> image;  // the object's own image when the scene gives none

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;

private:
    int changes_ = 0;  // 1 once the second look shows, 2 once the first is back
};
