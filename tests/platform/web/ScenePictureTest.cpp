// The browser's picture: the draw list as the numbers painter.mjs reads, and whether a
// frame's picture differs from the last one.
#include "platform/web/ScenePicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace {

using platform::web::ScenePicture;

// Builds a world with one scene, a camera, a sprite and a canvas label, using round values so that
// the numbers in the picture can be worked out by hand.
struct ScenePictureFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;
    // Points into an object the world owns; null until the scene's builder has run, and good only
    // while that object lives.
    engine::Text* label = nullptr;

    void SetUp() override {
        engine::SceneList list;
        list.add("s", [this](engine::World& w) {
            engine::GameObject& cam = w.createObject("Main Camera");
            engine::Camera& camera = cam.addComponent<engine::Camera>();
            // Half the view's height in world units: 10 units over 1000 pixels gives the 100
            // pixels per unit in the sprite's map.
            camera.orthographicSize = 5;
            camera.background = {0.5f, 0.5f, 0.5f, 1};
            engine::SpriteRenderer& sr =
                w.createObject("Car").addComponent<engine::SpriteRenderer>();
            sr.color = {0, 0, 1, 1};
            sr.size = {2, 1};
            engine::GameObject& canvas = w.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            engine::GameObject& sum = w.createObject("Sum", &canvas);
            sum.transform.localPosition = {-100, 200, 0};
            sum.addComponent<engine::RectTransform>().size = {300, 120};
            label = &sum.addComponent<engine::Text>();
            label->text = "3 + 4";
            label->size = 72;
            label->color = {1, 0.5f, 0, 1};
            label->align = engine::TextAlign::Left;
            label->bold = true;
        });
        world = std::make_unique<engine::World>(std::move(list));
        world->start(0);
        world->step();
    }
};

TEST_F(ScenePictureFixture, TheDrawListInThePagesNumbers) {
    ScenePicture picture;
    ASSERT_TRUE(picture.build(*world));
    using C = ScenePicture::Code;
    // Each map is six numbers, with y turned over because the picture's y runs down. The sprite at
    // the origin lands on the view's centre, 800, 500. The label at -100, 200 from the canvas
    // centre lands on 800 - 100 = 700 and 500 - 200 = 300, at one pixel per unit.
    const std::vector<float> want{
        C::Clip,  0,    0,     1600, 1000,                         // the camera's view
        C::Fill,  0,    0,     1600, 1000, 0.5f, 0.5f, 0.5f,       // its background
        C::Box,   100,  0,     0,    -100, 800,  500,              // a world sprite with no picture
        1,        0.5f, 0.15f, 0,    0,    1,    1,                //   half sizes, corners, colour
        C::Clip,  0,    0,     1600, 1000,                         // the canvas
        C::Label, 0,    5,     1,    0,    0,    -1,   700,  300,  // "3 + 4" through its map
        300,      120,  72,    1,    0.5f, 0,    1,                //   box, size, colour
        0,        1,    0,                                         //   left, bold, no shadow
        C::Clip,  0,    0,     0,    0};
    // Stops the test on a mismatch, so the loop can't index past the end of the commands.
    ASSERT_EQ(picture.commands().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_FLOAT_EQ(picture.commands()[i], want[i]) << "at " << i;
    EXPECT_EQ(picture.texts(), "3 + 4");

    EXPECT_FALSE(picture.build(*world)) << "nothing changed";
    // The new text is as long as the old one, so the change has to be noticed from the characters,
    // not from a length.
    label->text = "3 + 5";
    EXPECT_TRUE(picture.build(*world));
}

}  // namespace
