#pragma once

#include "engine/Component.h"
#include "engine/Ui.h"

// A fixture for scripts/dead-operations: a control is bound to `light`, and
// nothing binds, calls or names `flicker`.
class Lamp final : public engine::Behaviour<Lamp> {
public:
    static constexpr const char* kClassName = "Lamp";
    void light() {}
    void flicker() {}
    void describe(engine::Describer& d) override {
        d.op("light", &Lamp::light);
        d.op("flicker", &Lamp::flicker);
    }
};

inline void addSwitch(engine::Button& control, Lamp& lamp) { control.bind(lamp, &Lamp::light); }
