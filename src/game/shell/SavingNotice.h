#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Tells a grown-up, once a run, that progress cannot be saved right now (a full disk, a
// progress file another program holds or that cannot be written). The game plays on; the
// store keeps what the child earns and tries again by itself. Kept across scene loads, so
// that one notice serves the whole run.
class SavingNotice final : public engine::Behaviour<SavingNotice> {
public:
    static constexpr const char* kClassName = "SavingNotice";

    // The card, hidden until it is needed.
    engine::Ref<engine::GameObject> card;
    // Whether the card has been shown in this run.
    bool told = false;

    void onCreate() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;

    // Bound to the card's button.
    void Close();
};
