/*
 * Runs the program in a child process and collects what it prints through a pipe, until the output
 * ends or the time is up. The child is then reaped and its exit code kept. A separate helper
 * searches PATH, so that tests can skip when a tool is not installed.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace app_test {

ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<EnvChange>& env,
                      double seconds, const std::vector<std::string>& prefix) {
    ProgramRun run;
    int out[2];
    // Close-on-exec keeps these two descriptors out of the started program. The copies made by
    // dup2 do not carry the flag, so its output still arrives.
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    std::vector<std::string> words = prefix;
    words.push_back(SUMSTARS_BINARY);
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must not change from here until the
    // exec.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const EnvChange& c : env) {
            if (c.unset) ::unsetenv(c.name.c_str());
            else ::setenv(c.name.c_str(), c.value.c_str(), 1);
        }
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        // Its own group, so that a kill also ends what a prefix started.
        ::setpgid(0, 0);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (true) {
        // Cut to whole milliseconds, so less than one left counts as time up.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            run.timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // Nothing to read yet, or a signal came: go back and look at the deadline again.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // Zero is the end of output, which comes only once every process holding the write end has
        // closed it.
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    if (run.timedOut) ::kill(-pid, SIGKILL);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // After a kill or a crash the status stays -1.
    if (!run.timedOut && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

bool onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        // In the last entry colon is npos, and substr then simply stops at the end of the list.
        const std::string dir = list.substr(start, colon - start);
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return false;
}

}  // namespace app_test
