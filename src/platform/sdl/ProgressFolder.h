#pragma once

#include <string>

#include "engine/Log.h"

namespace platform {

// The folder that holds the player's progress file, ending in '/', made when missing; empty,
// with a log line, when the device has none. On Linux it is $XDG_DATA_HOME/SumStars/SumStars/
// or $HOME/.local/share/SumStars/SumStars/ (where SDL has always put it); a variable that is
// empty or not an absolute path counts as unset, so progress never lands in a folder of the
// whole system such as /.local/share.
std::string progressFolder(engine::Log& log);

}  // namespace platform
