#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SdlScreen.h"
#include "platform/sdl/AssetLocator.h"
#include "support/DriverProcess.h"

namespace {

TEST(AssetLocator, FindsNamesRelativeToTheRootsAndNothingOutside) {
    const platform::AssetLocator assets = sdl_test::testAssets();
    const std::string ui = std::string(SUMSTARS_SOURCE_DIR) + "/assets/ui/";
    const struct {
        const char* name;
        std::string found;
    } cases[] = {
        {"ui/star_bright.svg", ui + "star_bright.svg"},
        {"ui/star_bright", ui + "star_bright.svg"},  // no extension: .png, then .svg
        {"ui/no_such.svg", ""},
        {"", ""},
        {"ui", ""},  // a folder is not a picture
        {"/etc/passwd", ""},
        {"../assets/ui/star_bright.svg", ""},
        {"ui/../ui/star_bright.svg", ""},
        {"ui//star_bright.svg", ""},
        {"./ui/star_bright.svg", ""},
        {"ui\\star_bright.svg", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(assets.find(c.name), c.found) << c.name;
}

TEST(AssetLocator, LaterRootsFillInAndTheEnvironmentOverrides) {
    const std::string dir = testing_support::tempPath("asset-roots");
    std::filesystem::create_directories(dir + "/a/ui");
    std::filesystem::create_directories(dir + "/b/ui");
    testing_support::writeFile(dir + "/a/ui/one.png", "1");
    testing_support::writeFile(dir + "/b/ui/one.png", "2");
    testing_support::writeFile(dir + "/b/ui/two.png", "2");
    ::setenv("SUMSTARS_ASSETS", (dir + "/a:" + dir + "/b").c_str(), 1);
    const platform::AssetLocator assets = platform::AssetLocator::fromEnvironment();
    ::unsetenv("SUMSTARS_ASSETS");
    EXPECT_EQ(assets.find("ui/one.png"), dir + "/a/ui/one.png");
    EXPECT_EQ(assets.find("ui/two.png"), dir + "/b/ui/two.png");
    EXPECT_EQ(assets.roots().size(), 2u);
}

TEST(AssetLocator, TheProgramFindsItsAssetsBesideItself) {
    const std::string binary = SUMSTARS_BINARY;
    const std::string beside = binary.substr(0, binary.rfind('/')) + "/assets";
    EXPECT_TRUE(std::filesystem::exists(beside + "/ui/star_bright.svg")) << beside;
    EXPECT_TRUE(std::filesystem::exists(beside + "/sounds/music.wav")) << beside;
    EXPECT_FALSE(sdl_test::testAssets().findFont(false).empty()) << "Andika is installed";
}

}  // namespace
