#include "platform/sqlite/ProgressLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

std::string ProgressLock::lockPath(const std::string& firstStorePath) {
    const fs::path first(firstStorePath);
    fs::path own = first;
    own.replace_extension(".lock");
    // A store that is itself named *.lock keeps its own name.
    if (own == first) own += ".lock";
    return own.string();
}

ProgressLock ProgressLock::take(const std::string& firstStorePath) {
    ProgressLock lock;
    if (firstStorePath.empty() || firstStorePath == ":memory:") return lock;
    lock.path_ = lockPath(firstStorePath);
    const fs::path parent = fs::path(firstStorePath).parent_path();
    std::error_code ec;
    // The store makes its missing folders too; a failure shows up as a failure to open.
    if (!parent.empty()) fs::create_directories(parent, ec);
    int fd = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A read-only folder or file: a lock on a descriptor opened for reading is as good.
    if (fd < 0) fd = ::open(lock.path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const fs::path folder = parent.empty() ? fs::path(".") : parent;
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) lock.path_ = folder.string();
    }
    if (fd < 0) {
        lock.outcome_ = Outcome::Unavailable;
        lock.problem_ = "cannot open " + lock.path_ + ": " + std::strerror(errno);
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock.fd_ = fd;
        lock.outcome_ = Outcome::Held;
        return lock;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        lock.outcome_ = Outcome::HeldElsewhere;
    } else {
        lock.outcome_ = Outcome::Unavailable;
        lock.problem_ = "cannot lock " + lock.path_ + ": " + std::strerror(error);
    }
    return lock;
}

ProgressLock::ProgressLock(ProgressLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::NotNeeded)),
      path_(std::move(other.path_)),
      problem_(std::move(other.problem_)) {}

// Closing the descriptor lets go of the lock; the file stays for the next run.
ProgressLock::~ProgressLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
