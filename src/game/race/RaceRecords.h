#pragma once

#include <string>

namespace engine {
class World;
class Text;
template <class T>
class Ref;
}  // namespace engine

// The race's saved records, read within their ranges so that a damaged store
// still starts a normal race and the panels never show nonsense, and the
// three parts of a race time as the clock and the panels show them.
namespace race {

inline constexpr float kFirstBestTime = 10000;  // no race won yet: 166:40:00
inline constexpr int kFirstSpeedFactor = 2;
inline constexpr int kFastestOpponent = 30;
inline constexpr int kSlowestAfterLoss = 10;

// "bestTime" as seconds above 0 and at most the first value; anything else
// (negative, 0, not a number, text) reads as the first value.
float storedBestTime(engine::World& world);
// "speedFactor" within 2 to 30; a value that is no number reads as 2.
int storedSpeedFactor(engine::World& world);

// The parts of a time t in seconds, each at least two digits, once t is rounded to
// hundredths (halves to even): whole minutes, whole seconds within the minute, and
// hundredths. 4.996 s is 00:05:00, 59.6 s is 00:59:60.
struct TimeText {
    std::string minutes;
    std::string seconds;
    std::string hundredths;
};
TimeText timeText(float t);

// The stored best time and the two counts on a panel's labels.
struct RecordLabels {
    engine::Ref<engine::Text>* bestMin;
    engine::Ref<engine::Text>* bestSec;
    engine::Ref<engine::Text>* bestMiliSec;
    engine::Ref<engine::Text>* winCounterText;
    engine::Ref<engine::Text>* loseCounterText;
};
void showBestTime(engine::World& world, const RecordLabels& labels);
void showCounts(engine::World& world, const RecordLabels& labels);

}  // namespace race
