#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct DriverOutput {
    std::vector<std::string> lines;
    int status = -1;
};

// Runs `sumstars --drive` as a separate process, feeding it a script on
// standard input, and returns its answer lines and its exit status.
DriverOutput runDriver(const std::string& script, const std::vector<std::string>& args = {});

// A fresh, empty directory for this test.
std::string tempPath(const std::string& name);
void writeFile(const std::string& path, const std::string& content);
bool anyFileStartingWith(const std::string& dir, const std::string& prefix);

}  // namespace testing_support
