// The real game killed with SIGKILL at random moments of several seconds of play that buys
// stickers, drags them, turns pages, races, answers sums and dresses monsters, again and
// again over one progress file. After every kill the file holds what the game had confirmed
// saved before it died: every value that the driver's `store set` answered `ok` for, and
// every count (questions, right answers, wins, losses) at least as high as the driver last
// read it from the game. The file also passes its integrity check, is never moved aside, no
// collected design is lost and no page of the sticker book is half written.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/stickerDesigns.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/sqlite/StoreFiles.h"
#include "support/DriverProcess.h"
#include "support/SumTaps.h"

namespace {

namespace fs = std::filesystem;

// The key the play writes after every block, counting up: the driver's `ok` for it is the
// game's word that the value is in the file.
constexpr const char* kMark = "CrashMark";

// The counts that only ever grow, read back from the game after every block.
const std::vector<std::string> kCounts = {
    std::string(keys::TotalQuestions), std::string(keys::TotalCorrect), std::string(keys::WinCount),
    std::string(keys::LoseCount)};

// A long random play through the driver's commands, one command an entry; a command that
// finds nothing to press is answered with an error, and the play goes on. Every block ends
// with the next mark, from `firstMark` up, and a read of each count.
// With `everyKindOnce`, one block of each kind in turn, the race run to its end.
std::vector<std::string> playScript(std::mt19937& random, int firstMark,
                                    bool everyKindOnce = false) {
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> s = {"frames 2"};
    // Some fifteen seconds of play in the plain build, far past the latest kill.
    const int blocks = everyKindOnce ? 5 : 5000;
    for (int block = 0; block < blocks; ++block) {
        switch (everyKindOnce ? block : pick(5)) {
            case 0:  // a few sums of a quiz, each answered once it has been seen
                s.insert(s.end(), {"load ad_AddSub", "frames 2"});
                for (int i = 0; i < 8; ++i)
                    s.insert(s.end(), {std::string("press GameManager.") +
                                           testing_support::kAnswerOps[pick(4)],
                                       "wait 0.5"});
                break;
            case 1:  // the sticker book: buy, drag, turn
                s.insert(s.end(), {"load aa_Main Menu", "frames 2", "store set StarAward int 5000",
                                   "press stickerManager.stickerBookButton", "frames 2"});
                for (int i = 0; i < 6; ++i) {
                    switch (pick(3)) {
                        case 0:
                            s.insert(s.end(),
                                     {"press starAchievementManager.decreaseCoins", "frames 2"});
                            break;
                        case 1:
                            s.insert(s.end(), {"drag tag:stickers[" + std::to_string(pick(3)) +
                                                   "] " + std::to_string(pick(200) - 100) + " " +
                                                   std::to_string(pick(200) - 100) + " 3",
                                               "wait 0.3"});
                            break;
                        default:
                            s.insert(s.end(), {pick(2) ? "press stickerBookManager.nextPage"
                                                       : "press stickerBookManager.previousPage",
                                               "frames 2"});
                    }
                }
                s.insert(s.end(), {"press stickerManager.stickerBookButton", "frames 2"});
                break;
            case 2:  // a stretch of a race, sometimes to its end against a fast opponent
                if (everyKindOnce || pick(2)) s.push_back("store set speedFactor int 30");
                s.insert(s.end(), {"load af_competitionMode", "frames 2"});
                for (int i = 0; i < 10; ++i)
                    s.insert(s.end(), {std::string("press CompetitionManager.") +
                                           testing_support::kAnswerOps[pick(4)],
                                       "wait 0.5"});
                if (everyKindOnce || pick(2)) s.push_back("wait 60");
                break;
            case 3:  // the wardrobe
                s.insert(s.end(),
                         {"load aa_Main Menu", "frames 2", "press clothesManager.openClothesScreen",
                          "press clothesManager.MonsterSelected " + std::to_string(pick(6)),
                          "press clothesManager.Hat_Holder " + std::to_string(pick(6)),
                          "press clothesManager.Body_Holder " + std::to_string(pick(6)),
                          "press clothesManager.closeClothesScreen", "frames 2"});
                break;
            default:  // the end of a quiz and its results
                s.insert(s.end(),
                         {"set GameManager.passedFirstTimeCounter 4",
                          "set GameManager.totalQuestionsAsked 5", "load ae_Results", "wait 2"});
                break;
        }
        s.push_back(std::string("store set ") + kMark + " int " +
                    std::to_string(firstMark + block));
        for (const std::string& count : kCounts) s.push_back("store get " + count);
    }
    s.push_back("quit");
    return s;
}

// What the game had confirmed when it died, from the answers it had given.
struct Confirmed {
    std::int32_t mark = -1;
    std::map<std::string, std::int32_t> counts;
};

Confirmed confirmedBy(const std::vector<std::string>& commands,
                      const std::vector<std::string>& answers) {
    Confirmed c;
    const std::string markSet = std::string("store set ") + kMark + " int ";
    for (std::size_t i = 0; i < answers.size() && i < commands.size(); ++i) {
        const std::string& command = commands[i];
        if (command.rfind(markSet, 0) == 0 && answers[i] == "ok")
            c.mark = std::stoi(command.substr(markSet.size()));
        for (const std::string& count : kCounts)
            if (command == "store get " + count && answers[i].rfind("ok int ", 0) == 0)
                c.counts[count] = std::max(c.counts[count], std::stoi(answers[i].substr(7)));
    }
    return c;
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

// One run of the game on `commands`: its answers, read as it gives them, until it ends or is
// killed `after` its start (never, when that is zero).
struct Run {
    std::vector<std::string> answers;
    bool killed = false;
};

Run playAndKill(const std::string& path, const std::string& scriptFile,
                const std::vector<std::string>& commands, std::chrono::milliseconds after) {
    std::string script;
    for (const std::string& c : commands) script += c + "\n";
    testing_support::writeFile(scriptFile, script);
    testing_support::DriverSession game({"--store", path, "--seed", "5"}, scriptFile);
    Run run;
    if (!game.started()) return run;
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    // The game is reaped only after this thread is joined, so its id cannot name another.
    std::thread killer([&] {
        if (after.count() == 0) return;
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, after, [&] { return over; }))
            run.killed = ::kill(game.pid(), SIGKILL) == 0;
    });
    for (std::string line; game.readLine(line);) run.answers.push_back(line);
    {
        std::lock_guard lock(mutex);
        over = true;
    }
    ended.notify_all();
    killer.join();
    game.finish();
    return run;
}

