#include <gtest/gtest.h>

#include "engine/Describe.h"
#include "engine/Format.h"
#include "engine/World.h"

namespace {

class Sample final : public engine::Behaviour<Sample> {
public:
    static constexpr const char* kClassName = "Sample";
    int count = 3;
    float speed = 2.5f;
    bool on = true;
    std::string title = "hi";
    engine::Sprite look{"ui/star.svg"};
    std::vector<engine::Sprite> numbers = std::vector<engine::Sprite>(10);
    std::vector<engine::Ref<engine::GameObject>> slots;
    static inline int shared = 0;
    void describe(engine::Describer& d) override {
        d.field("count", count);
        d.field("speed", speed);
        d.field("on", on);
        d.field("title", title);
        d.field("look", look);
        d.field("numbers", numbers);
        d.field("slots", slots);
        d.field("shared", shared);
    }
};

}  // namespace

TEST(Describe, FieldsReadAndWriteAsText) {
    engine::World world{engine::SceneList{}};
    auto& o = world.createObject("Holder");
    auto& s = o.addComponent<Sample>();
    s.slots.push_back(&world.createObject("Slot0"));
    engine::Describer d(s);
    s.describe(d);
    struct Case {
        const char* field;
        const char* text;
    };
    for (Case c : {Case{"count", "3"}, Case{"speed", "2.5"}, Case{"on", "true"},
                   Case{"title", "hi"}, Case{"look", "ui/star.svg"}, Case{"numbers", "10"},
                   Case{"slots", "1"}, Case{"shared", "0"}})
        EXPECT_EQ(d.findField(c.field)->read(), c.text) << c.field;

    EXPECT_TRUE(d.findField("count")->write("-12"));
    EXPECT_EQ(s.count, -12);
    EXPECT_FALSE(d.findField("count")->write("twelve"));
    EXPECT_EQ(s.count, -12);
    EXPECT_TRUE(d.findField("shared")->write("9"));
    EXPECT_EQ(Sample::shared, 9);
    EXPECT_EQ(d.findField("numbers")->element(0)->read(), "none");
    EXPECT_FALSE(d.findField("numbers")->element(10).has_value());
    EXPECT_EQ(d.findField("slots")->element(0)->object()->name, "Slot0");
}

TEST(Format, FloatsUseTheShortestRoundTripForm) {
    struct Case {
        float v;
        const char* text;
    };
    for (Case c : {Case{2.5f, "2.5"}, Case{10000.0f, "10000"}, Case{61.5f, "61.5"}, Case{0.0f, "0"},
                   Case{-12.5f, "-12.5"}, Case{0.1f, "0.1"}, Case{1e20f, "1e+20"},
                   Case{54.64315f, "54.64315"}})
        EXPECT_EQ(engine::formatFloat(c.v), c.text);
}

TEST(ClassWide, FieldsAreFoundByClassAndResetInTheOrderRegistered) {
    engine::World world{engine::SceneList{}};
    std::vector<std::string> resets;
    Sample::shared = 7;
    world.registerStatics(
        "Sample", [](engine::Describer& d) { d.field("shared", Sample::shared); },
        [&resets] {
            Sample::shared = 0;
            resets.push_back("Sample");
        });
    // A class whose fields look after themselves registers no reset.
    world.registerStatics("Settings", [](engine::Describer&) {});
    world.registerStatics(
        "Other", [](engine::Describer&) {}, [&resets] { resets.push_back("Other"); });

    ASSERT_NE(world.statics("Sample"), nullptr);
    EXPECT_EQ(engine::findField(*world.statics("Sample"), "shared")->read(), "7");
    EXPECT_EQ(world.statics("Missing"), nullptr);
    world.resetStatics();
    EXPECT_EQ(Sample::shared, 0);
    EXPECT_EQ(resets, (std::vector<std::string>{"Sample", "Other"}));
}
