#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioDevice.h"
#include "game/common/Speech.h"
#include "support/DriverProcess.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::DriverSession;
using testing_support::GameWorld;

namespace {

bool isSpeech(const std::string& sound) { return sound.rfind("speech/", 0) == 0; }

std::vector<std::string> speechIn(const std::vector<std::string>& sounds) {
    std::vector<std::string> out;
    std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(out), isSpeech);
    return out;
}

std::vector<std::string> words(const std::string& answer) {
    std::vector<std::string> out;
    std::size_t at = answer.find(' ');
    while (at != std::string::npos) {
        const std::size_t next = answer.find(' ', at + 1);
        out.push_back(answer.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        at = next;
    }
    return out;
}

std::vector<std::string> sumClips(int first, int sign, int second) {
    std::vector<std::string> clips = Speech::numberClips(first);
    clips.push_back(Speech::signClip(sign));
    for (const std::string& c : Speech::numberClips(second)) clips.push_back(c);
    return clips;
}

// A sound device that holds every clip until it is stopped, as the mixer does
// with a clip longer than the moment: which voices still play, and what was stopped.
class HeldAudio final : public engine::AudioDevice {
public:
    std::vector<std::pair<int, std::string>> playing;
    std::vector<std::string> stopped;

    int play(const std::string& clip, float, float, bool, bool) override {
        playing.emplace_back(next_, clip);
        return next_++;
    }
    void stop(int voice) override {
        std::erase_if(playing, [&](const auto& p) {
            if (p.first != voice) return false;
            stopped.push_back(p.second);
            return true;
        });
    }
    void setMuted(int, bool) override {}
    bool isPlaying(int voice) const override {
        return std::any_of(playing.begin(), playing.end(),
                           [&](const auto& p) { return p.first == voice; });
    }
    int speechVoices() const {
        return static_cast<int>(std::count_if(playing.begin(), playing.end(), [](const auto& p) {
            return p.second.rfind("speech/", 0) == 0;
        }));
    }

private:
    int next_ = 0;
};

// The game in this process with gentle mode as given, on the quiz of fixed sums.
struct World {
    HeldAudio audio;
    GameWorld game;

    explicit World(bool gentle, int range = 0)
        : game(GameWorld::Options{.audio = &audio,
                                  .seed = 7,
                                  .stored = {{"gentleMode", engine::StoredValue(gentle ? 1 : 0)},
                                             {"Difficulty", engine::StoredValue(range)}}}) {
        game.run("frames 1");
        game.sounds();
    }
    void quiz() {
        game.run("load ad_AddSub");
        game.run("frames 1");
    }
    int get(const std::string& field) { return std::stoi(game.value("get GameManager." + field)); }
    std::vector<int> sum() {
        return {get("question1"), get("Addition_or_Subtraction"), get("question2")};
    }
    // Each clip said over the next `seconds`, with the end of the frame it started in.
    std::vector<std::pair<double, std::string>> listen(double seconds) {
        std::vector<std::pair<double, std::string>> heard;
        const double until = game.world().unscaledTime() + seconds;
        while (true) {
            for (const std::string& s : speechIn(game.sounds()))
                heard.emplace_back(game.world().unscaledTime(), s);
            if (game.world().unscaledTime() >= until) return heard;
            game.run("frames 1");
        }
    }
    void tap(int button) {
        game.run(std::string("press GameManager.") +
                 testing_support::kAnswerOps[static_cast<std::size_t>(button % 4)]);
    }
};

std::vector<std::string> clipsOf(const std::vector<std::pair<double, std::string>>& heard) {
    std::vector<std::string> out;
    for (const auto& [t, clip] : heard) out.push_back(clip);
    return out;
}

// No clip starts before the one before it has had its whole length.
void expectOneAfterAnother(const std::vector<std::pair<double, std::string>>& heard) {
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i].first - heard[i - 1].first,
                  Speech::clipSeconds(heard[i - 1].second) - 1e-6)
            << heard[i].second << " starts while " << heard[i - 1].second << " plays";
}

}  // namespace

TEST(Speech, NumbersAreSaidInWordsUpToTheLargestTheQuizShows) {
    struct Case {
        int n;
        std::vector<std::string> clips;
    };
    const std::vector<Case> cases = {
        {0, {"speech/0"}},
        {7, {"speech/7"}},
        {19, {"speech/19"}},
        {99, {"speech/99"}},
        {100, {"speech/100"}},
        {134, {"speech/100", "speech/and", "speech/34"}},
        {200, {"speech/200"}},
        {208, {"speech/200", "speech/and", "speech/8"}},
        {209, {}},
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Speech::numberClips(c.n), c.clips) << c.n;
    EXPECT_EQ(Speech::signClip(1), "speech/plus");
    EXPECT_EQ(Speech::signClip(-1), "speech/take_away");
}

