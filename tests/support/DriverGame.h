#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverProcess.h"

namespace testing_support {

// The real program through its driver, for a test that speaks to it one command
// at a time and fails at an answer it did not expect.
struct DriverGame {
    DriverSession driver;
    explicit DriverGame(const std::vector<std::string>& args) : driver(args) {}
    std::string say(const std::string& command) { return driver.say(command); }
    // The value of an `ok VALUE` answer.
    std::string value(const std::string& command) {
        const std::string answer = driver.say(command);
        EXPECT_EQ(answer.rfind("ok", 0), 0u) << command << " -> " << answer;
        return answer.size() > 3 ? answer.substr(3) : "";
    }
    // A command that must answer `ok`.
    void run(const std::string& command) { EXPECT_EQ(driver.say(command), "ok") << command; }
};

}  // namespace testing_support
