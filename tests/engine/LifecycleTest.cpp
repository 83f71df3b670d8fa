/*
 * Drives a small engine world by hand and checks when components start, step and end, and how
 * objects are found, copied, reparented and carried over a scene load. A test first adds scenes to
 * the fixture's list, then calls start, which moves the list into a new world; after that, time
 * passes only through world->step(). Recorders append "label.event" strings to one shared vector,
 * and the tests count or compare those. Many checks sit between a request and the next step
 * because destruction and scene loads take effect inside step.
 */
#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "engine/World.h"
#include "support/Recorder.h"

using testing_support::Recorder;

namespace {

// Keeps the first instance for the whole run and destroys later copies.
class Keeper final : public engine::Behaviour<Keeper> {
public:
    static constexpr const char* kClassName = "Keeper";
    static inline Keeper* instance = nullptr;
    // Only the registered instance clears the pointer, so the end of a later copy leaves the first
    // one in place. The static outlives the world, and without the reset it would dangle into the
    // next test.
    ~Keeper() override {
        if (instance == this) instance = nullptr;
    }
    // Declaring the copy constructor suppresses the implicit default one, so both are declared.
    Keeper() = default;
    Keeper(const Keeper&) = default;
    void onCreate() override {
        if (instance) {
            // destroy only marks the object, so this method goes on running in a live component.
            // The return keeps the copy from taking over instance and from being kept across
            // loads.
            world().destroy(gameObject());
            return;
        }
        instance = this;
        // Keeping applies to the whole object, so other components on it, such as a recorder,
        // survive the load too.
        world().keepAcrossLoads(gameObject());
    }
};

// Members are destroyed in reverse order: world goes before calls, so recorders that report their
// destruction still have a vector to write to.
struct Fixture : ::testing::Test {
    std::vector<std::string> calls;
    engine::SceneList list;
    std::unique_ptr<engine::World> world;

    // The fields are set only after addComponent returns. If the component is created inside that
    // call, its onCreate runs while out is still unset and leaves no entry in calls.
    Recorder& recorder(engine::GameObject& o, const std::string& label) {
        auto& r = o.addComponent<Recorder>();
        r.out = &calls;
        r.label = label;
        return r;
    }
    // The list is moved from here, so scenes have to be added before this call. The builder of
    // scene 0 has run when it returns, which is why tests may use pointers filled by a builder
    // right after it.
    void start() {
        world = std::make_unique<engine::World>(std::move(list));
        world->start(0);
    }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

}  // namespace

TEST_F(Fixture, HiddenPanelStartsWhenFirstShown) {
    engine::GameObject* panel = nullptr;
    list.add("menu", [&](engine::World& w) {
        panel = &w.createObject("Panel");
        // The panel is hidden before its child exists, so the recorder is never active while the
        // scene is built.
        panel->setActive(false);
        auto& child = w.createObject("Inner", panel);
        recorder(child, "inner");
    });
    start();
    world->step();
    EXPECT_EQ(count("inner.create"), 0);
    EXPECT_EQ(count("inner.frame"), 0);

    panel->setActive(true);
    EXPECT_EQ(count("inner.create"), 1);
    // Showing the panel creates the component at once, but its first step waits for the next
    // frame.
    EXPECT_EQ(count("inner.first"), 0);
    world->step();
    EXPECT_EQ(count("inner.first"), 1);
    EXPECT_EQ(count("inner.frame"), 1);

    // The frame stepped while hidden adds nothing: one frame before hiding, none while hidden and
    // one after showing again give the two counted below.
    panel->setActive(false);
    world->step();
    panel->setActive(true);
    world->step();
    EXPECT_EQ(count("inner.create"), 1);
    EXPECT_EQ(count("inner.first"), 1);
    EXPECT_EQ(count("inner.frame"), 2);
}

TEST_F(Fixture, ObjectsCreatedDuringAFrameStartAtOnceAndRunNextFrame) {
    list.add("s", [&](engine::World&) {});
    start();
    world->step();
    auto& o = world->createObject("Late");
    Recorder& r = recorder(o, "late");
    EXPECT_TRUE(r.created()) << "onCreate runs inside addComponent, as fields are not set yet";
    EXPECT_TRUE(calls.empty());
    world->step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.first", "late.frame"}));
}

TEST_F(Fixture, DestroyedObjectsLeaveEmptyReferences) {
    list.add("s", [&](engine::World& w) {
        auto& parent = w.createObject("Parent");
        recorder(w.createObject("Child", &parent), "child");
    });
    start();
    engine::GameObject* parent = world->find("Parent");
    ASSERT_NE(parent, nullptr);
    engine::Ref<engine::GameObject> ref(parent);
    // The test destroys only the parent. This reference shows that the child and its component go
    // with it.
    engine::Ref<Recorder> childRef(world->findComponent<Recorder>());
    world->destroy(*parent);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    EXPECT_EQ(world->find("Parent"), nullptr) << "a marked object is no longer found";
    world->step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(count("child.destroyed"), 1);
    // A new object may reuse the slot; the old reference must stay empty.
    world->createObject("New");
    EXPECT_FALSE(ref);
}

TEST_F(Fixture, FindsByTypeNameAndTagInHierarchyOrder) {
    list.add("s", [&](engine::World& w) {
        auto& a = w.createObject("A");
        a.tag = "t";
        auto& hidden = w.createObject("Hidden");
        hidden.tag = "t";
        hidden.setActive(false);
        recorder(hidden, "hidden");
        // B is created last but under A. A search in creation order would meet Hidden first, so
        // the order checks can tell a depth-first walk from a plain list.
        auto& b = w.createObject("B", &a);
        b.tag = "t";
        recorder(b, "b");
    });
    start();
    auto tagged = world->findWithTag("t");
    // Three objects carry the tag; the hidden one is left out.
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0]->name, "A");
    EXPECT_EQ(tagged[1]->name, "B");
    EXPECT_EQ(world->findComponent<Recorder>()->label, "b");
    EXPECT_EQ(world->findComponent<Recorder>(true)->label, "b") << "depth first: A, B, Hidden";
    EXPECT_EQ(world->findComponents<Recorder>(true).size(), 2u);
    EXPECT_EQ(world->findComponents<Recorder>().size(), 1u);
    EXPECT_EQ(world->find("Hidden"), nullptr);
    EXPECT_EQ(world->findComponent("Recorder", true)->className(), std::string("Recorder"));
}

