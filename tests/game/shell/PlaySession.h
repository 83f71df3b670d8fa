#pragma once

#include "support/GameWorld.h"

namespace testing_support {

// The former name of the one host of the real game in tests.
using PlaySession = GameWorld;

}  // namespace testing_support
