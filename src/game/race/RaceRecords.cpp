#include "game/race/RaceRecords.h"

#include <cmath>
#include <variant>
#include "engine/Format.h"

#include "engine/Ui.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"

namespace race {

namespace {

void setText(const engine::Ref<engine::Text>* label, const std::string& text) {
    if (label) engine::setText(*label, text);
}

}  // namespace

float storedBestTime(engine::World& world) {
    const std::optional<engine::StoredValue> stored = world.store().read(keys::BestTime);
    double t = kFirstBestTime;
    if (stored) {
        if (const auto* f = std::get_if<float>(&*stored)) t = *f;
        else if (const auto* i = std::get_if<std::int32_t>(&*stored)) t = *i;
    }
    if (!std::isfinite(t) || t <= 0 || t > kFirstBestTime) t = kFirstBestTime;
    return static_cast<float>(t);
}

int storedSpeedFactor(engine::World& world) {
    const int v = storedCount(world, keys::SpeedFactor);
    return v < kFirstSpeedFactor ? kFirstSpeedFactor
                                 : (v > kFastestOpponent ? kFastestOpponent : v);
}

TimeText timeText(float t) {
    if (!std::isfinite(t) || t < 0) t = 0;
    // Rounded once, then split: cutting the seconds while rounding the hundredths would
    // show 4.996 s as 00:04:00, a second back, at every roll-over. Halves go to the even
    // neighbour, as the game's rounding does everywhere.
    const auto hundredths = static_cast<long long>(std::nearbyint(static_cast<double>(t) * 100.0));
    return {engine::formatTwoDigits(hundredths / 6000),
            engine::formatTwoDigits(hundredths / 100 % 60),
            engine::formatTwoDigits(hundredths % 100)};
}

void showBestTime(engine::World& world, const RecordLabels& labels) {
    const TimeText best = timeText(storedBestTime(world));
    setText(labels.bestMin, best.minutes);
    setText(labels.bestSec, best.seconds);
    setText(labels.bestMiliSec, best.hundredths);
}

void showCounts(engine::World& world, const RecordLabels& labels) {
    setText(labels.winCounterText, std::to_string(storedCount(world, keys::WinCount)));
    setText(labels.loseCounterText, std::to_string(storedCount(world, keys::LoseCount)));
}

}  // namespace race
