#pragma once

#include "game/quiz/Quiz.h"
