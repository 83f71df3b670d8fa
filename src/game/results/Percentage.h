#pragma once

#include <string>

// A share of right answers as the progress screens show it: right ÷ asked ×
// 100 in single precision, rounded to the nearest whole number with halves
// to the even neighbour (12.5 gives 12, 87.5 gives 88).
int roundedPercent(float right, float asked);

// The whole number followed by "%".
std::string percentText(int percent);