TEST_F(Fixture, SceneLoadsAreRequestsAndKeptObjectsSurvive) {
    for (const char* name : {"zero", "one"}) {
        // The name is captured by value because the builder runs during a later load, when the
        // loop variable is gone.
        list.add(name, [this, name](engine::World& w) {
            auto& keeper = w.createObject("Keeper");
            keeper.addComponent<Keeper>();
            recorder(keeper, std::string(name) + "-keeper");
            recorder(w.createObject("Plain"), name);
        });
    }
    start();
    world->step();
    // A reference rather than a plain pointer, so the test notices if the first keeper is
    // destroyed by a load.
    engine::Ref<Keeper> first(Keeper::instance);
    world->loadScene("one");
    EXPECT_EQ(world->sceneIndex(), 0) << "a load waits for the next frame";
    world->step();
    EXPECT_EQ(world->sceneIndex(), 1);
    EXPECT_EQ(world->sceneName(), "one");
    EXPECT_EQ(count("zero.destroyed"), 1);
    EXPECT_EQ(count("zero-keeper.destroyed"), 0);
    EXPECT_EQ(count("one-keeper.create"), 0) << "a copy marked for destruction does not start";
    EXPECT_EQ(count("one-keeper.destroyed"), 1) << "the later copy is destroyed";
    EXPECT_EQ(count("one-keeper.first"), 0) << "a copy marked at creation gets no steps";
    EXPECT_TRUE(first);
    EXPECT_EQ(Keeper::instance, first.get());
    EXPECT_EQ(world->findComponents<Keeper>().size(), 1u);
    // Scene 0 builds yet another Keeper, which has to give way to the first one again. This load
    // goes by index, the one before by name.
    world->loadScene(0);
    world->step();
    EXPECT_EQ(world->sceneIndex(), 0);
    EXPECT_EQ(Keeper::instance, first.get());
    // Destroying the world runs the kept object's destructor, which clears the static pointer.
    world.reset();
    EXPECT_EQ(Keeper::instance, nullptr);
}

