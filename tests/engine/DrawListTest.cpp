#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace {

using engine::Color;
using engine::DrawItem;
using Kind = engine::DrawItem::Kind;

// A camera over one flat world sprite, and a canvas holding a half-clear panel
// with a held key on it, what the list leaves out, and a meter a quarter full.
struct DrawListFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;
    engine::Button* key = nullptr;

    static engine::GameObject& box(engine::World& w, engine::GameObject& parent, const char* name,
                                   engine::Vec2 at, engine::Vec2 size, Color color) {
        engine::GameObject& o = w.createObject(name, &parent);
        o.transform.localPosition = {at.x, at.y, 0};
        o.addComponent<engine::RectTransform>().size = size;
        o.addComponent<engine::Image>().color = color;
        return o;
    }

    void SetUp() override {
        engine::SceneList list;
        list.add("s", [this](engine::World& w) {
            engine::GameObject& cam = w.createObject("Main Camera");
            cam.transform.localPosition = {0, 0, -10};
            engine::Camera& camera = cam.addComponent<engine::Camera>();
            camera.orthographicSize = 5;  // 100 pixels a unit
            camera.background = {0.5f, 0.5f, 0.5f, 1};
            engine::GameObject& car = w.createObject("Car");
            car.transform.localPosition = {1, 0, 0};
            engine::SpriteRenderer& sr = car.addComponent<engine::SpriteRenderer>();
            sr.color = {0, 0, 1, 1};
            sr.size = {2, 1};

            engine::GameObject& canvas = w.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            canvas.addComponent<engine::RectTransform>().size = {1600, 1000};
            engine::GameObject& panel =
                box(w, canvas, "Panel", {100, 50}, {400, 200}, {1, 0, 0, 0.8f});
            panel.addComponent<engine::CanvasGroup>().alpha = 0.5f;
            engine::GameObject& k = box(w, panel, "Key", {0, 0}, {100, 100}, {1, 1, 1, 1});
            k.getComponent<engine::Image>()->sprite.asset = "Art/key";
            key = &k.addComponent<engine::Button>();
            engine::GameObject& seven = w.createObject("Seven", &k);
            seven.addComponent<engine::RectTransform>().size = {-80, 60};
            seven.addComponent<engine::Text>().text = "7";
            box(w, canvas, "Gone", {0, 0}, {100, 100}, {1, 1, 1, 1}).setActive(false);
            box(w, canvas, "Clear", {0, 0}, {100, 100}, {1, 1, 1, 0});
            box(w, canvas, "Hidden", {0, 0}, {100, 100}, {1, 1, 1, 1})
                .addComponent<engine::CanvasGroup>()
                .alpha = 0;
            engine::GameObject& blank = w.createObject("Blank", &canvas);
            blank.addComponent<engine::RectTransform>().size = {100, 100};
            blank.addComponent<engine::Text>();
            engine::Image& meter = *box(w, canvas, "Meter", {0, -300}, {200, 40}, {0, 1, 0, 1})
                                        .getComponent<engine::Image>();
            meter.fill = engine::Fill::Horizontal;
            meter.fillAmount = 0.25f;
        });
        world = std::make_unique<engine::World>(std::move(list));
        world->start(0);
        world->step();
    }
};

void expectColor(const Color& got, const Color& want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST_F(DrawListFixture, TheWorldThenTheCanvasInOrderWithWhatIsHiddenLeftOut) {
    key->pressed = true;
    engine::DrawList list;
    list.build(*world);
    const std::vector<DrawItem>& items = list.items();
    const std::vector<Kind> kinds{Kind::Clip,    Kind::Fill,  Kind::Box, Kind::Clip, Kind::Box,
                                  Kind::Picture, Kind::Label, Kind::Box, Kind::Clip};
    ASSERT_EQ(items.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(items[i].kind, kinds[i]) << i;

    EXPECT_EQ(items[0].area.w, 1600);
    EXPECT_EQ(items[0].area.h, 1000);
    expectColor(items[1].color, {0.5f, 0.5f, 0.5f, 1});
    // A world sprite with no picture is a flat box, through the camera.
    EXPECT_FLOAT_EQ(items[2].map.tx, 900);
    EXPECT_FLOAT_EQ(items[2].map.ty, 500);
    EXPECT_FLOAT_EQ(items[2].size.x, 1);
    EXPECT_FLOAT_EQ(items[2].size.y, 0.5f);
    // The clip that ended the world's is replaced by the canvas's.
    EXPECT_EQ(items[3].area.w, 1600);

    // The group's alpha reaches the panel and everything under it.
    expectColor(items[4].color, {1, 0, 0, 0.4f});
    EXPECT_FLOAT_EQ(items[4].map.tx, 900);
    EXPECT_FLOAT_EQ(items[4].map.ty, 450);
    // A held key is darker and smaller, and so is its label.
    constexpr float shade = engine::drawOrder::kPressedShade;
    expectColor(items[5].color, {shade, shade, shade, 0.5f});
    EXPECT_EQ(*items[5].sprite, "Art/key");
    EXPECT_FLOAT_EQ(items[5].map.a, engine::drawOrder::kPressedScale);
    const Color ink = items[6].label->color;
    expectColor(items[6].color, {ink.r * shade, ink.g * shade, ink.b * shade, 0.5f});
    EXPECT_EQ(items[6].label->text, "7");
    EXPECT_FLOAT_EQ(items[6].size.x, 80) << "a box's size is drawn whatever its sign";
    EXPECT_FLOAT_EQ(items[6].map.d, -engine::drawOrder::kPressedScale) << "y turned downwards";

    // A quarter-full meter is a quarter of its box, from its left end.
    EXPECT_FLOAT_EQ(items[7].size.x, 25);
    EXPECT_FLOAT_EQ(items[7].size.y, 20);
    EXPECT_FLOAT_EQ(items[7].map.tx, 725);
    EXPECT_FLOAT_EQ(items[7].map.ty, 800);
    EXPECT_EQ(items[8].area.w, 0);

    key->pressed = false;
    list.build(*world);
    expectColor(list.items()[5].color, {1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(list.items()[5].map.a, 1);
}

}  // namespace
