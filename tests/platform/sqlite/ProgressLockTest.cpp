// The lock that keeps a second copy of the game off a family's progress. Locks taken twice in
// one process stand for two processes here: each take opens the file anew, and the kernel
// tells two such opens apart as it tells two processes apart.
#include "platform/sqlite/ProgressLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "StoreFiles.h"

namespace {

using platform::ProgressLock;
using Outcome = ProgressLock::Outcome;

TEST(ProgressLock, OneHolderAtATimeUntilItLetsGo) {
    store_test::TempDir dir;
    const std::string first = dir.file("progress.db");
    std::optional<ProgressLock> held = ProgressLock::take(first);
    EXPECT_EQ(held->outcome(), Outcome::Held) << held->problem();
    EXPECT_EQ(held->path(), dir.file("progress.lock"));
    EXPECT_EQ(ProgressLock::take(first).outcome(), Outcome::HeldElsewhere);
    // A store of another name in the same folder is another family's, with a lock of its own.
    EXPECT_EQ(ProgressLock::take(dir.file("cousins.db")).outcome(), Outcome::Held);
    held.reset();
    EXPECT_EQ(ProgressLock::take(first).outcome(), Outcome::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.file("progress.lock")))
        << "the file stays; only the lock on it counts";
}

TEST(ProgressLock, ProgressInMemoryNeedsNone) {
    for (const std::string path : {":memory:", ""}) {
        const ProgressLock one = ProgressLock::take(path);
        const ProgressLock two = ProgressLock::take(path);
        EXPECT_EQ(one.outcome(), Outcome::NotNeeded) << path;
        EXPECT_EQ(two.outcome(), Outcome::NotNeeded) << path;
    }
}

TEST(ProgressLock, AStoreInAFolderNotMadeYetIsLockedAsWell) {
    store_test::TempDir dir;
    const std::string first = dir.file("new/folder/progress.db");
    const ProgressLock held = ProgressLock::take(first);
    EXPECT_EQ(held.outcome(), Outcome::Held) << held.problem();
    EXPECT_EQ(ProgressLock::take(first).outcome(), Outcome::HeldElsewhere);
}

}  // namespace
