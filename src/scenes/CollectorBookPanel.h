#pragma once

#include "engine/Ui.h"
#include "engine/World.h"

class CollectorBookButtonManager;

// The collector book of the main menu, for the main menu's builder.
namespace scenes {

// The menu's controls that the open collector book takes off the screen and
// gives back when it closes. Any of them may be missing.
struct CollectorMenu {
    engine::GameObject* letsPlay = nullptr;  // the way into a quiz
    engine::GameObject* extras = nullptr;    // the extras menu's button
    engine::GameObject* stickerBookButton = nullptr;
    engine::GameObject* stickerBookOpen = nullptr;  // the sticker book's open panel
    engine::GameObject* settingsButton = nullptr;
    engine::GameObject* helpButton = nullptr;
};

// The collector-book button at `at` on the canvas, with the hint that shows it
// to a child until the collector book's own hint has been read. Build it among
// the menu's controls; the component it returns gets the book from addCollectorBook.
CollectorBookButtonManager& addCollectorBookButton(engine::World& world, engine::GameObject& canvas,
                                                   engine::Vec2 at);

// The hidden collector book over the whole canvas: an entry for every sticker
// design on six pages, the count of collected designs, the page turns and the
// book's hint. Build it with the menu's other panels.
void addCollectorBook(engine::World& world, engine::GameObject& canvas,
                      CollectorBookButtonManager& books, const CollectorMenu& menu);

}  // namespace scenes
