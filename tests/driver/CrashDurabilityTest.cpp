// The real game killed with SIGKILL at random moments of a long play that buys stickers,
// drags them, turns pages, races, answers sums and dresses monsters, fifty times over one
// progress file. After every kill the file passes its integrity check and is never moved
// aside, nothing the game had counted goes back (questions, right answers, wins, losses,
// collected designs), and no page of the sticker book is half written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "game/shell/StoreKeys.h"
#include "game/stickers/stickerDesigns.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/sqlite/StoreFiles.h"
#include "support/DriverProcess.h"

namespace {

namespace fs = std::filesystem;

// A long random play through the driver's commands; a command that finds nothing to press
// is answered with an error, and the play goes on.
// With `everyKindOnce`, one block of each kind in turn, the race run to its end.
std::string playScript(std::mt19937& random, bool everyKindOnce = false) {
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    static const char* kAnswers[] = {"answer_one", "answer_two", "answer_three", "answer_four"};
    std::string s = "frames 2\n";
    const int blocks = everyKindOnce ? 5 : 400;
    for (int block = 0; block < blocks; ++block) {
        switch (everyKindOnce ? block : pick(5)) {
            case 0:  // a few sums of a quiz
                s += "load ad_AddSub\nframes 2\n";
                for (int i = 0; i < 8; ++i)
                    s += std::string("press GameManager.") + kAnswers[pick(4)] + "\nwait 0.2\n";
                break;
            case 1:  // the sticker book: buy, drag, turn
                s += "load aa_Main Menu\nframes 2\nstore set StarAward int 5000\n";
                s += "press stickerManager.stickerBookButton\nframes 2\n";
                for (int i = 0; i < 6; ++i) {
                    switch (pick(3)) {
                        case 0:
                            s += "press starAchievementManager.decreaseCoins\nframes 2\n";
                            break;
                        case 1:
                            s += "drag tag:stickers[" + std::to_string(pick(3)) + "] " +
                                 std::to_string(pick(200) - 100) + " " +
                                 std::to_string(pick(200) - 100) + " 3\nwait 0.3\n";
                            break;
                        default:
                            s += pick(2) ? "press stickerBookManager.nextPage\nframes 2\n"
                                         : "press stickerBookManager.previousPage\nframes 2\n";
                    }
                }
                s += "press stickerManager.stickerBookButton\nframes 2\n";
                break;
            case 2:  // a stretch of a race, sometimes to its end against a fast opponent
                if (everyKindOnce || pick(2)) s += "store set speedFactor int 30\n";
                s += "load af_competitionMode\nframes 2\n";
                for (int i = 0; i < 10; ++i)
                    s += std::string("press CompetitionManager.") + kAnswers[pick(4)] +
                         "\nwait 0.5\n";
                s += everyKindOnce || pick(2) ? "wait 60\n" : "";
                break;
            case 3:  // the wardrobe
                s += "load aa_Main Menu\nframes 2\npress clothesManager.openClothesScreen\n";
                s += "press clothesManager.MonsterSelected " + std::to_string(pick(6)) + "\n";
                s += "press clothesManager.Hat_Holder " + std::to_string(pick(6)) + "\n";
                s += "press clothesManager.Body_Holder " + std::to_string(pick(6)) + "\n";
                s += "press clothesManager.closeClothesScreen\nframes 2\n";
                break;
            default:  // the end of a quiz and its results
                s += "set GameManager.passedFirstTimeCounter 4\n";
                s += "set GameManager.totalQuestionsAsked 5\nload ae_Results\nwait 2\n";
                break;
        }
    }
    return s + "quit\n";
}

// The counts and marks that only ever grow, as the file holds them now.
struct Kept {
    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> collected;
};

Kept keptIn(platform::SqliteStore& store) {
    Kept kept;
    for (std::string_view key :
         {keys::TotalQuestions, keys::TotalCorrect, keys::WinCount, keys::LoseCount})
        kept.counts[std::string(key)] = store.getInt(key);
    for (std::string_view design : stickerDesigns::names())
        if (store.getString(design) == "1") kept.collected.emplace_back(design);
    return kept;
}

// The pages whose records do not hold together: a count of n with a sticker record missing
// below n, or a record naming no design.
std::vector<std::string> halfWrittenPages(platform::SqliteStore& store) {
    std::vector<std::string> broken;
    const std::string suffix = "(Clone)";
    for (int page = 0; page < 15; ++page) {
        const std::int32_t n = store.getInt(keys::stickerCount(page));
        for (int i = 0; i < n; ++i) {
            const std::string name = store.getString(keys::stickerRecord(i, page).name);
            const bool known = name.size() > suffix.size() && name.ends_with(suffix) &&
                               stickerDesigns::known(name.substr(0, name.size() - suffix.size()));
            if (!known) {
                broken.push_back("page " + std::to_string(page) + " sticker " + std::to_string(i) +
                                 " of " + std::to_string(n) + ": \"" + name + "\"");
                break;
            }
        }
    }
    return broken;
}

// Starts the game on `script`, kills it after `delay` (or lets it finish when that is empty),
// and tells whether it was still running when it was killed.
bool playAndKill(const std::string& path, const std::string& script,
                 std::optional<std::chrono::microseconds> delay) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(script.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) _exit(120);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execl(SUMSTARS_BINARY, SUMSTARS_BINARY, "--drive", "--store", path.c_str(), "--seed", "5",
              static_cast<char*>(nullptr));
        _exit(121);
    }
    int status = 0;
    if (!delay) {
        waitpid(pid, &status, 0);
        return false;
    }
    std::this_thread::sleep_for(*delay);
    const bool running = kill(pid, SIGKILL) == 0;
    waitpid(pid, &status, 0);
    return running && WIFSIGNALED(status);
}

}  // namespace

