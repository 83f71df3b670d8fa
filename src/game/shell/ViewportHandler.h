#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

// Sizes an orthographic camera so that a fixed number of world units fills its
// width or its height, and publishes the nine anchor points of the visible area.
class ViewportHandler final : public engine::Behaviour<ViewportHandler> {
public:
    static constexpr const char* kClassName = "ViewportHandler";

    enum class Constraint { Landscape = 0, Portrait = 1 };

    engine::Color wireColor = engine::Color::white();
    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;

    static inline ViewportHandler* Instance = nullptr;
    engine::Ref<engine::Camera> camera;

    ~ViewportHandler() override;
    ViewportHandler() = default;
    ViewportHandler(const ViewportHandler&) = default;

    void onCreate() override;
    void ComputeResolution();
    void describe(engine::Describer& d) override;

    float Width() const { return _width; }
    float Height() const { return _height; }
    engine::Vec3 BottomLeft() const { return _bl; }
    engine::Vec3 BottomCenter() const { return _bc; }
    engine::Vec3 BottomRight() const { return _br; }
    engine::Vec3 MiddleLeft() const { return _ml; }
    engine::Vec3 MiddleCenter() const { return _mc; }
    engine::Vec3 MiddleRight() const { return _mr; }
    engine::Vec3 TopLeft() const { return _tl; }
    engine::Vec3 TopCenter() const { return _tc; }
    engine::Vec3 TopRight() const { return _tr; }

private:
    float _width = 0;
    float _height = 0;
    engine::Vec3 _bl, _bc, _br, _ml, _mc, _mr, _tl, _tc, _tr;
};
