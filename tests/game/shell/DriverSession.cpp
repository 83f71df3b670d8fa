#include "game/shell/DriverSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

DriverSession::DriverSession(const std::vector<std::string>& args) {
    ::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<std::string> words = {SUMSTARS_BINARY, "--drive"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid_ < 0) {
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
}

DriverSession::~DriverSession() { finish(); }

std::string DriverSession::say(const std::string& command) {
    if (!to_ || !from_) return {};
    std::fputs((command + "\n").c_str(), to_);
    std::fflush(to_);
    std::string line;
    for (int c = std::fgetc(from_); c != EOF && c != '\n'; c = std::fgetc(from_))
        line += static_cast<char>(c);
    return line;
}

int DriverSession::finish() {
    if (to_) {
        std::fclose(to_);
        to_ = nullptr;
    }
    if (from_) {
        std::fclose(from_);
        from_ = nullptr;
    }
    if (pid_ <= 0) return -1;
    int status = 0;
    const int pid = pid_;
    pid_ = -1;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
