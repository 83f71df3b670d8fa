#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app_test {

// One run of the real `sumstars`, as a family's device would start it.
struct ProgramRun {
    std::string output;  // standard output and standard error, interleaved
    int status = -1;     // the exit code, or -1 when it did not exit by itself
    bool timedOut = false;
};

// An environment variable to set (or, with `unset`, to remove) for the run.
struct EnvChange {
    std::string name;
    std::string value;
    bool unset = false;
};

inline EnvChange unsetEnv(std::string name) { return {std::move(name), "", true}; }

// Runs the program with these arguments and changes to this process's environment,
// killing it after `seconds`. `prefix` runs before it (`unshare`, `xvfb-run`).
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<EnvChange>& env,
                      double seconds, const std::vector<std::string>& prefix = {});

// Whether a program of this name is on PATH.
bool onPath(const std::string& name);

}  // namespace app_test
