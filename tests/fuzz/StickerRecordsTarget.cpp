#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzDraw.h"
#include "FuzzPlay.h"
#include "engine/Format.h"
#include "engine/Ui.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/stickerDesigns.h"

namespace fuzz {

namespace {

// A sticker's name as the book saves it, or now and then one a damaged store holds.
std::string stickerName(Bytes& in) {
    if (in.byte() < 220) {
        const int design = in.range(0, stickerDesigns::count() - 1);
        return std::string(stickerDesigns::name(design)) + std::string(engine::World::kCopySuffix);
    }
    return storedText(in);
}

float position(Bytes& in, float half) {
    if (in.byte() < 230) return static_cast<float>(in.range(-static_cast<int>(half), half));
    const engine::StoredValue v = storedValue(in);
    const float* f = std::get_if<float>(&v);
    return f ? *f : 0.0f;
}

// The records of one page as the book writes them, now and then damaged: a
// count past the records, a name or position of another kind, a stacking
// record that is not name/x/y.
void page(Bytes& in, Stored& stored) {
    const int p = in.byte() < 240 ? in.range(0, 14) : in.range(-2, 20);
    const int n = in.range(0, 12);
    // Pages 10 to 14 in either form: as the book writes them now, or as older saves did.
    const bool joined = in.byte() % 2;
    for (int i = 0; i < n; ++i) {
        const std::string name = stickerName(in);
        const float x = position(in, 800);
        const float y = position(in, 500);
        const keys::StickerRecordKeys k =
            joined ? keys::joinedStickerRecord(i, p) : keys::stickerRecord(i, p);
        stored.emplace_back(k.name, name);
        stored.emplace_back(k.x, x);
        stored.emplace_back(k.y, y);
        stored.emplace_back(keys::stackingRecord(p, in.byte() < 230 ? i : in.range(-1, 30)),
                            in.byte() < 230 ? keys::stackingValue(name, x, y) : storedText(in));
    }
    engine::StoredValue count = n + (in.byte() < 230 ? 0 : in.range(-3, 20));
    if (in.byte() >= 240) count = storedValue(in);
    stored.emplace_back(keys::stickerCount(p), count);
}

// The names of the stickers shown on each page of the book, page by page.
using Pages = std::map<int, std::multiset<std::string>>;

bool bookOpen(testing_support::GameWorld& game) {
    return game.say("shown stickerManager._theStickerBook") == "ok true";
}

// Opens the book from wherever the child left the game. What the child set
// going (a scene that loads a moment after its tap, a closing panel) settles first.
bool openBook(testing_support::GameWorld& game, bool settle) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        game.say(settle || attempt > 0 ? "wait 1" : "frames 1");
        if (bookOpen(game)) return true;
        if (game.world().sceneIndex() != 0) {
            game.say("load 0");
            continue;
        }
        // A panel over the menu closes with the back key.
        if (game.say("press stickerManager.stickerBookButton") != "ok")
            game.say("call BackKey.goBack");
    }
    game.say("frames 2");
    return bookOpen(game);
}

std::multiset<std::string> shownStickers(engine::World& w) {
    std::multiset<std::string> names;
    for (const engine::GameObject* o : w.findWithTag("stickers")) names.insert(o->name);
    return names;
}

int openPage(testing_support::GameWorld& game) {
    return engine::parseInt(game.value("get stickerBookManager.currentPageOnStickerAlbum"))
        .value_or(-1);
}

// Turns through all fifteen pages, back to the one it started on.
Pages visitPages(testing_support::GameWorld& game) {
    Pages pages;
    for (int turn = 0; turn < 15; ++turn) {
        // The turn asked for on the last frame takes place on this one.
        game.say("frames 2");
        pages[openPage(game)] = shownStickers(game.world());
        game.say("call stickerBookManager.nextPage");
    }
    game.say("frames 2");
    return pages;
}

// A sticker the book showed, not there any more.
Fault lostSticker(const Pages& before, const Pages& after) {
    for (const auto& [page, names] : before) {
        const auto found = after.find(page);
        std::multiset<std::string> left =
            found == after.end() ? std::multiset<std::string>{} : found->second;
        for (const std::string& name : names) {
            const auto it = left.find(name);
            if (it == left.end())
                return "the sticker " + name + " of page " + std::to_string(page) + " is lost";
            left.erase(it);
        }
    }
    return std::nullopt;
}

