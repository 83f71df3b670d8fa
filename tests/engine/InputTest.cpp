#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "engine/World.h"
#include "support/Recorder.h"

using testing_support::Recorder;

namespace {

class DragProbe final : public engine::Behaviour<DragProbe> {
public:
    static constexpr const char* kClassName = "DragProbe";
    std::vector<std::string> events;
    engine::Vec2 moved;
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const engine::PointerEvent&) override { events.push_back("begin"); }
    void onDrag(const engine::PointerEvent& e) override {
        events.push_back("drag");
        moved = moved + e.delta;
    }
    void onEndDrag(const engine::PointerEvent&) override { events.push_back("end"); }
};

struct InputFixture : ::testing::Test {
    std::vector<std::string> calls;
    std::unique_ptr<engine::World> world;
    engine::GameObject* cover = nullptr;
    engine::GameObject* button = nullptr;
    DragProbe* probe = nullptr;

    void SetUp() override {
        engine::SceneList list;
        list.add("s", [this](engine::World& w) {
            auto& canvas = w.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            auto& b = w.createObject("Button", &canvas);
            b.transform.localPosition = {300, 200, 0};
            b.addComponent<engine::RectTransform>().size = {200, 120};
            b.addComponent<engine::Image>();
            auto& r = b.addComponent<Recorder>();
            r.out = &calls;
            r.label = "b";
            auto& btn = b.addComponent<engine::Button>();
            btn.bind(r, &Recorder::tapped);
            btn.bind(r, &Recorder::tappedWith, 3);
            auto& label = w.createObject("Label", &b);
            label.addComponent<engine::RectTransform>().size = {200, 120};
            label.addComponent<engine::Text>().text = "Go";
            button = &b;

            auto& c = w.createObject("Cover", &canvas);
            c.addComponent<engine::RectTransform>().size = {1600, 1000};
            c.addComponent<engine::Image>().color = {0, 0, 0, 0.5f};
            c.setActive(false);
            cover = &c;

            auto& d = w.createObject("Sticker", &canvas);
            d.transform.localPosition = {-400, 0, 0};
            d.addComponent<engine::RectTransform>().size = {100, 100};
            d.addComponent<engine::Image>();
            probe = &d.addComponent<DragProbe>();
        });
        world = std::make_unique<engine::World>(std::move(list));
        world->setScreenSize(1024, 768);  // 4:3: the canvas has bars above and below
        world->start(0);
        world->step();
    }
    // Only the bound calls, not the per-frame steps.
    std::vector<std::string> taps() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.find("tapped") != std::string::npos) out.push_back(c);
        return out;
    }
    void tapAt(engine::Vec2 canvasPoint) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::PointerDown;
        e.position = world->canvasToScreen(canvasPoint);
        world->queueInput(e);
        e.kind = engine::InputEvent::Kind::PointerUp;
        world->queueInput(e);
        world->step();
    }
};

}  // namespace

TEST_F(InputFixture, ATapRunsTheBoundCallsInOrder) {
    tapAt({300, 200});
    EXPECT_EQ(taps(), (std::vector<std::string>{"b.tapped", "b.tapped:3"}));
    calls.clear();
    tapAt({399, 259});  // the corner, through the label that does not catch the pointer
    EXPECT_EQ(taps().size(), 2u);
    calls.clear();
    tapAt({402, 200});  // just outside
    EXPECT_TRUE(taps().empty());
}

TEST_F(InputFixture, ABoundCallKnowsItsFunctionAndTheNameItIsDescribedBy) {
    const auto& calls = button->getComponent<engine::Button>()->onClick;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "tapped");
    EXPECT_EQ(calls[1].operation, "tappedWith");
    EXPECT_TRUE(calls[0].calls(&Recorder::tapped));
    EXPECT_FALSE(calls[0].calls(&Recorder::onCreate)) << "another function of the same type";
    EXPECT_FALSE(calls[0].calls(&Recorder::tappedWith)) << "a function of another type";
    EXPECT_TRUE(calls[1].calls(&Recorder::tappedWith));
}

TEST_F(InputFixture, AnObjectOnTopCatchesThePointer) {
    cover->setActive(true);
    EXPECT_EQ(world->hitTest(world->canvasToScreen({300, 200})), cover);
    tapAt({300, 200});
    EXPECT_TRUE(taps().empty());
    cover->addComponent<engine::CanvasGroup>().blocksPointer = false;
    tapAt({300, 200});
    EXPECT_EQ(taps().size(), 2u);
}

