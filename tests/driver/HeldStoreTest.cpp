// The real game over a progress file that another program holds: it reads what was saved,
// keeps playing without waiting on the file, tells a grown-up once, never answers that a
// write was saved when it was not, and saves everything once the file is free.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/shell/DriverSession.h"
#include "platform/sqlite/StoreFiles.h"
#include "support/DriverProcess.h"

namespace {

using store_test::Holder;
using store_test::query;
using testing_support::DriverSession;

TEST(HeldStore, TheGamePlaysOnTellsAGrownUpOnceAndSavesWhenTheFileIsFree) {
    const std::string dir = testing_support::tempPath("held-store");
    const std::string path = dir + "/progress.db";
    {
        DriverSession first({"--store", path});
        ASSERT_TRUE(first.started());
        EXPECT_EQ(first.say("store set StarAward int 500"), "ok");
        EXPECT_EQ(first.say("frames 2"), "ok");
        EXPECT_EQ(first.say("shown SavingNotice.card"), "ok false");
        EXPECT_EQ(first.finish(), 0);
    }

    Holder holder(path);
    ASSERT_TRUE(holder.held());
    DriverSession game({"--store", path, "--seed", "3"});
    ASSERT_TRUE(game.started());
    using Clock = std::chrono::steady_clock;
    const auto before = Clock::now();
    EXPECT_EQ(game.say("frames 3"), "ok");
    EXPECT_EQ(game.say("text starAchievementManager._starCountForeground"), "ok X 500");
    EXPECT_EQ(game.say("shown SavingNotice.card"), "ok true");
    EXPECT_EQ(game.say("text name:SavingNoticeWords"),
              "ok Progress can't be saved on this device right now.");
    EXPECT_EQ(game.say("store set StarAward int 650"),
              "error not saved yet: the store keeps it and tries again later");
    EXPECT_EQ(game.say("store get StarAward"), "ok int 650");
    EXPECT_EQ(game.say("press SavingNotice.Close"), "ok");
    EXPECT_EQ(game.say("shown SavingNotice.card"), "ok false");
    // Playing on through a few screens takes moments, not the seconds a wait for the file did.
    EXPECT_EQ(game.say("press LevelManager.mathSignSelection 1"), "ok");
    EXPECT_EQ(game.say("frames 30"), "ok");
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 2.0);
    EXPECT_EQ(game.say("shown SavingNotice.card"), "ok false") << "told once a run";

    holder.letGo();
    EXPECT_EQ(game.say("quit"), "ok");
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(query(path, "SELECT value FROM progress WHERE key = 'StarAward'"),
              std::vector<std::string>{"650"});
}

}  // namespace
