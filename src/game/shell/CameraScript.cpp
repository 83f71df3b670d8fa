/*
 * Sets the camera's viewport on the first frame from the screen size at that moment; a camera
 * missing from the object is skipped.
 */
#include "game/shell/CameraScript.h"

#include "engine/World.h"

engine::ViewRect CameraScript::fit(float screenWidth, float screenHeight) {
    // r compares the screen with 16:10: 1200 by 900 gives 1.333 / 1.6 = 0.833, so the height is
    // 0.833 and y is 0.083.
    const float r = (screenWidth / screenHeight) / 1.6f;
    if (r < 1) return {0, (1 - r) / 2, 1, r};
    return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void CameraScript::onFirstFrame() {
    engine::Camera* camera = gameObject().getComponent<engine::Camera>();
    if (!camera) return;
    camera->rect =
        fit(static_cast<float>(world().screenWidth()), static_cast<float>(world().screenHeight()));
}