// One progress file played on and killed `kills` times; every failure is a line.
struct Chain {
    std::vector<std::string> failures;
    int killedMidPlay = 0;
    int mostBlocksBeforeAKill = -1;  // the most blocks a game had confirmed when it was killed
    std::int32_t questions = 0, races = 0, stickersPlaced = 0;
    std::size_t collected = 0;
};

Chain playAndKillOver(const std::string& dir, std::uint32_t seed, int kills,
                      std::chrono::milliseconds latestKill) {
    Chain chain;
    const std::string path = dir + "/progress.db";
    const std::string scriptFile = dir + "/play.txt";
    std::mt19937 random(seed);
    // A whole first play of every kind, so that the file holds what each kill may break.
    const auto firstPlay = playScript(random, 0, true);
    if (playAndKill(path, scriptFile, firstPlay, std::chrono::milliseconds(0)).answers.size() !=
        firstPlay.size())
        chain.failures.push_back("the first play did not answer every command");
    std::map<std::string, std::int32_t> before;
    std::vector<std::string> collectedBefore;
    for (int kill = 0; kill < kills; ++kill) {
        auto fail = [&](const std::string& what) {
            chain.failures.push_back("kill " + std::to_string(kill) + ": " + what);
        };
        const int firstMark = (kill + 1) * 1000;
        const auto commands = playScript(random, firstMark);
        const auto after = std::chrono::milliseconds(
            50 + random() % static_cast<std::uint32_t>(latestKill.count() - 50));
        const Run run = playAndKill(path, scriptFile, commands, after);
        if (run.answers.empty()) fail("the game answered nothing: it did not start on the file");
        if (run.killed && run.answers.size() < commands.size()) ++chain.killedMidPlay;
        const Confirmed confirmed = confirmedBy(commands, run.answers);
        if (run.killed && confirmed.mark >= firstMark)
            chain.mostBlocksBeforeAKill =
                std::max(chain.mostBlocksBeforeAKill, confirmed.mark - firstMark + 1);

        const std::string integrity = store_test::integrityOf(path);
        if (integrity != "ok") fail("integrity check: " + integrity);
        engine::Log log;
        auto store = platform::SqliteStore::open(path, log);
        if (!store->isOnDisk()) fail("the file is not used");
        for (const std::string& line : log.takeRecent()) fail(line);
        if (confirmed.mark >= 0 && store->getInt(kMark) < confirmed.mark)
            fail(std::string(kMark) + " is " + std::to_string(store->getInt(kMark)) +
                 " but the game had confirmed " + std::to_string(confirmed.mark));
        std::map<std::string, std::int32_t> now;
        for (const std::string& key : kCounts) {
            now[key] = store->getInt(key);
            const auto read = confirmed.counts.find(key);
            if (read != confirmed.counts.end() && now[key] < read->second)
                fail(key + " is " + std::to_string(now[key]) + " but the game had shown " +
                     std::to_string(read->second));
            if (before.count(key) && now[key] < before[key])
                fail(key + " went back from " + std::to_string(before[key]));
        }
        for (const std::string& design : collectedBefore)
            if (store->getString(design) != "1") fail(design + " is no longer collected");
        for (const std::string& page : halfWrittenPages(*store)) fail("half written: " + page);
        before = now;
        collectedBefore.clear();
        for (std::string_view design : stickerDesigns::names())
            if (store->getString(design) == "1") collectedBefore.emplace_back(design);
        for (int page = 0; page < 15; ++page)
            chain.stickersPlaced =
                std::max(chain.stickersPlaced, store->getInt(keys::stickerCount(page)));
    }
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find("broken") != std::string::npos)
            chain.failures.push_back("moved aside: " + entry.path().filename().string());
    chain.questions = before[std::string(keys::TotalQuestions)];
    chain.races = before[std::string(keys::WinCount)] + before[std::string(keys::LoseCount)];
    chain.collected = collectedBefore.size();
    return chain;
}

