// The collector book played through the real main menu: an entry for every
// design, silhouettes until a design's collected mark is found, the count on
// its label, and the six pages.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/stickers/stickerDesigns.h"
#include "support/DriverProcess.h"
#include "support/GameWorld.h"

using testing_support::DriverSession;
using testing_support::GameWorld;

namespace {

constexpr const char* kSilhouette = "0 0 0 0.3922";
constexpr const char* kInColour = "1 1 1 1";

// The book's hint read, so that nothing covers its controls.
GameWorld::Options hintRead() {
    GameWorld::Options options;
    options.stored = {{"Tutorials", 1}};
    return options;
}

std::string entry(int i) {
    return "CollectorBookManager.theStickerCollection[" + std::to_string(i) + "]";
}

void openBook(GameWorld& game) {
    game.run("press CollectorBookButtonManager.theCollectorBook");
    game.run("frames 1");
}

int shownPage(GameWorld& game) {
    int shown = -1;
    for (int p = 0; p < 6; ++p) {
        if (game.value("shown CollectorBookManager._CollectorsPages[" + std::to_string(p) + "]") !=
            "true")
            continue;
        EXPECT_EQ(shown, -1) << "two pages shown at once: " << shown << " and " << p;
        shown = p;
    }
    return shown;
}

}  // namespace

TEST(CollectorBookManager, AFreshGameShowsEveryDesignOnceAsASilhouette) {
    GameWorld game;
    game.run("frames 1");
    openBook(game);
    const int designs = stickerDesigns::count();
    ASSERT_EQ(game.value("get CollectorBookManager.theStickerCollection"), std::to_string(designs));
    std::set<std::string> names;
    for (int i = 0; i < designs; ++i) {
        const std::string name = game.value("name " + entry(i));
        EXPECT_TRUE(stickerDesigns::known(name)) << name;
        names.insert(name);
        EXPECT_EQ(game.value("sprite " + entry(i)), stickerDesigns::imageAsset(name));
        EXPECT_EQ(game.value("color " + entry(i)), kSilhouette) << name;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(designs)) << "no design twice";
    EXPECT_EQ(game.value("text CollectorBookManager.totalStickersCollectedText"),
              "TOTAL STICKERS COLLECTED: 0/ " + std::to_string(designs));
    EXPECT_EQ(shownPage(game), 0);
}

TEST(CollectorBookManager, OnlyTheMarkOneCountsAndLightsItsEntry) {
    const std::string first(stickerDesigns::name(0));
    const std::string middle(stickerDesigns::name(130));
    const std::string last(stickerDesigns::name(stickerDesigns::count() - 1));
    GameWorld::Options options = hintRead();
    options.stored.insert(options.stored.end(),
                          {{first, std::string("1")},
                           {last, std::string("1")},
                           // Marks in other forms were never written by the shop: not collected.
                           {std::string(stickerDesigns::name(1)), std::string("1 ")},
                           {std::string(stickerDesigns::name(2)), std::string("0")},
                           {std::string(stickerDesigns::name(3)), 1},
                           {std::string(stickerDesigns::name(4)), 1.0f}});
    GameWorld game(options);
    game.run("frames 1");
    EXPECT_EQ(game.value("text CollectorBookManager.totalStickersCollectedText"),
              "TOTAL STICKERS COLLECTED: 2/ 261");

    // A design bought since the menu opened shows when the book is opened.
    game.run("store set " + middle + " string 1");
    EXPECT_EQ(game.value("color " + entry(130)), kSilhouette) << "the book is not open yet";
    openBook(game);
    EXPECT_EQ(game.value("text CollectorBookManager.totalStickersCollectedText"),
              "TOTAL STICKERS COLLECTED: 3/ 261");
    EXPECT_EQ(game.value("get CollectorBookManager.totalStickersCollected"), "3");
    for (int i = 0; i < stickerDesigns::count(); ++i) {
        const std::string name(stickerDesigns::name(i));
        const bool collected = name == first || name == middle || name == last;
        EXPECT_EQ(game.value("color " + entry(i)), collected ? kInColour : kSilhouette) << name;
    }
}

