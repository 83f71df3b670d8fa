#include "support/DriverProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace testing_support {

DriverSession::DriverSession(const std::vector<std::string>& args) { start(args, -1); }

DriverSession::DriverSession(const std::vector<std::string>& args, const std::string& inputFile) {
    const int input = ::open(inputFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) return;
    start(args, input);
    ::close(input);
}

// `input` is the program's standard input, or -1 for a pipe from this side.
void DriverSession::start(const std::vector<std::string>& args, int input) {
    ::signal(SIGPIPE, SIG_IGN);
    int in[2] = {-1, -1};
    int out[2];
    if (input < 0 && ::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        if (input < 0) {
            ::close(in[0]);
            ::close(in[1]);
        }
        return;
    }
    std::vector<std::string> words = {SUMSTARS_BINARY, "--drive"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(input < 0 ? in[0] : input, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        if (input < 0) {
            ::close(in[0]);
            ::close(in[1]);
        }
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (input < 0) ::close(in[0]);
    ::close(out[1]);
    if (pid_ < 0) {
        if (input < 0) ::close(in[1]);
        ::close(out[0]);
        return;
    }
    if (input < 0) to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
}

DriverSession::~DriverSession() { finish(); }

std::string DriverSession::say(const std::string& command) {
    if (!to_ || !from_) return {};
    std::fputs((command + "\n").c_str(), to_);
    std::fflush(to_);
    std::string line;
    readLine(line);
    return line;
}

bool DriverSession::readLine(std::string& line) {
    line.clear();
    if (!from_) return false;
    int c = std::fgetc(from_);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(from_)) line += static_cast<char>(c);
    return true;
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

DriverOutput runDriver(const std::string& script, const std::vector<std::string>& args) {
    // From a file, so that a long script never waits on answers not yet read.
    const std::string input = tempPath("script") + "/input.txt";
    writeFile(input, script);
    DriverSession session(args, input);
    DriverOutput out;
    for (std::string line; session.readLine(line);) out.lines.push_back(line);
    out.status = session.finish();
    return out;
}

namespace {

// The folders a test process made, taken away when it ends. A process forked from it that
// ends by exec or _exit never runs this; one that ends otherwise leaves them to their maker.
struct MadeFolders {
    std::vector<std::filesystem::path> paths;
    pid_t maker = ::getpid();
    ~MadeFolders() {
        if (::getpid() != maker) return;
        std::error_code ec;
        for (const std::filesystem::path& p : paths) std::filesystem::remove_all(p, ec);
    }
};

}  // namespace

std::string tempPath(const std::string& name) {
    namespace fs = std::filesystem;
    static MadeFolders made;
    fs::path p =
        fs::temp_directory_path() / ("sumstars-test-" + name + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    made.paths.push_back(p);
    return p.string();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary);
    f << content;
}

bool anyFileStartingWith(const std::string& dir, const std::string& prefix) {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace testing_support
