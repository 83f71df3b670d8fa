#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/World.h"
#include "game/shell/CameraScript.h"

TEST(CameraScript, FitsSixteenByTenWithBars) {
    struct Case {
        float w, h;
        engine::ViewRect expected;
    };
    for (Case c :
         {Case{1920, 1080, {0.05f, 0, 0.9f, 1}}, Case{2048, 1536, {0, 0.0833333f, 1, 0.8333333f}},
          Case{1280, 800, {0, 0, 1, 1}}, Case{1000, 1000, {0, 0.1875f, 1, 0.625f}}}) {
        engine::ViewRect r = CameraScript::fit(c.w, c.h);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-5) << c.w << "x" << c.h;
    }
}

TEST(CameraScript, SetsTheViewportOnItsFirstFrame) {
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& cam = w.createObject("Main Camera");
        cam.addComponent<engine::Camera>();
        cam.addComponent<CameraScript>();
    });
    engine::World world(std::move(list));
    world.setScreenSize(1920, 1080);
    world.start(0);
    auto* camera = world.findComponent<engine::Camera>();
    EXPECT_EQ(camera->rect, (engine::ViewRect{0, 0, 1, 1}))
        << "nothing changes before the first frame";
    world.step();
    EXPECT_NEAR(camera->rect.x, 0.05f, 1e-6);
    EXPECT_NEAR(camera->rect.width, 0.9f, 1e-6);
}
