#include "game/shell/ViewportHandler.h"

#include "engine/World.h"

ViewportHandler::~ViewportHandler() {
    if (Instance == this) Instance = nullptr;
}

void ViewportHandler::onCreate() {
    camera = gameObject().getComponent<engine::Camera>();
    Instance = this;
    ComputeResolution();
}

void ViewportHandler::ComputeResolution() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    const float a = cam->aspect();
    if (constraint == Constraint::Landscape) cam->orthographicSize = UnitsSize / a / 2;
    else cam->orthographicSize = UnitsSize / 2;
    _height = 2 * cam->orthographicSize;
    _width = _height * a;

    const engine::Vec3 p = cam->gameObject().worldPosition();
    const float hw = _width / 2;
    const float hh = _height / 2;
    const float left = p.x - hw, right = p.x + hw, bottom = p.y - hh, top = p.y + hh;
    _bl = {left, bottom, 0};
    _bc = {p.x, bottom, 0};
    _br = {right, bottom, 0};
    _ml = {left, p.y, 0};
    _mc = {p.x, p.y, 0};
    _mr = {right, p.y, 0};
    _tl = {left, top, 0};
    _tc = {p.x, top, 0};
    _tr = {right, top, 0};
}

void ViewportHandler::describe(engine::Describer& d) {
    d.op("ComputeResolution", &ViewportHandler::ComputeResolution);
    d.field("UnitsSize", UnitsSize);
    d.field("constraint", constraint);
    d.field("wireColor", wireColor);
    d.field("_width", _width);
    d.field("_height", _height);
    d.field("_bl", _bl);
    d.field("_tr", _tr);
    d.field("_mc", _mc);
}