TEST(CollectorBookManager, PagesTurnRoundInBothDirectionsAndRecount) {
    GameWorld game(hintRead());
    game.run("frames 1");
    openBook(game);
    struct Turn {
        const char* op;
        int to;
    };
    const Turn kTurns[] = {{"previousPage", 5}, {"nextPage", 0}, {"nextPage", 1},
                           {"nextPage", 2},     {"nextPage", 3}, {"nextPage", 4},
                           {"nextPage", 5},     {"nextPage", 0}, {"previousPage", 5},
                           {"previousPage", 4}};
    int collected = 0;
    for (const Turn& t : kTurns) {
        // A design bought meanwhile is counted on the turn.
        game.run("store set " + std::string(stickerDesigns::name(collected)) + " string 1");
        ++collected;
        game.run(std::string("press CollectorBookManager.") + t.op);
        EXPECT_EQ(shownPage(game), t.to) << t.op;
        EXPECT_EQ(game.value("get CollectorBookManager.currentPageOnStickerAlbum"),
                  std::to_string(t.to));
        EXPECT_EQ(game.value("get CollectorBookManager.totalStickersCollected"),
                  std::to_string(collected));
    }

    // The open page is one of the six, even for a script.
    for (const char* page : {"-1", "6"})
        EXPECT_EQ(
            game.say(std::string("set CollectorBookManager.currentPageOnStickerAlbum ") + page)
                .rfind("error", 0),
            0u)
            << page;
    EXPECT_EQ(shownPage(game), 4);

    // Two taps before the next frame turn one page.
    game.run("call CollectorBookManager.nextPage");
    game.run("call CollectorBookManager.nextPage");
    game.run("frames 1");
    EXPECT_EQ(shownPage(game), 5);
}

TEST(CollectorBookManager, EveryPageShowsItsOwnEntriesAndItsDot) {
    GameWorld game(hintRead());
    game.run("frames 1");
    openBook(game);
    std::set<std::string> seen;
    for (int page = 0; page < 6; ++page) {
        ASSERT_EQ(shownPage(game), page);
        int onPage = 0;
        for (int i = 0; i < stickerDesigns::count(); ++i) {
            if (game.value("shown " + entry(i)) != "true") continue;
            ++onPage;
            seen.insert(game.value("name " + entry(i)));
        }
        EXPECT_GT(onPage, 0) << page;
        EXPECT_LE(onPage, 44) << page;
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(game.value("sprite name:CollectorDot" + std::to_string(page) + "_" +
                                 std::to_string(d)),
                      d == page ? "ui/dot_solid.svg" : "ui/dot_hollow.svg");
        game.run("press CollectorBookManager.nextPage");
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(stickerDesigns::count()))
        << "every design can be found on some page";
}

// The real program: a sticker bought in the shop is counted and shown in
// colour the next time the collector book opens; a second one of the same
// design counts once.
TEST(CollectorBookManager, ABoughtStickerIsCollectedInTheRealGame) {
    DriverSession game({"--clock", "2024-01-02 10:00:00"});
    ASSERT_TRUE(game.started());
    auto value = [&](const std::string& command) {
        const std::string answer = game.say(command);
        EXPECT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
        return answer.size() > 3 ? answer.substr(3) : std::string();
    };
    value("store set Tutorials int 1");
    value("store set StarAward int 100");
    value("frames 2");
    value("press stickerManager.stickerBookButton");
    const int design = std::stoi(value("get stickerManager.theStickersToShow[0]"));
    const std::string name(stickerDesigns::name(design));
    ASSERT_FALSE(name.empty());
    value("press shopManager.purchaseButton " + name);
    EXPECT_EQ(value("store get " + name), "string 1");
    value("press stickerManager.stickerBookButton");

    value("press CollectorBookButtonManager.theCollectorBook");
    value("frames 1");
    const std::string all = std::to_string(stickerDesigns::count());
    EXPECT_EQ(value("text CollectorBookManager.totalStickersCollectedText"),
              "TOTAL STICKERS COLLECTED: 1/ " + all);
    EXPECT_EQ(
        value("color CollectorBookManager.theStickerCollection[" + std::to_string(design) + "]"),
        kInColour);
    EXPECT_EQ(value("color CollectorBookManager.theStickerCollection[" +
                    std::to_string(design == 0 ? 1 : 0) + "]"),
              kSilhouette);
    value("press CollectorBookButtonManager.theCollectorBook");

    value("press stickerManager.stickerBookButton");
    value("press shopManager.purchaseButton " + name);
    value("press stickerManager.stickerBookButton");
    value("press CollectorBookButtonManager.theCollectorBook");
    value("frames 1");
    EXPECT_EQ(value("text CollectorBookManager.totalStickersCollectedText"),
              "TOTAL STICKERS COLLECTED: 1/ " + all)
        << "a design bought twice is one design collected";
    EXPECT_EQ(game.say("quit"), "ok");
}
