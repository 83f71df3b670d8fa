#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/World.h"
#include "game/shell/CameraScript.h"
#include "game/shell/ViewportHandler.h"

namespace {

struct CameraFixture {
    std::unique_ptr<engine::World> world;
    engine::GameObject* object = nullptr;
    engine::Camera* camera = nullptr;
    ViewportHandler* handler = nullptr;

    CameraFixture(int w, int h, ViewportHandler::Constraint c, float units, engine::Vec3 at) {
        engine::SceneList list;
        list.add("s", [&](engine::World& wd) {
            object = &wd.createObject("Main Camera");
            object->transform.localPosition = at;
            camera = &object->addComponent<engine::Camera>();
            camera->rect = {0, 0, 1, 1};
        });
        world = std::make_unique<engine::World>(std::move(list));
        world->setScreenSize(w, h);
        world->start(0);
        handler = &object->addComponent<ViewportHandler>();
        handler->constraint = c;
        handler->UnitsSize = units;
        handler->ComputeResolution();
    }
};

}  // namespace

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

TEST(ViewportHandler, LandscapeFixesTheVisibleWidth) {
    // A camera of aspect 2 at (3, 1) showing 10 units across.
    CameraFixture f(2000, 1000, ViewportHandler::Constraint::Landscape, 10, {3, 1, -10});
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 2.5f);
    EXPECT_FLOAT_EQ(f.handler->Height(), 5);
    EXPECT_FLOAT_EQ(f.handler->Width(), 10);
    EXPECT_EQ(f.handler->TopRight(), (engine::Vec3{8, 3.5f, 0}));
    EXPECT_EQ(f.handler->BottomLeft(), (engine::Vec3{-2, -1.5f, 0}));
    EXPECT_EQ(f.handler->MiddleCenter(), (engine::Vec3{3, 1, 0}));
    EXPECT_EQ(f.handler->TopCenter(), (engine::Vec3{3, 3.5f, 0}));
    EXPECT_EQ(f.handler->MiddleLeft(), (engine::Vec3{-2, 1, 0}));
    EXPECT_EQ(ViewportHandler::Instance, f.handler);
}

TEST(ViewportHandler, PortraitFixesTheVisibleHeightWhateverTheAspect) {
    for (int w : {800, 1600, 3000}) {
        CameraFixture f(w, 1000, ViewportHandler::Constraint::Portrait, 1, {0, 0, 0});
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, 0.5f);
        EXPECT_FLOAT_EQ(f.handler->Height(), 1);
        EXPECT_FLOAT_EQ(f.handler->Width(), w / 1000.0f);
    }
}

TEST(ViewportHandler, SeesTheAspectBeforeTheCameraScriptShrinksIt) {
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& cam = w.createObject("Main Camera");
        cam.addComponent<engine::Camera>();
        cam.addComponent<CameraScript>();
        auto& vh = cam.addComponent<ViewportHandler>();
        vh.constraint = ViewportHandler::Constraint::Landscape;
        vh.UnitsSize = 16;
    });
    engine::World world(std::move(list));
    world.setScreenSize(1920, 1080);
    world.start(0);
    world.step();
    auto* vh = world.findComponent<ViewportHandler>();
    EXPECT_NEAR(vh->Width(), 16, 1e-5);
    EXPECT_NEAR(vh->Height(), 9, 1e-5) << "computed from 16:9, not from the 16:10 viewport";
}