// Four files side by side, each killed five times at a moment anywhere in the first four
// seconds of a play that lasts far longer: some forty seconds of play in ten of waiting.
constexpr int kFiles = 4;
constexpr int kKills = 5;
constexpr std::chrono::milliseconds kLatestKill(4000);

}  // namespace

TEST(CrashDurability, KillsAtRandomMomentsOfPlayLoseNothingTheGameHadConfirmed) {
    std::vector<Chain> chains(kFiles);
    std::vector<std::thread> players;
    for (int f = 0; f < kFiles; ++f) {
        const std::string dir = testing_support::tempPath("crash-durability-" + std::to_string(f));
        players.emplace_back([&chains, f, dir] {
            chains[static_cast<std::size_t>(f)] = playAndKillOver(
                dir, 20261224u + static_cast<std::uint32_t>(f), kKills, kLatestKill);
        });
    }
    for (std::thread& t : players) t.join();

    int killedMidPlay = 0;
    int mostBlocksBeforeAKill = -1;
    Chain reached;
    for (const Chain& chain : chains) {
        for (const std::string& failure : chain.failures) ADD_FAILURE() << failure;
        killedMidPlay += chain.killedMidPlay;
        mostBlocksBeforeAKill = std::max(mostBlocksBeforeAKill, chain.mostBlocksBeforeAKill);
        reached.questions += chain.questions;
        reached.races += chain.races;
        reached.stickersPlaced += chain.stickersPlaced;
        reached.collected += chain.collected;
    }
    // The kills land in the middle of a play, some only after many blocks of it.
    EXPECT_GT(killedMidPlay, kFiles * kKills * 3 / 4);
    EXPECT_GT(mostBlocksBeforeAKill, 3);
    // The play reached what it is meant to try.
    EXPECT_GT(reached.questions, 0);
    EXPECT_GT(reached.races, 0);
    EXPECT_GT(reached.collected, 0u);
    EXPECT_GT(reached.stickersPlaced, 0);
}