TEST(CrashDurability, FiftyKillsMidPlayLoseNothingCountedAndLeaveNoPageHalfWritten) {
    const std::string dir = testing_support::tempPath("crash-durability");
    const std::string path = dir + "/progress.db";
    const std::string script = dir + "/play.txt";
    std::mt19937 random(20261224);
    // Kills fall within the first 0.4 s of a play that lasts longer even in the plain build;
    // the checked build, some ten times slower, is killed earlier in its play.
    constexpr unsigned kLatestKillMicroseconds = 400'000;
    // A whole first play of every kind, so that the file holds what each kill may break.
    testing_support::writeFile(script, playScript(random, true));
    playAndKill(path, script, std::nullopt);
    Kept before;
    int killedMidPlay = 0;
    std::int32_t stickersPlaced = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        testing_support::writeFile(script, playScript(random));
        const auto delay = std::chrono::microseconds(1000 + random() % kLatestKillMicroseconds);
        if (playAndKill(path, script, delay)) ++killedMidPlay;

        ASSERT_EQ(store_test::integrityOf(path), "ok");
        engine::Log log;
        auto store = platform::SqliteStore::open(path, log);
        ASSERT_TRUE(store->isOnDisk());
        for (const std::string& line : log.takeRecent()) ADD_FAILURE() << line;
        const Kept now = keptIn(*store);
        for (const auto& [key, count] : before.counts)
            EXPECT_GE(now.counts.at(key), count) << key << " went back";
        for (const std::string& design : before.collected)
            EXPECT_EQ(store->getString(design), "1") << design << " is no longer collected";
        EXPECT_EQ(halfWrittenPages(*store), std::vector<std::string>{});
        before = now;
        for (int page = 0; page < 15; ++page)
            stickersPlaced = std::max(stickersPlaced, store->getInt(keys::stickerCount(page)));
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos);
    // Most kills land in the middle of the play, not after it ends.
    EXPECT_GT(killedMidPlay, 40);
    // The play reached what it is meant to try.
    EXPECT_GT(before.counts.at(std::string(keys::TotalQuestions)), 0);
    EXPECT_GT(before.counts.at(std::string(keys::WinCount)) +
                  before.counts.at(std::string(keys::LoseCount)),
              0);
    EXPECT_FALSE(before.collected.empty());
    EXPECT_GT(stickersPlaced, 0);
}
