#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// One cell of the progress calendar: the day it shows and its colour.
class Day final {
public:
    // Stores the day and the cell, then colours the cell and shows the day.
    Day(int dayNum, engine::Color dayColor, engine::GameObject* obj);

    // Colours the cell's image and keeps the colour.
    void UpdateColor(engine::Color newColor);
    // Keeps the day; a white cell shows it, counted from 1, any other is blank.
    void UpdateDay(int newDayNum);

    // Day of the month from 0; outside the month below 0 or past its length.
    int dayNum = 0;
    engine::Color dayColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> obj;
};
