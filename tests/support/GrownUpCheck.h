#pragma once

#include <string>

namespace testing_support {

// Types the answer to the open grown-ups' check, or a wrong one, and confirms,
// through the driver's commands of a GameWorld or a PlaySession.
template <class Game>
void answerGrownUpCheck(Game& game, bool right) {
    const int product = std::stoi(game.value("get GrownUpCheck.first")) *
                        std::stoi(game.value("get GrownUpCheck.second"));
    for (char d : std::to_string(right ? product : product + 1))
        game.run(std::string("press GrownUpCheck.digit ") + d);
    game.run("press GrownUpCheck.confirm");
}

}  // namespace testing_support
