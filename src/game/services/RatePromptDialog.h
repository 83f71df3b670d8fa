#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ui.h"

namespace game {

class InGameRatePrompt;

// The rate prompt's question, shown once a grown-up has passed the check:
// "Rate it", "Not now" and "No, thanks". Closing it is "not now".
class RatePromptDialog final : public engine::Behaviour<RatePromptDialog> {
public:
    static constexpr const char* kClassName = "RatePromptDialog";

    RatePromptDialog() = default;
    // A copy belongs to no prompt.
    RatePromptDialog(const RatePromptDialog& o) : Behaviour<RatePromptDialog>(o) {}
    ~RatePromptDialog() override;

    void attach(InGameRatePrompt& prompt, std::weak_ptr<bool> token);

    void rate();
    void later();
    void never();

    void describe(engine::Describer& d) override;

private:
    InGameRatePrompt* live();
    void end();

    InGameRatePrompt* prompt_ = nullptr;
    std::weak_ptr<bool> token_;
    bool ended_ = false;
};

}  // namespace game