// The real program, through the driver: the sum's clips, in order, one after another.
TEST(Speech, ASumIsReadInOrderWhenItAppears) {
    DriverSession game{{"--seed", "7"}};
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.say("store set gentleMode int 1"), "ok");
    EXPECT_EQ(game.say("store set Difficulty int 4"), "ok");
    EXPECT_EQ(game.say("frames 1"), "ok");
    game.say("sounds");
    EXPECT_EQ(game.say("load ad_AddSub"), "ok");
    auto field = [&](const std::string& f) {
        return std::stoi(words(game.say("get GameManager." + f)).at(0));
    };
    std::vector<std::pair<double, std::string>> heard;
    int shownAt = -1;
    for (int frame = 1; frame <= 300; ++frame) {
        game.say("frames 1");
        if (shownAt < 0 && field("sumCounter") == 1) shownAt = frame;
        for (const std::string& s : words(game.say("sounds")))
            if (isSpeech(s)) heard.emplace_back(frame / 60.0, s);
    }
    EXPECT_EQ(clipsOf(heard),
              sumClips(field("question1"), field("Addition_or_Subtraction"), field("question2")));
    expectOneAfterAnother(heard);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().first, shownAt / 60.0) << "the reading starts as the sum shows";
}

// The real program: a load stops the reading, and with gentle mode off a
// whole quiz, its taps and its screens say nothing.
TEST(Speech, TheRealGameStopsAReadingAtALoadAndSaysNothingWithGentleModeOff) {
    std::string quiz =
        "store set SelectedNumberOfQuestions int 0\nframes 1\nload ab_TypeTable\n"
        "frames 2\nload ac_diffuculty\nframes 2\nload ad_AddSub\nframes 1\n";
    // Each tap once its sum has been seen for a quarter second, after the 0.15 s reveal.
    for (int k = 0; k < 8; ++k)
        quiz += "wait 0.45\ncall GameManager.answer_" +
                std::vector<std::string>{"one", "two", "three", "four"}[k % 4] + "\n";
    const auto off = testing_support::runDriver(quiz + "wait 3\nsounds\nquit\n", {"--seed", "7"});
    ASSERT_EQ(off.status, 0);
    ASSERT_GE(off.lines.size(), 2u);
    const std::vector<std::string> heard = words(off.lines[off.lines.size() - 2]);
    EXPECT_FALSE(heard.empty()) << "the quiz's own sounds play";
    EXPECT_TRUE(speechIn(heard).empty()) << off.lines[off.lines.size() - 2];

    const auto on = testing_support::runDriver(
        "store set gentleMode int 1\nstore set Difficulty int 4\nframes 1\nload ad_AddSub\n"
        "frames 1\nsounds\nload aa_Main Menu\nframes 1\nwait 5\nsounds\nquit\n",
        {"--seed", "7"});
    ASSERT_EQ(on.status, 0);
    ASSERT_EQ(on.lines.size(), 11u);
    EXPECT_EQ(speechIn(words(on.lines[5])).size(), 1u) << on.lines[5];
    EXPECT_TRUE(speechIn(words(on.lines[9])).empty()) << on.lines[9];
}

TEST(Speech, TheNextSumWaitsForTheReadingBeforeItToEnd) {
    World w(true, 4);
    w.quiz();
    const std::vector<int> first = w.sum();
    const std::vector<std::string> firstClips = sumClips(first[0], first[1], first[2]);
    auto heard = w.listen(0.4);
    // A right answer at once: its number, then after the answer's 1.2 s the next sum.
    const int right = testing_support::rightTile(w.game);
    const std::string answer = w.game.value("text GameManager.Option" + std::to_string(right + 1));
    w.tap(right);
    while (w.get("sumCounter") == 1)
        for (auto& h : w.listen(1.0 / 60)) heard.push_back(h);
    const double shownAt = w.game.world().unscaledTime();
    const std::vector<int> second = w.sum();
    ASSERT_NE(second, first);
    for (auto& h : w.listen(6)) heard.push_back(h);

    std::vector<std::string> expected = firstClips;
    for (const std::string& c : Speech::numberClips(std::stoi(answer))) expected.push_back(c);
    for (const std::string& c : sumClips(second[0], second[1], second[2])) expected.push_back(c);
    EXPECT_EQ(clipsOf(heard), expected);
    expectOneAfterAnother(heard);
    ASSERT_EQ(heard.size(), expected.size());
    const std::size_t secondAt = heard.size() - sumClips(second[0], second[1], second[2]).size();
    EXPECT_GT(heard[secondAt].first, shownAt) << "the second sum waited for the reading before it";
}

TEST(Speech, AChangeOfSceneStopsTheReadingAtOnce) {
    World w(true, 4);
    w.quiz();
    const std::vector<std::string> said = speechIn(w.game.sounds());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(w.audio.speechVoices(), 1);
    w.game.run("press LevelManager.homeScreen");
    EXPECT_EQ(w.audio.speechVoices(), 0) << "the clip that was playing stops";
    EXPECT_NE(std::find(w.audio.stopped.begin(), w.audio.stopped.end(), said.front() + ".ogg"),
              w.audio.stopped.end());
    EXPECT_EQ(w.game.value("scene"), "0 aa_Main Menu");
    EXPECT_TRUE(speechIn(w.game.sounds()).empty());
    w.game.run("wait 5");
    EXPECT_TRUE(speechIn(w.game.sounds()).empty()) << "nothing more of the sum is said";
}

