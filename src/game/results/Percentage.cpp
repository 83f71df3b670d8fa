#include "game/results/Percentage.h"

#include <cmath>

int roundedPercent(float right, float asked) {
    const float p = right / asked * 100.0f;
    if (!std::isfinite(p)) return 0;
    // By hand rather than by the rounding mode, so that every platform gives
    // the same whole number for a half.
    const float below = std::floor(p);
    const float rest = p - below;
    float whole = below;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(below, 2.0f) != 0)) whole = below + 1;
    return static_cast<int>(whole);
}

std::string percentText(int percent) { return std::to_string(percent) + "%"; }
