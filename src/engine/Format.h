#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shortest decimal text that reads back as the same float (2.5, 10000, 61.5).
std::string formatFloat(float v);
// Plain decimal text of an integer.
std::string formatInt(long long v);
// Decimal text of an integer, at least two digits: 7 gives "07", 123 "123" (clock times,
// page numbers).
std::string formatTwoDigits(long long v);

// Whole text as a number; nullopt when it is not one or does not fit the type.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<std::uint64_t> parseUint64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<bool> parseBool(std::string_view text);

}  // namespace engine
