#include "support/DriverProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

std::string tempPath(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path p =
        fs::temp_directory_path() / ("sumstars-test-" + name + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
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

DriverOutput runDriver(const std::string& script, const std::vector<std::string>& args) {
    const std::string input = tempPath("script") + "/input.txt";
    writeFile(input, script);
    std::string cmd = shellQuote(SUMSTARS_BINARY) + " --drive";
    for (auto& a : args) cmd += " " + shellQuote(a);
    cmd += " < " + shellQuote(input);
    DriverOutput out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int status = ::pclose(p);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) out.lines.push_back(line);
    return out;
}

}  // namespace testing_support
