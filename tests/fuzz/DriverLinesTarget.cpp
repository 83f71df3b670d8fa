#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "engine/Format.h"
#include "support/GameWorld.h"

namespace fuzz {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Lines that would run more than a few seconds of the game: the driver takes
// them (up to an hour), but one of them would cost the fuzzer thousands of
// other inputs. Their limits have their own tests.
bool slow(std::string_view line) {
    line = trimmed(line);
    const std::size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return false;
    const std::string_view cmd = line.substr(0, space);
    const std::string_view arg = trimmed(line.substr(space + 1));
    if (cmd == "frames") return engine::parseInt(arg).value_or(0) > 300;
    if (cmd == "wait") return engine::parseFloat(arg).value_or(0) > 5;
    if (cmd == "drag") {
        const std::string_view last = arg.substr(arg.find_last_of(" \t") + 1);
        return engine::parseInt(last).value_or(0) > 300;
    }
    return false;
}

bool oneLine(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// The game's time one input may take in all, in frames.
constexpr std::uint64_t kFrameBudget = 3000;

}  // namespace

Fault driverLines(const std::uint8_t* data, std::size_t size) {
    testing_support::GameWorld game(testing_support::GameWorld::Options{.seed = 1});
    platform::Driver& driver = game.driver();
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> extra;
    while (!all.empty() && !driver.finished() && game.world().frameCount() < kFrameBudget) {
        const std::size_t end = all.find('\n');
        const std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view{} : all.substr(end + 1);
        if (slow(line)) continue;

        extra.clear();
        const std::optional<std::string> answer = driver.handle(line, extra);
        const std::string_view t = trimmed(line);
        const bool quiet = t.empty() || t.front() == '#';
        const std::string quoted = "\"" + std::string(line.substr(0, 200)) + "\"";
        if (quiet != !answer) return quoted + (quiet ? " got an answer" : " got no answer");
        if (!answer) continue;
        const std::string& a = *answer;
        if (!oneLine(a)) return quoted + " was answered on more than one line";
        if (a != "ok" && !a.starts_with("ok ") && !a.starts_with("error "))
            return quoted + " was answered neither ok nor error: " + a;
        for (const std::string& e : extra)
            if (!e.starts_with("| ") || !oneLine(e))
                return quoted + " was followed by the line " + e;
        if (!extra.empty() && a != "ok " + std::to_string(extra.size()))
            return quoted + " answered " + a + " before " + std::to_string(extra.size()) + " lines";
    }
    return std::nullopt;
}

}  // namespace fuzz
