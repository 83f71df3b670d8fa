#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"
#include "game/common/SceneNames.h"
#include "game/common/Speech.h"
#include "game/common/SpokenLine.h"
#include "support/GameWorld.h"

namespace {

constexpr int kRate = 22050;

// The clips the build made, beside the program as the game finds them.
std::filesystem::path clipFolder() {
    return std::filesystem::path(SUMSTARS_BINARY).parent_path() / "assets";
}

// The mixer as the game opens it, on SDL's dummy sound driver, mono: each
// clip is decoded into its samples.
class SpeechClips : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(channels, 1);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<float> samples(const std::string& clip) {
        const std::string path = (clipFolder() / (clip + ".ogg")).string();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (!chunk) return {};
        std::vector<float> out(chunk->alen / sizeof(std::int16_t));
        const auto* raw = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = raw[i] / 32768.0f;
        Mix_FreeChunk(chunk);
        return out;
    }
};

float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace

// Every number the quiz can show is said: its clips are speech, not silence,
// of a length a word takes, and as long as the table the game waits by says.
TEST_F(SpeechClips, EveryNumberFromZeroTo208IsSpoken) {
    for (int n = 0; n <= Speech::kLargestNumber; ++n) {
        const std::vector<std::string> clips = Speech::numberClips(n);
        ASSERT_FALSE(clips.empty()) << n;
        std::vector<float> said;
        for (const std::string& clip : clips) {
            const std::vector<float> s = samples(clip);
            const float seconds = static_cast<float>(s.size()) / kRate;
            EXPECT_NEAR(seconds, Speech::clipSeconds(clip), 0.02f) << clip;
            said.insert(said.end(), s.begin(), s.end());
        }
        const float seconds = static_cast<float>(said.size()) / kRate;
        EXPECT_GT(seconds, 0.25f) << n;
        EXPECT_LT(seconds, 3.0f) << n;
        // Spoken words at their normal level lie near 0.1; silence and hiss far below.
        EXPECT_GT(rms(said), 0.03f) << n << " sounds like silence";
    }
}

// The signs' words and every line a scene reads have a clip that is speech.
TEST_F(SpeechClips, EveryLineAScreenReadsIsSpoken) {
    std::vector<std::string> lines = {Speech::signClip(1), Speech::signClip(-1)};
    testing_support::GameWorld game;
    std::vector<std::string_view> scenes(sceneNames::kBuildOrder.begin(),
                                         sceneNames::kBuildOrder.end());
    scenes.push_back(sceneNames::ChildPicker);
    for (std::string_view scene : scenes) {
        game.run("load " + std::string(scene));
        game.run("frames 1");
        for (const SpokenLine* line : game.world().findComponents<SpokenLine>(true))
            lines.push_back(Speech::lineClip(line->line));
    }
    EXPECT_GE(lines.size(), 14u) << "the screens' questions and the tutorial's five pages";
    for (const std::string& clip : lines) {
        EXPECT_GT(Speech::clipSeconds(clip), 0.3f) << clip;
        const std::vector<float> s = samples(clip);
        EXPECT_GT(rms(s), 0.03f) << clip;
    }
}

// All the clips together add at most 2 MB to the installed game.
TEST_F(SpeechClips, AllClipsFitInTwoMegabytes) {
    std::uintmax_t bytes = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(clipFolder() / "speech")) {
        bytes += entry.file_size();
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(Speech::allClips().size()));
    EXPECT_GT(files, 100);
    EXPECT_LE(bytes, 2'000'000u);
    RecordProperty("speech_bytes", std::to_string(bytes));
}