TEST_F(InputFixture, ReleasingOutsideTheButtonCancelsTheTap) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::PointerDown;
    e.position = world->canvasToScreen({300, 200});
    world->queueInput(e);
    world->step();
    EXPECT_TRUE(button->getComponent<engine::Button>()->pressed);
    e.kind = engine::InputEvent::Kind::PointerUp;
    e.position = world->canvasToScreen({0, -300});
    world->queueInput(e);
    world->step();
    EXPECT_TRUE(taps().empty());
    EXPECT_FALSE(button->getComponent<engine::Button>()->pressed);
}

TEST_F(InputFixture, DisabledButtonsIgnoreTaps) {
    button->getComponent<engine::Button>()->interactable = false;
    tapAt({300, 200});
    EXPECT_TRUE(taps().empty());
    button->getComponent<engine::Button>()->interactable = true;
    button->setActive(false);
    tapAt({300, 200});
    EXPECT_TRUE(taps().empty());
}

// A group that is not interactable turns off every control below it, on the
// control itself or higher up, while its images still catch the pointer.
TEST_F(InputFixture, AGroupThatIsNotInteractableTurnsOffTheControlsBelowIt) {
    engine::Button* b = button->getComponent<engine::Button>();
    for (engine::GameObject* holder : {button, button->parent()}) {
        SCOPED_TRACE("group on " + holder->name);
        auto& group = holder->addComponent<engine::CanvasGroup>();
        group.interactable = false;
        const engine::Vec2 at = world->canvasToScreen({300, 200});
        EXPECT_EQ(world->hitTest(at), button) << "the tap does not fall through";
        EXPECT_EQ(engine::World::buttonFor(button), nullptr);
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::PointerDown;
        e.position = at;
        world->queueInput(e);
        world->step();
        EXPECT_FALSE(b->pressed) << "no pressed look on a control that will not answer";
        e.kind = engine::InputEvent::Kind::PointerUp;
        world->queueInput(e);
        world->step();
        EXPECT_TRUE(taps().empty());

        // Turned off between the press and the release: the tap is dropped.
        group.interactable = true;
        e.kind = engine::InputEvent::Kind::PointerDown;
        world->queueInput(e);
        world->step();
        EXPECT_TRUE(b->pressed);
        group.interactable = false;
        e.kind = engine::InputEvent::Kind::PointerUp;
        world->queueInput(e);
        world->step();
        EXPECT_TRUE(taps().empty());
        EXPECT_FALSE(b->pressed);

        group.interactable = true;
        tapAt({300, 200});
        EXPECT_EQ(taps().size(), 2u);
        calls.clear();
    }
}

TEST_F(InputFixture, PointerMovementBecomesADrag) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::PointerDown;
    e.position = world->canvasToScreen({-400, 0});
    world->queueInput(e);
    e.kind = engine::InputEvent::Kind::PointerMove;
    e.position.x += 5;  // below the drag threshold
    world->queueInput(e);
    e.position.x += 25;
    world->queueInput(e);
    e.position.y += 10;
    world->queueInput(e);
    e.kind = engine::InputEvent::Kind::PointerUp;
    world->queueInput(e);
    world->step();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_FLOAT_EQ(probe->moved.x, 30);
    EXPECT_FLOAT_EQ(probe->moved.y, 10);
}

TEST_F(InputFixture, KeyDownLastsOneFrame) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = engine::Key::H;
    world->queueInput(e);
    world->step();
    EXPECT_TRUE(world->input().keyDown(engine::Key::H));
    EXPECT_FALSE(world->input().keyDown(engine::Key::Escape));
    world->step();
    EXPECT_FALSE(world->input().keyDown(engine::Key::H));
}

TEST(CanvasFitting, LetterboxesToSixteenByTen) {
    engine::World world{engine::SceneList{}};
    world.setScreenSize(1024, 768);
    EXPECT_FLOAT_EQ(world.canvasScale(), 0.64f);
    EXPECT_EQ(world.canvasToScreen({-800, 500}), (engine::Vec2{0, 64}));
    EXPECT_EQ(world.screenToCanvas({512, 384}), (engine::Vec2{0, 0}));
    world.setScreenSize(2000, 1000);
    EXPECT_EQ(world.canvasToScreen({800, -500}), (engine::Vec2{1800, 1000}));
}
