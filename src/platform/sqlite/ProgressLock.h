#pragma once

#include <string>

namespace platform {

// One game at a time on a family's progress. Two copies of the game that each read the
// stores at start and write whole values would lose each other's stars, and two that each
// add a child would both take the same slot, so the game holds this lock for as long as it
// runs: an OS lock (flock) on `progress.lock` beside the first child's store, which covers
// every file named after that store (the other children's stores, the children's list, the
// rate prompt's stores). The kernel lets go of it the moment the process ends, killed or
// not: the file's existence means nothing, and a crash never leaves the game locked out.
// Where the folder takes no new file, the lock is held on the folder itself.
class ProgressLock final {
public:
    enum class Outcome {
        Held,           // this process holds it until the lock is destroyed
        NotNeeded,      // progress kept in memory: nothing on disk to share
        HeldElsewhere,  // another process holds it: this one must leave the files alone
        Unavailable,    // the system gives no lock here (see problem())
    };

    // Takes the lock of the stores whose first file is `firstStorePath`, without waiting.
    // ":memory:" or an empty path needs none. Makes nothing but the lock file and the
    // store's missing folders, as the store itself would.
    static ProgressLock take(const std::string& firstStorePath);

    ProgressLock() = default;
    ProgressLock(ProgressLock&& other) noexcept;
    ProgressLock& operator=(ProgressLock&&) = delete;
    ProgressLock(const ProgressLock&) = delete;
    ProgressLock& operator=(const ProgressLock&) = delete;
    ~ProgressLock();

    Outcome outcome() const { return outcome_; }
    bool heldElsewhere() const { return outcome_ == Outcome::HeldElsewhere; }
    // What was locked, or would have been.
    const std::string& path() const { return path_; }
    // Why there is no lock, for a log line; empty unless Unavailable.
    const std::string& problem() const { return problem_; }

    // The lock file of the stores whose first file is `firstStorePath`.
    static std::string lockPath(const std::string& firstStorePath);

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::NotNeeded;
    std::string path_;
    std::string problem_;
};

}  // namespace platform