TEST(Speech, ATouchedTileSaysItsNumberAndTheSpeakerReadsTheSumAgain) {
    World w(true, 4);
    w.quiz();
    const std::vector<int> s = w.sum();
    const std::vector<std::string> sum = sumClips(s[0], s[1], s[2]);
    EXPECT_EQ(w.game.value("shown GameManager.speakerButton"), "true");
    // The speaker while the sum is being read: the sum is not read twice.
    std::vector<std::string> heard = clipsOf(w.listen(0.2));
    w.game.run("press Speech.repeatSum");
    for (const std::string& c : clipsOf(w.listen(5))) heard.push_back(c);
    EXPECT_EQ(heard, sum);

    // A wrong tile touched says its number; the speaker, pressed three times
    // while the number is said, reads the sum once after it.
    const int wrong = testing_support::rightTile(w.game) + 1;
    const std::string shown =
        w.game.value("text GameManager.Option" + std::to_string(wrong % 4 + 1));
    w.tap(wrong);
    for (int k = 0; k < 3; ++k) w.game.run("press Speech.repeatSum");
    std::vector<std::string> expected = Speech::numberClips(std::stoi(shown));
    for (const std::string& c : sum) expected.push_back(c);
    EXPECT_EQ(clipsOf(w.listen(8)), expected);
}

TEST(Speech, ScreensReadTheirQuestionsAndTheTutorialItsPages) {
    struct Case {
        std::vector<std::string> commands;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {{"load ac_diffuculty"}, {"speech/how_many_sums", "speech/how_big"}},
        {{"load ab_TypeTable"}, {"speech/add_or_take_away"}},
        {{"load MainMenu"}, {"speech/lets_play"}},
        {{"load TableSelection"}, {"speech/pick_tables"}},
        {{"load ChildPicker"}, {"speech/who_plays"}},
        {{"press LevelManager.tutorialDetails", "wait 4",
          "press LevelManager.TutorialPageFlipper 1", "wait 4",
          "call LevelManager.TutorialPageFlipper 4"},
         {"speech/tutorial_signs", "speech/tutorial_mix", "speech/tutorial_stars"}},
    };
    for (const Case& c : cases) {
        World w(true);
        w.game.sounds();
        for (const std::string& command : c.commands) w.game.run(command);
        w.game.run("wait 5");
        EXPECT_EQ(speechIn(w.game.sounds()), c.said) << c.commands.front();
    }
}

TEST(Speech, NothingIsSaidWithGentleModeOrTheSoundEffectsOff) {
    for (const bool gentle : {false, true}) {
        World w(gentle, 4);
        w.game.run("store set SelectedNumberOfQuestions int 3");
        if (gentle) w.game.run("set SceneManagerSystem.soundToggle false");
        w.game.run("load ac_diffuculty");
        w.game.run("frames 2");
        w.quiz();
        EXPECT_EQ(w.game.value("shown GameManager.speakerButton"), gentle ? "true" : "false");
        for (int k = 0; k < 12; ++k) {
            w.game.run("wait 0.4");
            w.tap(k);
            if (gentle) w.game.run("press Speech.repeatSum");
        }
        w.game.run("wait 3");
        EXPECT_TRUE(speechIn(w.game.sounds()).empty()) << (gentle ? "effects off" : "gentle off");
    }
}

TEST(Speech, SwitchingTheSoundEffectsOffStopsAReading) {
    World w(true, 4);
    w.quiz();
    ASSERT_EQ(speechIn(w.game.sounds()).size(), 1u);
    w.game.run("set SceneManagerSystem.soundToggle false");
    w.game.run("frames 1");
    EXPECT_EQ(w.audio.speechVoices(), 0);
    w.game.run("set SceneManagerSystem.soundToggle true");
    w.game.run("wait 5");
    EXPECT_TRUE(speechIn(w.game.sounds()).empty()) << "the rest of the sum is dropped";
}

// The race reads its sums as the quiz does, and a touched tile says its number.
TEST(Speech, TheRaceReadsItsSumsAndTheTouchedTilesNumber) {
    World w(true);
    w.game.run("load af_competitionMode");
    w.game.run("frames 1");
    auto race = [&](const std::string& field) {
        return std::stoi(w.game.value("get CompetitionManager." + field));
    };
    EXPECT_EQ(clipsOf(w.listen(6)),
              sumClips(race("firstNumber"), race("theMathSign"), race("secondNumber")));

    const int wrong = (testing_support::rightTile(w.game) + 1) % 4;
    const std::string shown =
        w.game.value("text CompetitionManager.Option" + std::to_string(wrong + 1));
    w.game.run(std::string("press CompetitionManager.") +
               testing_support::kAnswerOps[static_cast<std::size_t>(wrong)]);
    EXPECT_EQ(clipsOf(w.listen(3)), Speech::numberClips(std::stoi(shown)));
}
