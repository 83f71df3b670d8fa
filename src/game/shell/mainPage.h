#pragma once

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

// A menu image that blinks between two looks, one swap every `delay` seconds.
class mainPage final : public engine::Behaviour<mainPage> {
public:
    static constexpr const char* kClassName = "mainPage";

    engine::Sprite imageOn;
    engine::Sprite imageOff;
    float timer = 0.0051f;
    float delay = 0.0051f;
    engine::Ref<engine::Image> image;  // the object's own image when the scene gives none

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;
};