// A shown sticker a child cannot see whole: off the page, or under the tray,
// which is drawn over the stickers and takes every tap there.
Fault stickerOffThePage(engine::World& w) {
    const engine::GameObject* tray = w.find("ShopTray");
    const auto* trayRect = tray ? tray->getComponent<engine::RectTransform>() : nullptr;
    for (const engine::GameObject* o : w.findWithTag("stickers")) {
        const engine::Vec3 at = o->worldPosition();
        const auto* rect = o->getComponent<engine::RectTransform>();
        const engine::Vec3 scale = o->worldScale();
        const engine::Vec2 half = rect ? engine::Vec2{std::fabs(rect->size.x * scale.x) / 2,
                                                      std::fabs(rect->size.y * scale.y) / 2}
                                       : engine::Vec2{};
        const std::string where =
            " at " + engine::formatFloat(at.x) + ", " + engine::formatFloat(at.y);
        if (!(std::fabs(at.x) + half.x <= engine::Canvas::kDesignWidth / 2 + 0.01f &&
              std::fabs(at.y) + half.y <= engine::Canvas::kDesignHeight / 2 + 0.01f))
            return "the sticker " + o->name + " lies off the page" + where;
        if (trayRect && at.y - half.y < tray->worldPosition().y + trayRect->size.y / 2 - 0.01f)
            return "the sticker " + o->name + " lies under the tray" + where;
    }
    return std::nullopt;
}

// One step in the book: a drag of a sticker, a turn of a page, or any tap.
void bookStep(testing_support::GameWorld& game, Bytes& in) {
    static constexpr std::string_view kBookWords[] = {"ticker", "Page", "purchase",
                                                      "decreaseCoins"};
    const std::size_t shown = game.world().findWithTag("stickers").size();
    switch (in.byte() % 4) {
        case 0:
            if (shown > 0) {
                game.say("drag tag:stickers[" +
                         std::to_string(in.range(0, static_cast<int>(shown) - 1)) + "] " +
                         std::to_string(in.range(-2400, 2400)) + " " +
                         std::to_string(in.range(-1600, 1600)) + " " +
                         std::to_string(in.range(1, 12)));
                break;
            }
            [[fallthrough]];
        case 1:
            game.say(in.byte() % 2 ? "press stickerBookManager.nextPage"
                                   : "press stickerBookManager.previousPage");
            break;
        default:
            playStep(game, in, kBookWords);
    }
}

}  // namespace

Fault stickerRecords(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Stored stored;
    stored.emplace_back(std::string(keys::StarAward), in.range(0, 100000));
    const int pages = in.range(0, 6);
    for (int i = 0; i < pages; ++i) page(in, stored);
    const int loose = in.range(0, 8);
    for (int i = 0; i < loose; ++i) {
        std::string key = stickerKey(in);
        stored.emplace_back(std::move(key), storedValue(in));
    }
    if (in.byte() % 2) stored.emplace_back(std::string(keys::TheCurrentPagePrefs), storedValue(in));

    testing_support::GameWorld game(
        testing_support::GameWorld::Options{.seed = 1, .stored = std::move(stored)});
    engine::World& w = game.world();
    game.say("frames 2");
    // A game without its sticker book plays the menu with these records.
    if (!w.findComponent("stickerBookManager", true)) {
        while (!in.empty() && w.frameCount() < 3000) {
            playStep(game, in);
            if (Fault f = nonsenseLabel(w)) return f;
        }
        return std::nullopt;
    }
    if (!openBook(game, false)) return "the sticker book does not open";
    const Pages before = visitPages(game);
    const int steps = in.range(0, 24);
    for (int s = 0; s < steps && w.frameCount() < 3000; ++s) {
        bookStep(game, in);
        if (Fault f = nonsenseLabel(w)) return f;
        if (Fault f = stickerOffThePage(w)) return f;
    }
    // What the open page shows when the child stops, the stickers bought there too.
    Pages lastShown;
    if (bookOpen(game)) lastShown[openPage(game)] = shownStickers(w);
    drawFrame(w);
    if (!openBook(game, true)) return "the sticker book does not open again";
    const Pages after = visitPages(game);
    if (Fault f = lostSticker(before, after)) return f;
    return lostSticker(lastShown, after);
}

}  // namespace fuzz
