#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/DriverProcess.h"

namespace fs = std::filesystem;
using testing_support::runDriver;

// The rate prompt keeps its state in a file named after the progress file, so that two
// children's progress files in one folder never share whether the game was rated.
TEST(RatePromptFile, EachProgressFileHasItsOwnAndTheOldSharedOneIsTakenOver) {
    const std::string dir = testing_support::tempPath("rate-prompt-file");
    for (const char* kid : {"kid1", "kid2"})
        EXPECT_EQ(runDriver("quit\n", {"--store", dir + "/" + kid + ".db"}).status, 0);
    EXPECT_TRUE(fs::exists(dir + "/kid1.rate-prompt.db"));
    EXPECT_TRUE(fs::exists(dir + "/kid2.rate-prompt.db"));
    EXPECT_FALSE(fs::exists(dir + "/rate_prompt.db"));

    // The game's own progress file takes over the file of the one name used before.
    testing_support::writeFile(dir + "/rate_prompt.db", "");
    EXPECT_EQ(runDriver("quit\n", {"--store", dir + "/progress.db"}).status, 0);
    EXPECT_TRUE(fs::exists(dir + "/progress.rate-prompt.db"));
    EXPECT_FALSE(fs::exists(dir + "/rate_prompt.db"));
}
