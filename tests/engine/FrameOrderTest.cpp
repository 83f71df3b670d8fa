#include <gtest/gtest.h>

#include "engine/TriggerBody.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "support/Recorder.h"

using engine::Phase;
using testing_support::Recorder;

namespace {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::SceneChange:
            return "phase:scene";
        case Phase::FirstFrame:
            return "phase:first";
        case Phase::Input:
            return "phase:input";
        case Phase::Triggers:
            return "phase:triggers";
        case Phase::Frame:
            return "phase:frame";
        case Phase::Timers:
            return "phase:timers";
        case Phase::EndOfFrame:
            return "phase:end";
    }
    return "?";
}

}  // namespace

// One frame touches every phase, and each call lands in its own phase.
TEST(FrameOrder, EveryPhaseRunsInItsPlace) {
    std::vector<std::string> calls;
    engine::SceneList list;
    Recorder* late = nullptr;
    engine::GameObject* doomed = nullptr;
    list.add("only", [&](engine::World& w) {
        auto& canvas = w.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>().size = {1600, 1000};
        auto& button = w.createObject("Button", &canvas);
        button.addComponent<engine::RectTransform>().size = {200, 100};
        button.addComponent<engine::Image>();
        auto& rec = button.addComponent<Recorder>();
        rec.out = &calls;
        rec.label = "b";
        button.addComponent<engine::Button>().bind(rec, &Recorder::tapped);

        auto& a = w.createObject("A");
        a.addComponent<engine::TriggerBody>();
        auto& ra = a.addComponent<Recorder>();
        ra.out = &calls;
        ra.label = "a";
        ra.setExecutionOrder(5);
        auto& b = w.createObject("B");
        b.addComponent<engine::TriggerBody>();
        doomed = &b;
        auto& rb = b.addComponent<Recorder>();
        rb.out = &calls;
        rb.label = "z";
        rb.setExecutionOrder(-5);
        late = &ra;
    });
    engine::World world(std::move(list));
    world.start(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.create", "a.create", "z.create"}));

    calls.clear();
    world.setPhaseObserver([&](Phase p) { calls.push_back(phaseName(p)); });
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = world.canvasToScreen({0, 0});
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::PointerUp;
    world.queueInput(down);
    world.queueInput(up);
    late->callAfter(0, [&] { calls.push_back("timer"); });
    world.step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "phase:scene", "phase:first", "b.first", "a.first", "z.first", "phase:input",
                  "b.tapped", "phase:triggers", "a.trigger:B", "z.trigger:A", "phase:frame",
                  "z.frame", "b.frame", "a.frame", "phase:timers", "timer", "phase:end"}));

    calls.clear();
    world.destroy(*doomed);
    world.step();
    // A marked object gets no more steps; it is destroyed after the timers.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"phase:scene", "phase:first", "phase:input",
                                        "phase:triggers", "phase:frame", "b.frame", "a.frame",
                                        "phase:timers", "phase:end", "z.destroyed"}));
}

TEST(FrameOrder, TriggersAndTimedWaitsStopAtTimeScaleZero) {
    std::vector<std::string> calls;
    engine::SceneList list;
    Recorder* rec = nullptr;
    list.add("only", [&](engine::World& w) {
        for (const char* n : {"A", "B"}) {
            auto& o = w.createObject(n);
            o.addComponent<engine::TriggerBody>();
            auto& r = o.addComponent<Recorder>();
            r.out = &calls;
            r.label = n;
            rec = &r;
        }
    });
    engine::World world(std::move(list));
    world.start(0);
    world.step();
    rec->callAfter(0.05f, [&] { calls.push_back("timer"); });
    world.setTimeScale(0);
    calls.clear();
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.frame"), 10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "timer"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.trigger:B"), 0);
    EXPECT_EQ(world.deltaTime(), 0.0f);
    world.setTimeScale(1);
    for (int i = 0; i < 3; ++i) world.step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "timer"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.trigger:B"), 3);
}
