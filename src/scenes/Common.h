#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ui.h"
#include "engine/World.h"

class AudioManager;
class LevelManager;
class SceneManagerSystem;

namespace scenes {

// Asset names of the art and the sounds, relative to the asset root.
namespace art {
std::string ui(std::string_view name);  // "ui/NAME.svg"
std::string digit(int d);               // "ui/digitD.svg"
}  // namespace art

// Sizes in canvas units that every screen shares. No control a child taps is
// smaller than kMinTouch in either direction.
inline constexpr float kMinTouch = 96;
inline constexpr engine::Vec2 kIconButton{128, 128};
inline constexpr engine::Vec2 kBigButton{440, 160};
inline constexpr engine::Vec2 kTile{200, 200};
inline constexpr engine::Vec2 kCanvasSize{engine::Canvas::kDesignWidth,
                                          engine::Canvas::kDesignHeight};
inline constexpr engine::Color kInk{0.17f, 0.18f, 0.26f, 1};
inline constexpr engine::Color kOnDark{1, 1, 1, 1};  // words on the blue and purple art
// The look of ui/backdrop.svg as a flat box's tint: the same dark see-through
// screen behind an open panel, with no whole-screen picture to keep.
inline constexpr engine::Color kBackdropTint{0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 0.6f};

// The colour of words on a picture: ink on the bright fills (green, orange,
// pink, yellow, white, cream), white on the deep ones (blue, purple), so that
// every word stands out from what is behind it by at least 3 to 1.
engine::Color wordsOn(std::string_view asset);

// The camera every scene draws its world through, fitted to 16:10.
engine::GameObject& addMainCamera(engine::World& world);
// The scene's user-interface root, named "Canvas".
engine::GameObject& addCanvas(engine::World& world);

// The sound player with the game's sound table. Each scene makes it first,
// so that it is set up before anything looks for it.
AudioManager& addSoundPlayer(engine::World& world);
// The holder of the sound and music switches.
SceneManagerSystem& addSwitchHolder(engine::World& world);
// The menus' navigation, with the looks of the switches and of the
// quiz-length buttons, and beside it the gentle-mode and calm-motion settings
// and gentle mode's speech.
LevelManager& addLevelManager(engine::World& world);

// What every screen of the quiz road begins with: the sound player, the
// switch holder, the camera, the navigation, and the canvas with the
// screen's background picture.
struct Screen {
    LevelManager& levels;
    engine::GameObject& canvas;
};
Screen addScreen(engine::World& world, std::string_view backgroundAsset);

// A user-interface element: an object with a rectangle, placed relative to
// its parent's centre.
engine::GameObject& element(engine::World& world, engine::GameObject& parent, std::string name,
                            engine::Vec2 at, engine::Vec2 size);
// A picture that lets taps through to what lies below.
engine::GameObject& picture(engine::World& world, engine::GameObject& parent, std::string name,
                            std::string_view asset, engine::Vec2 at, engine::Vec2 size);
// The dark veil over the whole canvas behind a panel, which catches every tap: a flat
// box of the game's ink at 60%, drawn without a picture of the screen's size.
engine::GameObject& dimmer(engine::World& world, engine::GameObject& parent, std::string name);
// A text label in a box; the text is centred unless told otherwise.
engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, float size, engine::Vec2 at, engine::Vec2 box);
// Gentle mode reads the line's clip aloud whenever the object comes into view.
void readAloud(engine::GameObject& object, std::string line);
// A control with its picture; the caller binds its calls.
engine::Button& button(engine::World& world, engine::GameObject& parent, std::string name,
                       std::string_view asset, engine::Vec2 at, engine::Vec2 size);
// A control with a picture and a word on it, in the colour that reads on the picture.
engine::Button& wordButton(engine::World& world, engine::GameObject& parent, std::string name,
                           std::string_view asset, std::string word, engine::Vec2 at,
                           engine::Vec2 size, float textSize = engine::textSize::large);
// The screen's background picture, over the whole canvas.
void background(engine::World& world, engine::GameObject& canvas, std::string_view asset);
// A screen's title in words on a ribbon.
engine::Text& ribbonTitle(engine::World& world, engine::GameObject& canvas, std::string title,
                          engine::Vec2 at, engine::Vec2 size, float textSize);
// A hidden panel over the whole canvas: a see-through backdrop that keeps
// taps from the screen below, a card, and a title on the card's top edge.
// Its content goes under the returned root, placed relative to the centre.
engine::GameObject& panel(engine::World& world, engine::GameObject& canvas, std::string name,
                          std::string_view cardAsset, engine::Vec2 cardSize, std::string title);
// A panel's close control, which the back key also uses to close the panel;
// the caller binds what closing does.
engine::Button& panelClose(engine::World& world, engine::GameObject& panel, std::string name,
                           engine::Vec2 at);

// The three sign-mode tiles (add, take away, mix) in a row centred at `at`,
// each `tile` big with its word below, bound to `mathSignSelection` 1 to 3.
void addSignChoices(engine::World& world, engine::GameObject& parent, LevelManager& levels,
                    engine::Vec2 at, float tile, float spacing,
                    float wordSize = engine::textSize::large);

// The music and sound switches with their words, bound to the navigation.
void addSwitches(engine::World& world, engine::GameObject& parent, LevelManager& levels,
                 engine::Vec2 musicAt, engine::Vec2 soundAt);

}  // namespace scenes