TEST_F(Fixture, TemplatesAreCopiedWithTheCopySuffix) {
    list.add("s", [&](engine::World& w) {
        auto& tmpl = w.createObject("Sticker");
        tmpl.tag = "stickers";
        tmpl.setActive(false);
        recorder(tmpl, "tmpl").value = 7;
        w.createObject("Part", &tmpl).addComponent<engine::Image>().sprite.asset = "x.png";
    });
    start();
    world->step();
    engine::GameObject* tmpl = nullptr;
    // find passes over hidden objects, so the template is looked up by a walk whose last argument
    // includes them.
    world->forEachObject(
        [&](engine::GameObject& o) {
            if (o.name == "Sticker") tmpl = &o;
        },
        true);
    ASSERT_NE(tmpl, nullptr);
    auto& copy = world->instantiate(*tmpl, engine::Vec3{5, 6, 0}, 0);
    copy.setActive(true);
    EXPECT_EQ(copy.name, "Sticker(Clone)");
    EXPECT_EQ(copy.tag, "stickers");
    EXPECT_EQ(copy.transform.localPosition, (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(copy.getComponent<Recorder>()->value, 7);
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_EQ(copy.child(0)->getComponent<engine::Image>()->sprite.asset, "x.png");
    // The copy also takes over the template's label and output, so its start is recorded as
    // "tmpl.create". The template itself stays hidden and adds none.
    EXPECT_EQ(count("tmpl.create"), 1) << "only the shown copy starts";
    EXPECT_EQ(world->findWithTag("stickers").size(), 1u);
}

TEST_F(Fixture, ReparentingKeepsTheWorldPosition) {
    list.add("s", [&](engine::World& w) {
        auto& a = w.createObject("A");
        a.transform.localPosition = {100, 50, 0};
        a.transform.localScale = {2, 2, 1};
        auto& b = w.createObject("B");
        b.transform.localPosition = {10, 10, 0};
    });
    start();
    engine::GameObject* a = world->find("A");
    engine::GameObject* b = world->find("B");
    b->setParent(a);
    EXPECT_EQ(b->worldPosition(), (engine::Vec3{10, 10, 0}));
    // The local position is the world offset divided by the parent's scale: (10 - 100) / 2 = -45
    // and (10 - 50) / 2 = -20.
    EXPECT_EQ(b->transform.localPosition, (engine::Vec3{-45, -20, 0}));
    EXPECT_EQ(b->siblingIndex(), 0);
    // With false the local values stay as they are, so without a parent they become the world
    // position.
    b->setParent(nullptr, false);
    EXPECT_EQ(b->worldPosition(), (engine::Vec3{-45, -20, 0}));
}

// Freed slots are used again for new objects; a reference to an object that
// lived in a slot before reads as empty for every later generation of it.
TEST_F(Fixture, FreedSlotsAreReusedAndOldReferencesStayEmpty) {
    list.add("s", [](engine::World&) {});
    start();
    // The id is looked up through the world, while the two references are asked directly; the test
    // holds all three against the same slot.
    struct Held {
        engine::ObjectId id;
        engine::Ref<engine::GameObject> object;
        engine::Ref<Recorder> component;
    };
    std::vector<Held> earlier;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Held> now;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& o = world->createObject("Object" + std::to_string(i));
            now.push_back({o.id(), &o, &recorder(o, "r")});
        }
        for (const Held& h : now) {
            EXPECT_TRUE(world->alive(h.id));
            EXPECT_TRUE(h.object);
            EXPECT_TRUE(h.component);
        }
        if (round > 0) {
            // The new objects sit in the slots the last round freed, one generation on.
            for (std::size_t i = 0; i < now.size(); ++i) {
                // This finds the earliest recorded holder of the slot, as rounds are appended in
                // order. The check below therefore asks for a higher generation, not for exactly
                // one more.
                auto same = std::find_if(earlier.begin(), earlier.end(), [&](const Held& h) {
                    return h.id.index == now[i].id.index;
                });
                ASSERT_NE(same, earlier.end()) << "slot " << now[i].id.index << " is not reused";
                EXPECT_GT(now[i].id.generation, same->id.generation);
            }
        }
        // The objects of all former rounds are checked again, not just those of the last: in round
        // 3 that is fifteen.
        for (const Held& h : earlier) {
            EXPECT_FALSE(world->alive(h.id));
            EXPECT_FALSE(h.object) << "a reference from an earlier round follows a new object";
            EXPECT_FALSE(h.component);
            EXPECT_EQ(h.object.get(), nullptr);
        }
        // The references can still be followed in this loop, since destroy only marks; they turn
        // empty in the step after it.
        for (const Held& h : now) world->destroy(*h.object);
        world->step();
        for (const Held& h : now) EXPECT_FALSE(h.object);
        earlier.insert(earlier.end(), now.begin(), now.end());
    }
}
