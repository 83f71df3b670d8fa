#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shortest decimal text that reads back as the same float (2.5, 10000, 61.5).
std::string formatFloat(float v);
// Plain decimal text of an integer.
std::string formatInt(long long v);

std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<bool> parseBool(std::string_view text);

}  // namespace engine
