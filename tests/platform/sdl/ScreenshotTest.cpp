/*
 * Checks the pictures and the text that the game's programs put out. The driver is sent lines of
 * commands and answers each with a line; its shots are saved as PNG files, loaded back into a
 * plain array of pixels and compared with the renderer's own bar colour. The first test does this
 * for several window shapes, the second for file names that cannot be used. The last runs the game
 * itself and reads the timings it prints.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include <sys/wait.h>

#include "SdlScreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "support/DriverProcess.h"

namespace {

using testing_support::runDriver;

// Pixels are stored row by row from the top, so (x, y) is at y * width + x. The position is not
// checked: it must lie inside the picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<sdl_test::Rgb> pixels;
    sdl_test::Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A file that cannot be loaded gives a 0 x 0 picture, so callers check the size before they read
// pixels.
Picture loadPng(const std::string& path) {
    Picture p;
    platform::SurfaceHandle raw(IMG_Load(path.c_str()));
    if (!raw) return p;
    // A PNG may load in several pixel formats; after this each pixel is three bytes in the order
    // red, green, blue.
    platform::SurfaceHandle rgb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB24, 0));
    p.width = rgb->w;
    p.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        // Rows may be padded at the end, so each one is found by the pitch and not by three times
        // the width.
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x)
            p.pixels.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
    }
    return p;
}

// Taken from the renderer, so a new bar colour needs no change here.
constexpr sdl_test::Rgb kBar{platform::SceneRenderer::kBarColor.r,
                             platform::SceneRenderer::kBarColor.g,
                             platform::SceneRenderer::kBarColor.b};

bool rowIsBar(const Picture& p, int y) {
    for (int x = 0; x < p.width; ++x)
        if (!(p.at(x, y) == kBar)) return false;
    return true;
}
bool columnIsBar(const Picture& p, int x) {
    for (int y = 0; y < p.height; ++y)
        if (!(p.at(x, y) == kBar)) return false;
    return true;
}

// The bars are what the largest 16 by 10 picture leaves free. A window of 1024 x 768 holds 1024 x
// 640, leaving 128 rows, 64 at each end; one of 1200 x 500 holds 800 x 500, leaving 200 columns on
// each side.
struct ShotCase {
    // Also used as the test's name, where GoogleTest takes only letters, digits and underscores.
    const char* name;
    int width, height;
    // Bars of this many pixels above and below, or left and right.
    int barRows, barColumns;
};

// Test listings show the case by its name, not as raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

class DriverShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(DriverShot, TheMainMenuIsDrawnIn16By10WithBarsAround) {
    const ShotCase& c = GetParam();
    sdl_test::useOffscreenDrivers();
    const std::string path = testing_support::tempPath(std::string("shot-") + c.name) + "/menu.png";
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    auto out = runDriver("frames 3\nshot " + path + "\nscene\n", {"--window", "--size", size});
    ASSERT_EQ(out.lines, (std::vector<std::string>{"ok", "ok", "ok 0 aa_Main Menu"}));
    const Picture p = loadPng(path);
    // These stop the test on a wrong size, as the pixel checks below would otherwise read outside
    // the picture.
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);

    // Not blank: the picture area is neither the bars' colour nor black.
    std::size_t drawn = 0;
    for (const auto& px : p.pixels)
        if (!(px == kBar) && !(px == sdl_test::Rgb{0, 0, 0})) ++drawn;
    // The count must match exactly: 1024 x 640 = 655360 for the first case. A single black or
    // bar-coloured pixel inside the picture would fail it, and so would a stray colour in a bar.
    const std::size_t area =
        static_cast<std::size_t>((c.width - 2 * c.barColumns) * (c.height - 2 * c.barRows));
    EXPECT_EQ(drawn, area);

    // Works inwards from both edges at once: 64 bar rows are rows 0 to 63 and 704 to 767.
    for (int i = 0; i < c.barRows; ++i) {
        EXPECT_TRUE(rowIsBar(p, i)) << "row " << i;
        EXPECT_TRUE(rowIsBar(p, c.height - 1 - i)) << "row " << c.height - 1 - i;
    }
    for (int i = 0; i < c.barColumns; ++i) {
        EXPECT_TRUE(columnIsBar(p, i)) << "column " << i;
        EXPECT_TRUE(columnIsBar(p, c.width - 1 - i)) << "column " << c.width - 1 - i;
    }
    // With no bars this looks at row 0, which must already hold some of the picture.
    EXPECT_FALSE(rowIsBar(p, c.barRows)) << "the picture starts right after the bar";
    EXPECT_FALSE(rowIsBar(p, c.height / 2));
    EXPECT_FALSE(columnIsBar(p, c.barColumns));
    EXPECT_FALSE(columnIsBar(p, c.width / 2));
    EXPECT_FALSE(p.at(c.width / 2, c.height / 2) == kBar);
}

INSTANTIATE_TEST_SUITE_P(Windows, DriverShot,
                         ::testing::Values(ShotCase{"FourByThree", 1024, 768, 64, 0},
                                           ShotCase{"SixteenByTen", 1280, 800, 0, 0},
                                           ShotCase{"Wide", 1200, 500, 0, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriverShotErrors, ShotsNeedAWindowAndAPlaceToWrite) {
    sdl_test::useOffscreenDrivers();
    const std::string dir = testing_support::tempPath("shot-errors");
    auto out =
        runDriver("shot " + dir + "/no/such/folder/x.png\nshot " + dir + "/first.png\nshot " + dir +
                      "/stray\nshot .png\nshot " + dir + "/LOUD.PNG\nquit\n",
                  {"--window", "--size", "640x400"});
    // Six commands give six answers: a failed shot is reported and the driver goes on to the next
    // command.
    ASSERT_EQ(out.lines.size(), 6u);
    EXPECT_EQ(out.lines[0].rfind("error ", 0), 0u) << out.lines[0];
    EXPECT_EQ(out.lines[1], "ok") << "before any frame the shot shows the loaded scene";
    EXPECT_EQ(loadPng(dir + "/first.png").width, 640);
    EXPECT_EQ(out.lines[2], "error shot needs a file name ending in .png");
    EXPECT_FALSE(std::filesystem::exists(dir + "/stray"));
    // The ending alone is not a file name, so it gets the same answer as a name without the
    // ending.
    EXPECT_EQ(out.lines[3], "error shot needs a file name ending in .png");
    // The ending is accepted in capitals too.
    EXPECT_EQ(out.lines[4], "ok");
    EXPECT_EQ(out.status, 0);
}

TEST(WindowedGame, TimingsShowTheFirstFrameAndEnd) {
    sdl_test::useOffscreenDrivers();
    const std::string cmd = std::string(SUMSTARS_BINARY) + " --timings --store :memory: 2>&1";
    // Nothing tells the game to quit. The reading below lasts until its output closes, so the test
    // also relies on --timings ending the game by itself.
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    // pclose waits for the program and returns a wait status, not the plain exit code, so it is
    // taken apart with the wait macros.
    const int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    // The timings come first, after the game's own log lines of its first frame.
    std::size_t start = 0;
    while (text.compare(start, 10, "sumstars: ") == 0) start = text.find('\n', start) + 1;
    EXPECT_EQ(text.compare(start, 13, "first frame: "), 0) << text;
    EXPECT_NE(text.find("ms after the process started"), std::string::npos) << text;
    EXPECT_NE(text.find("one second: "), std::string::npos) << text;
}

}  // namespace
