// The driver's `set` writes any field of any component; a value at the ends of its type
// (the integer's limits, zero, minus one) is either refused with a clear error or kept
// within range by the component, so that no frame, tap or drawn digit goes out of bounds:
// the game stays on one of its scenes, no label shows a float that is no number, and every
// picture shown has its art. The sanitizer build of this test is what catches a read past
// an array or an overflow.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Describe.h"
#include "engine/Ui.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

struct NumberField {
    std::string className;
    std::string name;
    bool fractions = false;  // takes 0.5: a float
    bool words = false;      // takes any text: a string or a sprite
};

// The number fields of the scene's components: those that take a whole number.
std::vector<NumberField> numberFields(engine::World& world) {
    std::vector<NumberField> found;
    std::set<std::string> seen;
    world.forEachObject(
        [&](engine::GameObject& o) {
            for (auto& c : o.components()) {
                engine::Describer d(*c);
                c->describe(d);
                for (const auto& [name, access] : d.fields()) {
                    if (!access.write || access.object || access.length) continue;
                    const std::string key = std::string(c->className()) + "." + name;
                    if (!seen.insert(key).second) continue;
                    const std::string before = access.read();
                    if (!access.write("7")) continue;
                    const bool fractions = access.write("0.5");
                    const bool words = access.write("seven");
                    access.write(before);
                    found.push_back({c->className(), name, fractions, words});
                }
            }
        },
        true);
    return found;
}

// Plays a little: frames, then every shown control once, as long as the scene stays.
void play(GameWorld& game) {
    game.run("frames 30");
    const int scene = game.world().sceneIndex();
    std::vector<engine::Ref<engine::Button>> buttons;
    game.world().forEachObject(
        [&](engine::GameObject& o) {
            if (auto* b = o.getComponent<engine::Button>()) buttons.emplace_back(b);
        },
        false);
    for (std::size_t i = 0; i < buttons.size() && i < 12; ++i) {
        if (game.world().sceneIndex() != scene) break;
        engine::Button* b = buttons[i].get();
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        b->click();
        game.run("frames 5");
    }
    game.run("frames 30");
}

// Whether the art of a sprite is there: in the source's assets, or the build's (the stickers).
bool artExists(const std::string& asset) {
    static std::map<std::string, bool> known;
    const auto found = known.find(asset);
    if (found != known.end()) return found->second;
    const std::string binary = SUMSTARS_BINARY;
    const bool there =
        std::filesystem::exists(std::string(SUMSTARS_SOURCE_DIR) + "/assets/" + asset) ||
        std::filesystem::exists(binary.substr(0, binary.rfind('/')) + "/assets/" + asset);
    return known[asset] = there;
}

// What a child would see go wrong: a scene the game does not have, a label that shows a float
// that is no number ("nan", "inf"), or a picture with no art. A field that takes words may name
// any sprite, so its value's pictures are not looked at.
void expectSoundScreen(GameWorld& game, const NumberField& f) {
    const int scene = game.world().sceneIndex();
    EXPECT_TRUE(scene >= 0 && scene < game.world().scenes().size()) << "scene " << scene;
    game.world().forEachObject(
        [&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            if (const auto* text = o.getComponent<engine::Text>()) {
                std::string word;
                for (char c : text->text + ' ') {
                    if (std::isalpha(static_cast<unsigned char>(c))) {
                        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        continue;
                    }
                    EXPECT_TRUE(word != "nan" && word != "inf" && word != "infinity")
                        << o.name << " shows \"" << text->text << "\"";
                    word.clear();
                }
            }
            const auto* image = o.getComponent<engine::Image>();
            if (!f.words && image && !image->sprite.asset.empty()) {
                EXPECT_TRUE(artExists(image->sprite.asset))
                    << o.name << " shows " << image->sprite.asset << ", which has no art";
            }
        },
        false);
}

}  // namespace

TEST(ExtremeFields, EveryNumberFieldAtItsEndsIsRefusedOrKeptInRange) {
    const std::vector<std::string> wholeExtremes = {"2147483647", "-2147483648", "0", "-1"};
    std::vector<std::string> floatExtremes = wholeExtremes;
    for (const char* v : {"1e30", "-1e30", "nan", "inf"}) floatExtremes.push_back(v);
    int scenes = 0;
    {
        GameWorld probe;
        scenes = probe.world().scenes().size();
    }
    int tried = 0;
    for (int index = 0; index < scenes; ++index) {
        std::vector<NumberField> fields;
        {
            GameWorld::Options options;
            options.firstScene = index;
            options.seed = 1;
            GameWorld game(options);
            game.run("frames 2");
            fields = numberFields(game.world());
        }
        for (const NumberField& f : fields) {
            for (const std::string& value : f.fractions ? floatExtremes : wholeExtremes) {
                SCOPED_TRACE(std::to_string(index) + " " + f.className + "." + f.name + " " +
                             value);
                GameWorld::Options options;
                options.firstScene = index;
                options.seed = 1;
                GameWorld game(options);
                game.run("frames 2");
                const std::string answer =
                    game.say("set " + f.className + "." + f.name + " " + value);
                if (answer != "ok") {
                    EXPECT_EQ(answer.rfind("error " + f.className + "." + f.name + " takes ", 0),
                              0u)
                        << answer;
                    continue;
                }
                ++tried;
                if (std::getenv("EXTREME_TRACE"))
                    std::fprintf(stderr, "%d %s.%s %s\n", index, f.className.c_str(),
                                 f.name.c_str(), value.c_str());
                play(game);
                expectSoundScreen(game, f);
            }
        }
    }
    std::printf("tried %d extreme values\n", tried);
}
