#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"

// Shrinks its camera's viewport so the picture keeps the 16:10 shape, with
// bars above and below on narrower screens and left and right on wider ones.
class CameraScript final : public engine::Behaviour<CameraScript> {
public:
    static constexpr const char* kClassName = "CameraScript";

    void onFirstFrame() override;

    // The viewport that fits 16:10 into a screen of this size.
    static engine::ViewRect fit(float screenWidth, float screenHeight);
};
