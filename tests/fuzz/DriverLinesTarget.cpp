/*
 * Turns fuzz input into command lines for the game's driver and reports the first answer that
 * breaks the rules of its line protocol. driverLines splits the raw bytes at newlines and sends
 * the text as it is; driverCalls reads the bytes as choices and builds lines from what the live
 * components describe. Both play in a new game world with a fixed seed, pass their lines through
 * answerFault, and stop when the input, the driver or the frame budget is done. A Fault without a
 * value means that nothing was found.
 */
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzTargets.h"
#include "engine/Describe.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "support/GameWorld.h"

namespace fuzz {

namespace {

// The result is a view into the caller's text, not a copy. A carriage return is cut only at the
// end, where a line ending of two characters leaves one.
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
    // A number that does not parse counts as 0 and so as not slow: the malformed line still goes
    // to the driver, whose answer is then checked.
    if (cmd == "frames") return engine::parseInt(arg).value_or(0) > 300;
    if (cmd == "wait") return engine::parseFloat(arg).value_or(0) > 5;
    if (cmd == "drag") {
        // The frame count is the last word: "drag A.b 10 20 400" gives 400 and is slow. With a
        // single word find_last_of returns npos, and npos + 1 wraps to 0, which takes the whole
        // argument.
        const std::string_view last = arg.substr(arg.find_last_of(" \t") + 1);
        return engine::parseInt(last).value_or(0) > 300;
    }
    return false;
}

bool oneLine(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// The game's time one input may take in all, in frames.
constexpr std::uint64_t kFrameBudget = 3000;

// One line through the driver, and what its answer must be.
Fault answerFault(platform::Driver& driver, std::string_view line) {
    std::vector<std::string> extra;
    const std::optional<std::string> answer = driver.handle(line, extra);
    const std::string_view t = trimmed(line);
    // Blank lines and comments must get no answer, and all other lines must get one.
    const bool quiet = t.empty() || t.front() == '#';
    // The quoted line is cut to 200 characters, which keeps the report short for long inputs.
    const std::string quoted = "\"" + std::string(line.substr(0, 200)) + "\"";
    // True on either mismatch: a quiet line with an answer, or a command without one.
    if (quiet != !answer) return quoted + (quiet ? " got an answer" : " got no answer");
    if (!answer) return std::nullopt;
    const std::string& a = *answer;
    if (!oneLine(a)) return quoted + " was answered on more than one line";
    // The space is part of the test, so "okay" is refused while "ok" and "ok 3" pass.
    if (a != "ok" && !a.starts_with("ok ") && !a.starts_with("error "))
        return quoted + " was answered neither ok nor error: " + a;
    for (const std::string& e : extra)
        if (!e.starts_with("| ") || !oneLine(e)) return quoted + " was followed by the line " + e;
    // An answer with lines after it has to announce their number: three lines need exactly "ok 3".
    // Without such lines the text after "ok" is free.
    if (!extra.empty() && a != "ok " + std::to_string(extra.size()))
        return quoted + " answered " + a + " before " + std::to_string(extra.size()) + " lines";
    return std::nullopt;
}

// A value for a field or an argument: the ends of every range, and text.
std::string anyValue(Bytes& in) {
    static const char* const kValues[] = {"0",
                                          "1",
                                          "-1",
                                          "2",
                                          "3",
                                          "4",
                                          "5",
                                          "12",
                                          "13",
                                          "14",
                                          "15",
                                          "20",
                                          "99",
                                          "1000",
                                          "-1000",
                                          "true",
                                          "false",
                                          "2147483647",
                                          "-2147483648",
                                          "2147483648",
                                          "nan",
                                          "inf",
                                          "-inf",
                                          "1e40",
                                          "0.5",
                                          "-0.5",
                                          "none",
                                          "",
                                          "PuppyFace(Clone)",
                                          "../x",
                                          "aa_Main Menu"};
    // One byte picks the kind of value: 0 to 30 take an entry of the table, 31 to 199 a whole
    // number, and 200 to 255 text from the input.
    const std::uint8_t i = in.byte();
    if (i < std::size(kValues)) return kValues[i];
    // The cast to a signed type makes half of the 32-bit patterns negative numbers.
    if (i < 200) return std::to_string(static_cast<std::int32_t>(in.u32()));
    return in.text(24);
}

// A line made from what the running game describes: an operation of a live
// component called or pressed with any argument, a field of it read or set to
// any value, a few frames, or a store command on a key of the game's own.
std::string describedLine(engine::World& w, Bytes& in) {
    // Collected anew for each line, because the line before may have destroyed or created
    // components and old pointers would dangle.
    std::vector<engine::Component*> live;
    w.forEachObject(
        [&](engine::GameObject& o) {
            for (const auto& c : o.components()) live.push_back(c.get());
        },
        true);
    // 0 presses, 1 and 2 call, 3 sets, 4 reads text, 5 drags, 6 gets and 7 runs frames. For a
    // component without operations, 0 to 2 end up as a get through the default case.
    const int choice = in.byte() % 8;
    if (choice == 7 || live.empty()) return "frames " + std::to_string(in.range(0, 30));
    engine::Component& c =
        *live[static_cast<std::size_t>(in.range(0, static_cast<int>(live.size()) - 1))];
    // The describer is filled by the component itself, so the names below are ones the running
    // game offers.
    engine::Describer d(c);
    c.describe(d);
    const std::string cls = c.className();
    if (choice < 3 && !d.operations().empty()) {
        const engine::Operation& op = d.operations()[static_cast<std::size_t>(
            in.range(0, static_cast<int>(d.operations().size()) - 1))];
        std::string line = (choice == 0 ? "press " : "call ") + cls + "." + op.name;
        // An operation that takes no argument is still given one a quarter of the time, to see
        // that the driver answers that too.
        if (op.arg != engine::ArgKind::None || in.byte() % 4 == 0) line += " " + anyValue(in);
        return line;
    }
    // Without fields there is nothing to pick from, and a range up to -1 would make no valid
    // index. The line asks for a made-up name instead.
    if (d.fields().empty()) return "get " + cls + ".nothing";
    const auto& [name, field] =
        d.fields()[static_cast<std::size_t>(in.range(0, static_cast<int>(d.fields().size()) - 1))];
    std::string ref = cls + "." + name;
    // The index is drawn without regard to the real length, so it may lie past the end.
    if (field.length && in.byte() % 2) ref += "[" + std::to_string(in.range(0, 20)) + "]";
    switch (choice) {
        case 3:
            return "set " + ref + " " + anyValue(in);
        case 4:
            return "text " + ref + (in.byte() % 2 ? "/" + std::to_string(in.range(0, 3)) : "");
        case 5:
            // The distances may reach far off the screen, but the drag lasts at most eight frames:
            // lines built here do not pass through slow.
            return "drag " + ref + " " + std::to_string(in.range(-3000, 3000)) + " " +
                   std::to_string(in.range(-3000, 3000)) + " " + std::to_string(in.range(1, 8));
        default:
            return "get " + ref;
    }
}

}  // namespace

Fault driverLines(const std::uint8_t* data, std::size_t size) {
    testing_support::GameWorld game(testing_support::GameWorld::Options{.seed = 1});
    platform::Driver& driver = game.driver();
    std::string_view all(reinterpret_cast<const char*>(data), size);
    while (!all.empty() && !driver.finished() && game.world().frameCount() < kFrameBudget) {
        const std::size_t end = all.find('\n');
        // Without a newline, end is npos and the view takes all that is left; the next statement
        // then empties the rest, which ends the loop.
        const std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view{} : all.substr(end + 1);
        // A slow line is skipped, not treated as the end, so the lines after it are still played.
        // The budget is checked only between lines: at frame 2999 a "frames 300" still runs in
        // full.
        if (slow(line)) continue;
        if (Fault f = answerFault(driver, line)) return f;
    }
    return std::nullopt;
}

Fault driverCalls(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    testing_support::GameWorld game(testing_support::GameWorld::Options{.seed = 1});
    platform::Driver& driver = game.driver();
    engine::World& w = game.world();
    // The first choice of the input is the scene, drawn from those the world really has.
    game.say("load " + std::to_string(in.range(0, static_cast<int>(w.scenes().size()) - 1)));
    // A load is only a request until the next frame, so the scene has to be stepped in before its
    // components can be described.
    game.say("frames 2");
    while (!in.empty() && !driver.finished() && w.frameCount() < kFrameBudget) {
        // The line is built from the state the previous one left behind, so the same bytes mean
        // different commands in different scenes.
        const std::string line = describedLine(w, in);
        if (Fault f = answerFault(driver, line)) return f;
    }
    return std::nullopt;
}

}  // namespace fuzz
