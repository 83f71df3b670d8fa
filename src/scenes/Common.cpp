/*
 * Supplies the building blocks from which scenes are put together. The element builders stack on
 * one another: picture adds an image to an element, button makes a picture tappable, and
 * wordButton puts a label on a button. addScreen sets up a scene's shared objects in a fixed
 * order, and its LevelManager has to exist before addSwitches or addSignChoices, which bind to it.
 * The builders hand back references to what they made, so a caller can adjust an object
 * afterwards, as several functions here do with each other's results.
 */
#include "scenes/Common.h"

#include <array>

#include "engine/Camera.h"
#include "engine/Closable.h"
#include "game/common/AudioManager.h"
#include "game/common/PlayClock.h"
#include "game/common/SceneManagerSystem.h"
#include "game/common/Speech.h"
#include "game/common/SpokenLine.h"
#include "game/corner/GentleMode.h"
#include "game/shell/BackKey.h"
#include "game/shell/CameraScript.h"
#include "game/shell/LevelManager.h"

namespace scenes {

namespace art {
std::string ui(std::string_view name) { return "ui/" + std::string(name) + ".svg"; }
std::string digit(int d) { return ui("digit" + std::to_string(d)); }
}  // namespace art

// Looks for "blue" and "purple" anywhere in the name, so a bare name and a full path give the same
// answer: "ui/tile_purple.svg" gives white and "ribbon" gives ink. A name with neither word counts
// as bright, so a new dark picture needs its word added to the list.
engine::Color wordsOn(std::string_view asset) {
    for (std::string_view deep : {"blue", "purple"})
        if (asset.find(deep) != std::string_view::npos) return kOnDark;
    return kInk;
}

engine::GameObject& addMainCamera(engine::World& world) {
    engine::GameObject& cam = world.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.addComponent<engine::Camera>();
    cam.addComponent<CameraScript>();
    return cam;
}

engine::GameObject& addCanvas(engine::World& world) {
    engine::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>().size = {engine::Canvas::kDesignWidth,
                                                         engine::Canvas::kDesignHeight};
    // Works together with panel, which marks its root with BackKey::kPanelTag.
    canvas.addComponent<BackKey>();
    return canvas;
}

AudioManager& addSoundPlayer(engine::World& world) {
    // Case matters in these names: "Win" and "win" are separate entries with different clips, so
    // code that asks for a sound must spell its name exactly as in the table.
    struct Entry {
        const char* name;
        const char* clip;
        float volume;
        bool loop;
    };
    // Effects are short and soft; the music sits below them and loops.
    static constexpr Entry kSounds[] = {
        {"Button", "sounds/button.wav", 0.8f, false},
        {"Win", "sounds/win.wav", 1.0f, false},
        {"Wrong", "sounds/wrong.wav", 0.9f, false},
        {"win", "sounds/race_win.wav", 1.0f, false},
        {"lose", "sounds/race_lose.wav", 1.0f, false},
        {"Stars", "sounds/stars.wav", 0.9f, false},
        {"FinalScore", "sounds/final_score.wav", 1.0f, false},
        {"gotCoin", "sounds/got_coin.wav", 0.9f, false},
        {"BackGroundMusic", "sounds/music.wav", 0.6f, true},
    };
    engine::GameObject& o = world.createObject("AudioManager");
    AudioManager& player = o.addComponent<AudioManager>();
    for (const Entry& e : kSounds) {
        Sound s;
        s.name = e.name;
        s.clip = e.clip;
        s.volume = e.volume;
        s.loop = e.loop;
        player.sounds.push_back(std::move(s));
    }
    return player;
}

SceneManagerSystem& addSwitchHolder(engine::World& world) {
    return world.createObject("SceneManagerSystem").addComponent<SceneManagerSystem>();
}

// GentleMode has to sit on the navigation's own object, because the difficulty screen fetches it
// from there and uses the result without a null check. The looks are filled in here since later
// builders read them; addSwitches, for one, takes its first pictures from musicOn and
// soundEffectOn.
LevelManager& addLevelManager(engine::World& world) {
    LevelManager& lm = world.createObject("LevelManager").addComponent<LevelManager>();
    lm.gameObject().addComponent<PlayClock>();
    lm.musicOn.asset = art::ui("music_on");
    lm.musicOff.asset = art::ui("music_off");
    lm.soundEffectOn.asset = art::ui("sound_on");
    lm.soundEffectOff.asset = art::ui("sound_off");
    lm.numberQuestionsOff.asset = art::ui("tile_white");
    lm.numberQuestionsOn.asset = art::ui("tile_orange");
    lm.gameObject().addComponent<GentleMode>();
    lm.gameObject().addComponent<Speech>();
    return lm;
}

// The background goes onto the canvas before the scene adds elements of its own, so that they come
// after it. The returned Screen holds references, not copies, and is usable as long as the world
// keeps those objects.
Screen addScreen(engine::World& world, std::string_view backgroundAsset) {
    addSoundPlayer(world);
    addSwitchHolder(world);
    addMainCamera(world);
    LevelManager& levels = addLevelManager(world);
    engine::GameObject& canvas = addCanvas(world);
    background(world, canvas, backgroundAsset);
    return {levels, canvas};
}

engine::GameObject& element(engine::World& world, engine::GameObject& parent, std::string name,
                            engine::Vec2 at, engine::Vec2 size) {
    return engine::createElement(world, parent, std::move(name), at, size);
}

engine::GameObject& dimmer(engine::World& world, engine::GameObject& parent, std::string name) {
    engine::GameObject& o = element(world, parent, std::move(name), {0, 0}, kCanvasSize);
    // The image keeps its default handling of taps, unlike one made by picture, which turns
    // catching off. That is how the veil holds taps back.
    o.addComponent<engine::Image>().color = kBackdropTint;
    return o;
}

engine::GameObject& picture(engine::World& world, engine::GameObject& parent, std::string name,
                            std::string_view asset, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = element(world, parent, std::move(name), at, size);
    auto& img = o.addComponent<engine::Image>();
    // `asset` is often a view of a temporary string from art::ui, so the sprite needs a string of
    // its own.
    img.sprite.asset = std::string(asset);
    // The art keeps its proportions inside `size`; a box of another shape leaves room beside it
    // instead of stretching it.
    img.preserveAspect = true;
    img.catchesPointer = false;
    return o;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, float size, engine::Vec2 at, engine::Vec2 box) {
    engine::GameObject& o = element(world, parent, std::move(name), at, box);
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.size = size;
    // Ink is the starting colour. Callers that put words on art change it through the returned
    // reference.
    t.color = kInk;
    return t;
}

void readAloud(engine::GameObject& object, std::string line) {
    object.addComponent<SpokenLine>().line = std::move(line);
}

engine::Button& button(engine::World& world, engine::GameObject& parent, std::string name,
                       std::string_view asset, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = picture(world, parent, std::move(name), asset, at, size);
    // picture has just turned this off, and without it taps would fall through the button.
    o.getComponent<engine::Image>()->catchesPointer = true;
    return o.addComponent<engine::Button>();
}

engine::Button& wordButton(engine::World& world, engine::GameObject& parent, std::string name,
                           std::string_view asset, std::string word, engine::Vec2 at,
                           engine::Vec2 size, float textSize) {
    // `name` is copied here and not moved, because the label's name is made from it next.
    engine::Button& b = button(world, parent, name, asset, at, size);
    // The box is 40 narrower and 20 lower than the button and sits 6 above its middle: a button of
    // 440 by 160 gets a box of 400 by 140. The label is a child of the button, which is where
    // callers find it with getComponentInChildren.
    engine::Text& t = label(world, b.gameObject(), name + "Label", std::move(word), textSize,
                            {0, 6}, {size.x - 40, size.y - 20});
    t.bold = true;
    t.color = wordsOn(asset);
    return b;
}

void background(engine::World& world, engine::GameObject& canvas, std::string_view asset) {
    engine::GameObject& bg = picture(world, canvas, "Background", asset, {0, 0}, kCanvasSize);
    // Stretches the art to fill the canvas, where the setting from picture would leave bare edges
    // if the shapes differ.
    bg.getComponent<engine::Image>()->preserveAspect = false;
}

// A ribbon of 960 by 240 gets its title 240 / 12 = 20 above the middle, in a box of 768 by 192.
engine::Text& ribbonTitle(engine::World& world, engine::GameObject& canvas, std::string title,
                          engine::Vec2 at, engine::Vec2 size, float textSize) {
    engine::GameObject& ribbon = picture(world, canvas, "TitleRibbon", art::ui("ribbon"), at, size);
    // The ribbon's face lies above the middle of its picture, its tails below.
    engine::Text& t = label(world, ribbon, "Title", std::move(title), textSize, {0, size.y / 12},
                            {size.x * 0.8f, size.y * 0.8f});
    t.color = wordsOn("ribbon");
    t.bold = true;
    return t;
}

engine::GameObject& panel(engine::World& world, engine::GameObject& canvas, std::string name,
                          std::string_view cardAsset, engine::Vec2 cardSize, std::string title) {
    // The root spans the canvas and the card is centred in it, so content placed under the root is
    // measured from the card's centre too. The backdrop is added before the card and the title so
    // that it lies behind them.
    engine::GameObject& root = element(world, canvas, name, {0, 0}, kCanvasSize);
    dimmer(world, root, name + "Backdrop");
    engine::GameObject& card = element(world, root, name + "Card", {0, 0}, cardSize);
    card.addComponent<engine::Image>().sprite.asset = std::string(cardAsset);
    // The title's centre is 80 below the card's top edge: a card 820 high puts it at 410 - 80 =
    // 330.
    engine::Text& t = label(world, root, name + "Title", std::move(title), engine::textSize::large,
                            {0, cardSize.y / 2 - 80}, {cardSize.x - 200, 110});
    t.bold = true;
    root.tag = std::string(BackKey::kPanelTag);
    // It has no close control yet; panelClose fills that in.
    root.addComponent<engine::Closable>();
    root.setActive(false);
    return root;
}

engine::Button& panelClose(engine::World& world, engine::GameObject& panel, std::string name,
                           engine::Vec2 at) {
    engine::Button& b = button(world, panel, std::move(name), art::ui("close"), at, kIconButton);
    // A panel without a Closable still gets its button, but the button is then not registered as a
    // close control. A second call for the same panel replaces the control set by the first.
    if (engine::Closable* c = panel.getComponent<engine::Closable>()) c->closeControl = &b;
    return b;
}

void addSignChoices(engine::World& world, engine::GameObject& parent, LevelManager& levels,
                    engine::Vec2 at, float tile, float spacing, float wordSize) {
    struct Choice {
        const char* name;
        const char* tileAsset;
        const char* word;
    };
    // The order is tied to the mode numbers: entry 0 is mode 1, and the mode is what
    // mathSignSelection receives. Moving a row would make a tile select a different mode from the
    // one its word names.
    constexpr std::array<Choice, 3> kChoices = {{{"Addition", "tile_green", "Add"},
                                                 {"Subtraction", "tile_orange", "Take away"},
                                                 {"Mixed", "tile_purple", "Mix"}}};
    // A tile of 240 gives k = 0.8, so a sign of 160 by 220 shrinks to 128 by 176.
    const float k = tile / 300;  // the signs are drawn for a tile of 300
    for (int mode = 1; mode <= 3; ++mode) {
        const Choice& c = kChoices[static_cast<std::size_t>(mode - 1)];
        // Mode 2 stands at `at` and the others one spacing to either side: a spacing of 340 gives
        // offsets of -340, 0 and 340.
        const engine::Vec2 where{at.x + static_cast<float>(mode - 2) * spacing, at.y};
        engine::Button& b = button(world, parent, std::string(c.name) + "Button",
                                   art::ui(c.tileAsset), where, {tile, tile});
        if (mode == 3) {
            // A plus above a minus, the way a child reads "plus or minus".
            picture(world, b.gameObject(), "MixedPlus", art::ui("plus"), {0, 62 * k},
                    {96 * k, 132 * k});
            picture(world, b.gameObject(), "MixedMinus", art::ui("minus"), {0, -58 * k},
                    {96 * k, 132 * k});
        } else {
            picture(world, b.gameObject(), std::string(c.name) + "Sign",
                    art::ui(mode == 1 ? "plus" : "minus"), {0, 10 * k}, {160 * k, 220 * k});
        }
        b.bind(levels, &LevelManager::mathSignSelection, mode);
        // The word hangs under the parent and not the tile, so its place is worked out from the
        // row's coordinates. Its object is named after the word and the button after the mode, as
        // in "Take awayWord" beside "SubtractionButton". The box is 10 narrower than the spacing,
        // which keeps neighbouring words apart.
        label(world, parent, std::string(c.word) + "Word", c.word, wordSize,
              {where.x, at.y - tile / 2 - wordSize}, {spacing - 10, 100})
            .bold = true;
    }
}

void addSwitches(engine::World& world, engine::GameObject& parent, LevelManager& levels,
                 engine::Vec2 musicAt, engine::Vec2 soundAt) {
    constexpr engine::Vec2 kSwitch{200, 200};
    // Both switches start with their "on" look, read from the navigation, so addLevelManager must
    // have run first. The navigation holds the two looks of each switch and also gets a pointer to
    // the control itself.
    engine::Button& musicSwitch =
        button(world, parent, "MusicSwitch", levels.musicOn.asset, musicAt, kSwitch);
    musicSwitch.bind(levels, &LevelManager::music);
    levels.musicControl = &musicSwitch.gameObject();
    // The switch reaches 100 below its centre and the word's box begins 115 below it, which leaves
    // a gap of 15.
    label(world, parent, "MusicWord", "Music", engine::textSize::body, {musicAt.x, musicAt.y - 150},
          {300, 70});

    engine::Button& soundSwitch =
        button(world, parent, "SoundSwitch", levels.soundEffectOn.asset, soundAt, kSwitch);
    soundSwitch.bind(levels, &LevelManager::soundEff);
    levels.sound = &soundSwitch.gameObject();
    label(world, parent, "SoundWord", "Sounds", engine::textSize::body,
          {soundAt.x, soundAt.y - 150}, {300, 70});
}

}  // namespace scenes
