#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

// `sumstars --drive` as a separate process: the one host of the real program
// in tests. Spoken to one command at a time, so that a test can read an
// answer before it chooses the next command, or fed a whole script.
class DriverSession final {
public:
    explicit DriverSession(const std::vector<std::string>& args = {});
    // Reads its commands from a file instead of from the test.
    DriverSession(const std::vector<std::string>& args, const std::string& inputFile);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    bool started() const { return pid_ > 0; }
    // The program's process id, for a test that kills it; -1 once finished.
    int pid() const { return pid_; }
    // Sends one command and returns its answer line ("" once the program has gone).
    std::string say(const std::string& command);
    // One line the program writes; false once it has ended its output.
    bool readLine(std::string& line);
    // Ends the input and waits for the program; its exit status, or -1.
    int finish();

private:
    void start(const std::vector<std::string>& args, int input);

    int pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

struct DriverOutput {
    std::vector<std::string> lines;
    int status = -1;
};

// Plays a whole script in a fresh `sumstars --drive` and returns its answer
// lines and its exit status.
DriverOutput runDriver(const std::string& script, const std::vector<std::string>& args = {});

// A fresh, empty directory for this test, taken away with what it holds when the test's
// process ends.
std::string tempPath(const std::string& name);
void writeFile(const std::string& path, const std::string& content);
bool anyFileStartingWith(const std::string& dir, const std::string& prefix);

}  // namespace testing_support
