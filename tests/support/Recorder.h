/*
 * Turns the engine's calls on a component into text lines of the form "label.step", appended to a
 * list that the test supplies. Several recorders can share one list, which then shows the order of
 * steps across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace testing_support {

// A component that writes every step it receives into a shared list.
class Recorder final : public engine::Behaviour<Recorder> {
public:
    static constexpr const char* kClassName = "Recorder";

    // Not owned. Null drops the notes; otherwise the list must outlive the recorder, whose
    // destructor still writes to it.
    std::vector<std::string>* out = nullptr;
    std::string label;
    int value = 0;

    ~Recorder() override {
        if (out) out->push_back(label + ".destroyed");
    }
    Recorder() = default;
    // A copy keeps the same list and label, so its lines look like those of the recorder it was
    // copied from.
    Recorder(const Recorder&) = default;

    void onCreate() override { note("create"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onTrigger(engine::GameObject& other) override { note("trigger:" + other.name); }
    void tapped() { note("tapped"); }
    void tappedWith(int v) { note("tapped:" + std::to_string(v)); }
    void describe(engine::Describer& d) override {
        d.op("tapped", &Recorder::tapped);
        d.op("tappedWith", &Recorder::tappedWith);
        d.field("value", value);
        d.field("label", label);
    }
    void note(const std::string& what) {
        if (out) out->push_back(label + "." + what);
    }
};

}  // namespace testing_support
