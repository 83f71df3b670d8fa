#include "scenes/Common.h"

#include "engine/Camera.h"
#include "engine/Ui.h"
#include "game/shell/CameraScript.h"

namespace scenes {

engine::GameObject& addMainCamera(engine::World& world) {
    engine::GameObject& cam = world.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.addComponent<engine::Camera>();
    cam.addComponent<CameraScript>();
    return cam;
}

engine::GameObject& addCanvas(engine::World& world) {
    engine::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>().size = {engine::Canvas::kDesignWidth,
                                                         engine::Canvas::kDesignHeight};
    return canvas;
}

}  // namespace scenes
