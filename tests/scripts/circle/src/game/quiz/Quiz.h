#pragma once

#include "game/shell/Menu.h"
