// The sound player and the other holders that live across scene loads,
// played through the real scenes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "game/common/AudioManager.h"
#include "game/common/SceneManagerSystem.h"
#include "game/common/musicPlaying.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::GameWorld;

namespace {

// Every voice, looping or not, sounds until it is stopped, so a test can see
// which clips would be heard together.
class HeldVoices final : public engine::AudioDevice {
public:
    int play(const std::string& clip, float, float, bool, bool) override {
        live_[next_] = clip;
        return next_++;
    }
    void stop(int voice) override { live_.erase(voice); }
    void setMuted(int, bool) override {}
    bool isPlaying(int voice) const override { return live_.count(voice) > 0; }
    int sounding(const std::string& clip) const {
        int n = 0;
        for (const auto& [voice, c] : live_) n += c == clip ? 1 : 0;
        return n;
    }

private:
    int next_ = 0;
    std::map<int, std::string> live_;
};

const std::vector<std::string> kNames = {
    "Button", "Win", "Wrong", "win", "lose", "Stars", "FinalScore", "gotCoin", "BackGroundMusic"};

template <typename T>
std::size_t alive(engine::World& w) {
    return w.findComponents<T>(true).size();
}

}  // namespace

TEST(SoundPlayer, TheTableHoldsTheNineSoundsAndOnlyTheMusicLoops) {
    HeldVoices audio;
    GameWorld game({.audio = &audio});
    game.run("frames 1");
    AudioManager* player = AudioManager::instance;
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->sounds.size(), kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const Sound& s = player->sounds[i];
        EXPECT_EQ(s.name, kNames[i]);
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_EQ(s.source->clip, s.clip) << s.name;
        EXPECT_EQ(s.source->loop, s.name == "BackGroundMusic") << s.name;
        EXPECT_GT(s.source->volume, 0.0f) << s.name;
    }
    // A name is compared exactly: "Win" and "win" are two sounds.
    game.sounds();
    game.run("call AudioManager.Play win");
    game.run("call AudioManager.Play Win");
    EXPECT_EQ(audio.sounding("sounds/race_win.wav"), 1);
    EXPECT_EQ(audio.sounding("sounds/win.wav"), 1);
    game.say("log");
    game.run("call AudioManager.Play WIN");
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"win", "Win"}))
        << "an unknown name plays nothing";
    EXPECT_NE(game.say("log"), "ok 0") << "and says so in the log";
}

TEST(SoundPlayer, FourStarsInOneFrameAreHeardAsOne) {
    HeldVoices audio;
    GameWorld game({.audio = &audio});
    game.run("frames 1");
    game.sounds();
    for (int i = 0; i < 4; ++i) game.run("call AudioManager.Play Stars");
    EXPECT_EQ(game.sounds(), (std::vector<std::string>(4, "Stars")));
    EXPECT_EQ(audio.sounding("sounds/stars.wav"), 1) << "each play restarts the same source";
    game.run("frames 1");
    game.run("call AudioManager.Play Stars");
    EXPECT_EQ(audio.sounding("sounds/stars.wav"), 1);
}

// The first sound player, switch holder and music holder stay for the whole
// run; the copies in every scene loaded later go, and every sound still
// plays through the first player.
TEST(SoundPlayer, LoadingTheMainMenuAgainKeepsTheFirstHolders) {
    HeldVoices audio;
    GameWorld game({.audio = &audio});
    game.run("frames 1");
    AudioManager* const player = AudioManager::instance;
    SceneManagerSystem* const switches = SceneManagerSystem::instance;
    musicPlaying* const music = musicPlaying::instance;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(switches, nullptr);
    ASSERT_NE(music, nullptr);
    for (const char* scene :
         {"aa_Main Menu", "ab_TypeTable", "aa_Main Menu", "ad_AddSub", "aa_Main Menu"}) {
        SCOPED_TRACE(scene);
        game.run(std::string("load ") + scene);
        game.run("frames 2");
        EXPECT_EQ(AudioManager::instance, player);
        EXPECT_EQ(SceneManagerSystem::instance, switches);
        EXPECT_EQ(musicPlaying::instance, music);
        EXPECT_EQ(alive<AudioManager>(game.world()), 1u);
        EXPECT_EQ(alive<SceneManagerSystem>(game.world()), 1u);
        EXPECT_EQ(alive<musicPlaying>(game.world()), 1u);
    }
    EXPECT_EQ(audio.sounding("sounds/music.wav"), 1)
        << "the music restarts on each visit, never doubles";
    game.sounds();
    for (const std::string& name : kNames) game.run("call AudioManager.Play " + name);
    EXPECT_EQ(game.sounds(), kNames);
    game.run("press LevelManager.mathSignSelection 1");
    EXPECT_EQ(game.sounds(), std::vector<std::string>{"Button"})
        << "the menu's buttons reach the kept player";
}

// With the effects off only the music sounds on the quiz road.
TEST(SoundPlayer, WithTheEffectsOffTheQuizRoadIsSilentButForTheMusic) {
    GameWorld game;
    game.run("store set soundFX int 0");
    game.run("frames 1");
    EXPECT_EQ(game.sounds(), std::vector<std::string>{"BackGroundMusic"});
    game.run("press LevelManager.mathSignSelection 2");
    game.run("frames 1");
    game.run("press LevelManager.questionButtonSelection 0");
    game.run("press LevelManager.DifficultySetting 1");
    game.run("frames 1");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
    for (int q = 0; q < 5; ++q) {
        const int right = testing_support::rightTile(game);
        testing_support::waitUntilSumSeen(game);
        game.run(std::string("press GameManager.") + testing_support::kAnswerOps[(right + 1) % 4]);
        game.run(std::string("press GameManager.") + testing_support::kAnswerOps[right]);
        EXPECT_TRUE(game.sounds().empty()) << "question " << q + 1;
        game.run("wait 0.2");
    }
    EXPECT_EQ(game.value("get GameManager.passedFirstTimeCounter"), "0");
    EXPECT_EQ(game.value("get SceneManagerSystem.soundToggle"), "false");
}
