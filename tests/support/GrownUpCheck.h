#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The two numbers of a check's question as it is shown ("47 × 3 = " gives 47
// and 3), read as a grown-up reads it; -1 and -1 unless the label holds two.
inline std::pair<int, int> shownFactors(const std::string& question) {
    std::vector<int> numbers;
    std::string digits;
    for (char c : question + ' ') {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (!digits.empty()) {
            numbers.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    if (numbers.size() != 2) return {-1, -1};
    return {numbers[0], numbers[1]};
}

// Reads the question of the open grown-ups' check from its label, types its
// answer, or a wrong one, and confirms, through the driver's commands of a
// GameWorld or a PlaySession.
template <class Game>
void answerGrownUpCheck(Game& game, bool right) {
    const auto [first, second] = shownFactors(game.value("text GrownUpCheck.sumText"));
    const int product = first * second;
    for (char d : std::to_string(right ? product : product + 1))
        game.run(std::string("press GrownUpCheck.digit ") + d);
    game.run("press GrownUpCheck.confirm");
}

}  // namespace testing_support
