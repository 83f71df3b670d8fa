#pragma once

#include <string>

#include "engine/World.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// The window of `sumstars --drive --window`: every frame the driver runs is
// drawn, and `shot` saves the last one. The driver alone plays the game, so
// input from the window is dropped.
class DriverView final {
public:
    DriverView(engine::World& world, SdlWindow& window, SceneRenderer& renderer, EventPump& pump)
        : world_(world), window_(window), renderer_(renderer), pump_(pump) {}

    void present();
    bool shot(const std::string& path, std::string& error);
    // The hooks the driver calls; they refer to this view, which must outlive the driver.
    DriverWindow hooks();

private:
    engine::World& world_;
    SdlWindow& window_;
    SceneRenderer& renderer_;
    EventPump& pump_;
    bool built_ = false;
};

}  // namespace platform
