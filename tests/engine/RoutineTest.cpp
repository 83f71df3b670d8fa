#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

class Counter final : public engine::Behaviour<Counter> {
public:
    static constexpr const char* kClassName = "Counter";
    std::vector<std::string>* out = nullptr;
    int ticks = 0;

    void ping() {
        if (out) out->push_back("ping");
    }
    void describe(engine::Describer& d) override { d.op("ping", &Counter::ping); }

    engine::Routine countUp(int steps, float every) {
        for (int i = 0; i < steps; ++i) {
            ++ticks;
            co_await wait(every);
        }
        if (out) out->push_back("done");
    }
    engine::Routine stopSelf() {
        co_await wait(0);
        stopAllRoutines();
        ticks = -1;
        co_await wait(0);
        ticks = -2;  // never reached: stopped above
    }
};

struct RoutineFixture : ::testing::Test {
    engine::SceneList list;
    std::unique_ptr<engine::World> world;
    Counter* counter = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        list.add("s", [this](engine::World& w) {
            counter = &w.createObject("C").addComponent<Counter>();
            counter->out = &calls;
        });
        world = std::make_unique<engine::World>(std::move(list));
        world->start(0);
    }
};

}  // namespace

TEST_F(RoutineFixture, WaitResumesOnTheFrameItsTimeRunsOut) {
    counter->startRoutine(counter->countUp(2, 0.15f));
    EXPECT_EQ(counter->ticks, 1) << "a routine runs at once until its first wait";
    for (int frame = 1; frame <= 8; ++frame) world->step();
    EXPECT_EQ(counter->ticks, 1) << "0.15 s is nine frames of 1/60 s";
    world->step();
    EXPECT_EQ(counter->ticks, 2);
    for (int frame = 0; frame < 9; ++frame) world->step();
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineFixture, WaitZeroResumesAtTheNextFrame) {
    counter->startRoutine(counter->countUp(3, 0));
    EXPECT_EQ(counter->ticks, 1);
    world->step();
    EXPECT_EQ(counter->ticks, 2);
    world->step();
    EXPECT_EQ(counter->ticks, 3);
}

TEST_F(RoutineFixture, RoutinesAndCallsEndWithTheirComponent) {
    counter->startRoutine(counter->countUp(100, 0.1f));
    counter->invoke(&Counter::ping, 0.5f);
    counter->callAfter(0.5f, [this] { calls.push_back("late"); });
    world->destroy(counter->gameObject());
    for (int i = 0; i < 60; ++i) world->step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoutineFixture, InvokeCallsAMemberFunctionLater) {
    counter->invoke(&Counter::ping, 1.0f);
    for (int i = 0; i < 59; ++i) world->step();
    EXPECT_TRUE(calls.empty());
    world->step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ping"}));
}

TEST_F(RoutineFixture, ARoutineMayStopItsOwnComponentsRoutines) {
    counter->startRoutine(counter->countUp(100, 0.0f));
    counter->startRoutine(counter->stopSelf());
    for (int i = 0; i < 5; ++i) world->step();
    EXPECT_EQ(counter->ticks, -1);
}

namespace {

// Destroys an object on the frame its count runs out, in the frame step or
// from a timer of its own.
class Destroyer final : public engine::Behaviour<Destroyer> {
public:
    static constexpr const char* kClassName = "Destroyer";
    engine::Ref<engine::GameObject> victim;
    int framesLeft = -1;
    void onFrame() override {
        if (framesLeft > 0 && --framesLeft == 0)
            if (engine::GameObject* v = victim.get()) world().destroy(*v);
    }
};

}  // namespace

// A routine and a delayed call due in the very frame their component is
// destroyed do not run: neither from the frame step nor from an earlier timer
// of that frame, and nothing of them runs later.
TEST_F(RoutineFixture, TimersDueInTheFrameTheirOwnerIsDestroyedDoNotRun) {
    enum class By { FrameStep, EarlierTimer };
    for (By by : {By::FrameStep, By::EarlierTimer}) {
        SCOPED_TRACE(by == By::FrameStep ? "destroyed in the frame step" : "by an earlier timer");
        calls.clear();
        world = std::make_unique<engine::World>(engine::SceneList{});
        auto& victim = world->createObject("Victim");
        Counter& c = victim.addComponent<Counter>();
        c.out = &calls;
        auto& killer = world->createObject("Killer").addComponent<Destroyer>();
        killer.victim = &victim;
        world->step();  // the first frame of both
        // Due 0.5 s from now, in the same frame: thirty frames on.
        if (by == By::FrameStep) killer.framesLeft = 30;
        else killer.callAfter(0.5f, [&] { world->destroy(victim); });
        c.startRoutine(c.countUp(2, 0.5f));
        c.callAfter(0.5f, [this] { calls.push_back("late call"); });
        c.invoke(&Counter::ping, 0.5f);
        engine::Ref<Counter> ref(c);
        for (int i = 0; i < 29; ++i) world->step();
        EXPECT_TRUE(ref);
        EXPECT_EQ(c.ticks, 1);
        world->step();
        EXPECT_FALSE(ref) << "destroyed at the end of the due frame";
        for (int i = 0; i < 60; ++i) world->step();
        EXPECT_EQ(calls, std::vector<std::string>{});
    }
}
