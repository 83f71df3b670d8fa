#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

// `sumstars --drive` as a separate process, spoken to one command at a time,
// so that a test can read an answer before it chooses the next command.
class DriverSession final {
public:
    explicit DriverSession(const std::vector<std::string>& args = {});
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends one command and returns its answer line ("" once the program has gone).
    std::string say(const std::string& command);
    // Ends the input and waits for the program; its exit status, or -1.
    int finish();

private:
    int pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

}  // namespace testing_support
