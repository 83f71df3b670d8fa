#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text of the driver's lines: a command split into words, and one answer line.
namespace platform::driverline {

std::string_view trim(std::string_view s);
// Splits off the first word; the rest keeps its inner spaces.
std::string_view nextWord(std::string_view& s);
// One answer, one line: a value holding a line break (a label, a stored string)
// is sent with spaces in its place.
std::string oneLine(std::string s);
// An error answer may quote the input: control bytes (NUL, escape sequences) and bytes that
// are not UTF-8 are shown as \xNN, so that the answer is one readable line.
std::string escaped(std::string_view s);
std::string ok();
std::string ok(std::string_view v);
std::string err(std::string_view m);
bool isDigits(std::string_view s);
// "field[3]" -> field, 3
bool splitIndex(std::string_view s, std::string_view& name, std::optional<std::size_t>& index);
// A float as the driver answers it: four decimals at most, and never -0.
std::string rounded(float v);

}  // namespace platform::driverline
