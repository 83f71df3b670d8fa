#include "game/results/Day.h"

#include <string>

#include "engine/Ui.h"

Day::Day(int dayNum_, engine::Color dayColor_, engine::GameObject* obj_)
    : dayNum(dayNum_), obj(obj_) {
    UpdateColor(dayColor_);
    UpdateDay(dayNum_);
}

void Day::UpdateColor(engine::Color newColor) {
    if (engine::GameObject* cell = obj.get())
        if (auto* image = cell->getComponent<engine::Image>()) image->color = newColor;
    dayColor = newColor;
}

void Day::UpdateDay(int newDayNum) {
    dayNum = newDayNum;
    engine::GameObject* cell = obj.get();
    if (!cell) return;
    auto* number = cell->getComponentInChildren<engine::Text>(true);
    if (!number) return;
    number->text = dayColor == engine::Color::white() ? std::to_string(dayNum + 1) : std::string();
}
