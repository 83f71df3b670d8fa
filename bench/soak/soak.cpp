// A long play in one process: many quizzes and thousands of scene loads (and, as the game
// grows, races and sticker-page turns), measuring resident memory and the time of each step
// so that the first and the last tenth can be set side by side. Everything is played through
// the driver's own commands on the real scenes, with the progress kept in a real file.
//
//   sumstars_soak [QUIZZES [SCENE_LOADS [RACES [PAGE_TURNS]]]]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "game/Registry.h"
#include "platform/headless/Driver.h"
#include "platform/os/SystemClock.h"
#include "platform/sqlite/SqliteStore.h"
#include "scenes/BuildList.h"

namespace {

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

class Soak final {
public:
    explicit Soak(const std::string& storePath)
        : store_(platform::SqliteStore::open(storePath, bootLog_)),
          world_(scenes::buildList(), services()),
          driver_(world_, clock_, device_, {}) {
        game::registerStatics(world_);
        world_.random().seed(7);
        world_.start(0);
        store_->setLog(world_.log());
    }
    ~Soak() { store_->close(); }

    std::string say(const std::string& command) {
        std::vector<std::string> extra;
        const std::string answer = driver_.handle(command, extra).value_or("");
        if (answer.rfind("ok", 0) != 0) {
            std::fprintf(stderr, "soak: %s answered %s\n", command.c_str(), answer.c_str());
            ++errors_;
        }
        return answer;
    }
    std::string value(const std::string& command) {
        const std::string a = say(command);
        return a.size() > 3 ? a.substr(3) : std::string();
    }
    int errors() const { return errors_; }
    engine::World& world() { return world_; }

    // One quiz of ten sums from the quiz road's screens, answered right, and its results.
    void quiz() {
        say("load ab_TypeTable");
        say("frames 2");
        say("press LevelManager.mathSignSelection 3");
        say("press LevelManager.questionButtonSelection 1");
        say("press LevelManager.DifficultySetting 1");
        for (int guard = 0; guard < 40 && world_.sceneName() == "ad_AddSub"; ++guard) {
            // The quiz takes no answer in a sum's first quarter second.
            say("wait 0.25");
            static const char* kAnswers[] = {"answer_one", "answer_two", "answer_three",
                                             "answer_four"};
            const int right = std::atoi(value("get GameManager.placeCorrectAnswer").c_str());
            say(std::string("press GameManager.") + kAnswers[right & 3]);
            say("wait 0.3");
        }
        say("wait 4");
    }

    // One race against a fast opponent, answered right every three and a half seconds.
    void race() {
        say("store set speedFactor int 30");
        say("load af_competitionMode");
        say("frames 2");
        // The race takes no answer in a sum's first quarter second.
        say("wait 0.25");
        static const char* kAnswers[] = {"answer_one", "answer_two", "answer_three", "answer_four"};
        for (int guard = 0; guard < 30 && world_.timeScale() > 0; ++guard) {
            const int right = std::atoi(value("get CompetitionManager.ansInRandomBox").c_str());
            say(std::string("press CompetitionManager.") + kAnswers[right & 3]);
            say("wait 3.5");
        }
        // The panel's "race again": the game's time runs again and the race starts afresh.
        say("call playerCarScript.raceAgain");
        say("frames 2");
    }

    // Opens the sticker book with a few stickers bought onto its pages.
    void openStickerBook() {
        say("load aa_Main Menu");
        say("frames 2");
        say("store set StarAward int 100000");
        say("press stickerManager.stickerBookButton");
        say("frames 2");
        for (int page = 0; page < 15; ++page) {
            for (int i = 0; i < 4; ++i) {
                say("press starAchievementManager.decreaseCoins");
                say("frames 1");
            }
            say("press stickerBookManager.nextPage");
            say("frames 1");
        }
    }
    void turnPage() {
        say("press stickerBookManager.nextPage");
        say("frames 1");
    }

private:
    engine::Services services() {
        engine::Services s;
        s.store = store_.get();
        s.clock = &clock_;
        s.platform = &device_;
        return s;
    }

    engine::Log bootLog_;
    std::unique_ptr<platform::SqliteStore> store_;
    platform::SettableClock clock_;
    engine::RecordingPlatform device_;
    engine::World world_;
    platform::Driver driver_;
    int errors_ = 0;
};

// Runs `count` steps of one activity and prints, for the first and the last tenth of them,
// the milliseconds a step took on average and the resident memory at its end.
void measure(const char* what, int count, const std::function<void(int)>& step) {
    if (count <= 0) return;
    const int tenth = std::max(1, count / 10);
    double firstMs = 0;
    double lastMs = 0;
    double firstMb = 0;
    for (int i = 0; i < count; ++i) {
        const auto before = std::chrono::steady_clock::now();
        step(i);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                .count();
        if (i < tenth) firstMs += ms;
        if (i >= count - tenth) lastMs += ms;
        if (i == tenth - 1) firstMb = residentMb();
    }
    std::printf(
        "%-12s %6d steps | first tenth %8.3f ms a step, %6.1f MB | last tenth %8.3f ms a "
        "step, %6.1f MB\n",
        what, count, firstMs / tenth, firstMb, lastMs / tenth, residentMb());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int quizzes = argc > 1 ? std::atoi(argv[1]) : 300;
    const int loads = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int races = argc > 3 ? std::atoi(argv[3]) : 100;
    const int turns = argc > 4 ? std::atoi(argv[4]) : 2000;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sumstars-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    int errors = 0;
    {
        Soak soak((dir / "progress.db").string());
        std::printf("start: %.1f MB\n", residentMb());
        measure("quizzes", quizzes, [&](int) { soak.quiz(); });
        measure("races", races, [&](int) { soak.race(); });
        soak.openStickerBook();
        measure("page turns", turns, [&](int) { soak.turnPage(); });
        const int scenes = soak.world().scenes().size();
        measure("scene loads", loads, [&](int i) {
            soak.say("load " + std::to_string(i % scenes));
            soak.say("frames 1");
        });
        std::printf("questions counted: %s, stars: %s\n",
                    soak.value("store get TotalQuestions").c_str(),
                    soak.value("store get StarAward").c_str());
        errors = soak.errors();
    }
    std::filesystem::remove_all(dir);
    std::printf("errors: %d\n", errors);
    return errors == 0 ? 0 : 1;
}
