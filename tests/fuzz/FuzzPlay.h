#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzTargets.h"
#include "engine/ProgressStore.h"
#include "engine/World.h"
#include "support/GameWorld.h"

// What the store and scene targets share: the values a damaged store can
// hold, a child's play read from the input, and the checks of what is shown.
namespace fuzz {

using Stored = std::vector<std::pair<std::string, engine::StoredValue>>;

// A value of any kind: ordinary, at the ends of its range, not a number,
// very long, or bytes that are not UTF-8.
engine::StoredValue storedValue(Bytes& in);
// A stored text such as a damaged store holds: numbers as text, a design's
// name with and without its copy suffix, a path, raw bytes, a long run.
std::string storedText(Bytes& in);

// A key of the sticker book's records: a sticker's name, x or y, a page's
// count or a stacking record, of a page from 0 to 14 mostly and of any page
// sometimes, in both the joined form and the one with a "_".
std::string stickerKey(Bytes& in);

// Every key the game keeps outside the sticker book, the day keys of the
// months around the world's start date among them.
const std::vector<std::string>& gameKeys();

// One step of a child's play read from the input: a tap on a shown control, a
// tap anywhere, a key, a few frames, or a burst of pointer events in one frame.
// A shown control whose bound operation or class holds one of the `preferred`
// words is tapped more often than the others.
void playStep(testing_support::GameWorld& game, Bytes& in,
              std::span<const std::string_view> preferred = {});

// A shown label with a number no count, score, time or price can be: a
// negative one, one past any 32-bit count or in exponent form, a share of
// more than 100%, a NaN or an infinity.
Fault nonsenseLabel(engine::World& world);

}  // namespace fuzz
