#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlScreen.h"
#include "engine/AudioSource.h"
#include "platform/sdl/MixerAudio.h"

namespace {

// Real time passes for the mixer: a short clip must have ended by then.
void waitFor(Uint32 ms) { SDL_Delay(ms); }

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::useOffscreenDrivers();
        device = platform::MixerAudio::open(assets, log);
        ASSERT_TRUE(log.takeRecent().empty()) << "the dummy sound driver opens";
    }
    platform::AssetLocator assets = sdl_test::testAssets();
    engine::Log log;
    std::unique_ptr<engine::AudioDevice> device;
};

TEST_F(Mixer, ClipsPlayToTheirEndUnlessTheyLoop) {
    const int once = device->play("sounds/button.wav", 1, 1, false, false);  // 0.16 s
    const int loop = device->play("sounds/button.wav", 0.5f, 1, true, false);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(device->isPlaying(once));
    EXPECT_TRUE(device->isPlaying(loop));
    waitFor(600);
    EXPECT_FALSE(device->isPlaying(once));
    EXPECT_TRUE(device->isPlaying(loop));
    device->stop(loop);
    EXPECT_FALSE(device->isPlaying(loop));
    device->stop(loop);  // stopping twice is harmless
}

TEST_F(Mixer, AMutedVoiceGoesOnPlaying) {
    const int music = device->play("sounds/music.wav", 1, 1, true, true);
    EXPECT_TRUE(device->isPlaying(music));
    device->setMuted(music, false);
    device->setMuted(music, true);
    waitFor(100);
    EXPECT_TRUE(device->isPlaying(music));
}

TEST_F(Mixer, AnEndedVoiceCannotStopTheOneThatTookItsChannel) {
    const int first = device->play("sounds/button.wav", 1, 1, false, false);
    waitFor(600);
    ASSERT_FALSE(device->isPlaying(first));
    // Enough voices to reuse the first one's channel whichever the mixer picks.
    std::vector<int> later;
    for (int i = 0; i < 16; ++i)
        later.push_back(device->play("sounds/music.wav", 1, 1, true, false));
    device->stop(first);
    device->setMuted(first, true);
    for (int v : later) EXPECT_TRUE(device->isPlaying(v)) << v;
    for (int v : later) device->stop(v);
}

TEST_F(Mixer, MoreVoicesThanChannels) {
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(device->play("sounds/music.wav", 1, 1, true, false));
    for (int v : voices) EXPECT_TRUE(device->isPlaying(v)) << v;
    EXPECT_TRUE(log.takeRecent().empty());
}

TEST_F(Mixer, AMissingClipIsSaidOnceAndIsSilent) {
    for (int i = 0; i < 3; ++i) {
        const int v = device->play("sounds/no_such_sound.wav", 1, 1, true, false);
        EXPECT_FALSE(device->isPlaying(v));
        device->stop(v);
    }
    const auto lines = log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sounds/no_such_sound.wav"), std::string::npos);
    EXPECT_FALSE(device->isPlaying(device->play("../assets/sounds/win.wav", 1, 1, true, false)))
        << "only names inside the assets";
}

TEST_F(Mixer, SourcesRestartStopAndMuteThroughTheDevice) {
    engine::SceneList scenes;
    scenes.add("sound", [](engine::World& w) {
        engine::GameObject& o = w.createObject("AudioManager");
        auto& music = o.addComponent<engine::AudioSource>();
        music.clip = "sounds/music.wav";
        music.label = "BackGroundMusic";
        music.loop = true;
        music.playOnAwake = true;
        auto& win = o.addComponent<engine::AudioSource>();
        win.clip = "sounds/win.wav";
        win.label = "Win";
    });
    engine::Services services;
    services.audio = device.get();
    engine::World world(std::move(scenes), services);
    world.start(0);
    auto sources = world.findComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->isPlaying()) << "started on activation";
    sources[1]->play();
    sources[1]->play();
    EXPECT_TRUE(sources[1]->isPlaying()) << "playing again restarts it";
    sources[0]->setMute(true);
    EXPECT_TRUE(sources[0]->isPlaying());
    sources[0]->stop();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_EQ(world.takeSoundsPlayed(),
              (std::vector<std::string>{"BackGroundMusic", "Win", "Win"}));
}

void deviceRemoved(bool capture) {
    SDL_Event e{};
    e.type = SDL_AUDIODEVICEREMOVED;
    e.adevice.which = 2;
    e.adevice.iscapture = capture ? 1 : 0;
    SDL_PushEvent(&e);
}

// Headphones pulled out: the sounds playing then have ended, the music goes on, on the
// device that is left, and new sounds play there. A microphone going away changes nothing.
TEST_F(Mixer, AnUnpluggedDeviceIsFollowedAndTheMusicGoesOn) {
    const int music = device->play("sounds/music.wav", 0.5f, 1, true, false);
    const int once = device->play("sounds/button.wav", 1, 1, false, false);
    deviceRemoved(true);
    EXPECT_TRUE(device->isPlaying(once));
    device->play("sounds/button.wav", 1, 1, false, true);
    EXPECT_TRUE(log.takeRecent().empty()) << "a microphone is not the game's";

    deviceRemoved(false);
    EXPECT_FALSE(device->isPlaying(once)) << "it ended with the device";
    EXPECT_TRUE(device->isPlaying(music));
    const int next = device->play("sounds/button.wav", 1, 1, false, false);
    EXPECT_TRUE(device->isPlaying(next));
    EXPECT_TRUE(device->isPlaying(music));
    EXPECT_EQ(Mix_Playing(-1), 2) << "the music and the new sound, on the device now open";
    EXPECT_EQ(log.takeRecent(),
              (std::vector<std::string>{"the sound device went away: sound goes on on the default "
                                        "device"}));
    device->stop(music);
    EXPECT_FALSE(device->isPlaying(music));
}

TEST(MixerFallback, NoSoundDeviceMeansSilenceAndOneLogLine) {
    sdl_test::useOffscreenDrivers();
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const platform::AssetLocator assets = sdl_test::testAssets();
    engine::Log log;
    auto device = platform::MixerAudio::open(assets, log);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(device, nullptr);
    const auto lines = log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("no sound", 0), 0u) << lines[0];
    const int music = device->play("sounds/music.wav", 1, 1, true, false);
    EXPECT_TRUE(device->isPlaying(music)) << "the silent device keeps a loop going until stopped";
    device->stop(music);
    EXPECT_FALSE(device->isPlaying(music));
}

}  // namespace
