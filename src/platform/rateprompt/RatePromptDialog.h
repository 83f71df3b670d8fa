#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

namespace platform {

class InGameRatePrompt;

// The rate prompt's dialog: first a grown-up check (type the product of two
// numbers on the number keys), then the question with "Rate it", "Not now" and
// "No, thanks". Closing it at any point is "not now".
class RatePromptDialog final : public engine::Behaviour<RatePromptDialog> {
public:
    static constexpr const char* kClassName = "RatePromptDialog";
    static constexpr std::size_t kMaxDigits = 3;

    int first = 14;
    int second = 6;
    std::string entry;
    engine::Ref<engine::GameObject> gatePage;
    engine::Ref<engine::GameObject> askPage;
    engine::Ref<engine::Text> sumText;
    engine::Ref<engine::Text> entryText;

    RatePromptDialog() = default;
    // A copy belongs to no prompt.
    RatePromptDialog(const RatePromptDialog& o)
        : Behaviour<RatePromptDialog>(o), first(o.first), second(o.second) {}
    ~RatePromptDialog() override;

    void attach(InGameRatePrompt& prompt, std::weak_ptr<bool> token);

    void digit(int d);
    void erase();
    void confirm();
    void rate();
    void later();
    void never();

    bool gatePassed() const { return gatePassed_; }
    void describe(engine::Describer& d) override;

private:
    InGameRatePrompt* live();
    void end();
    void showEntry();

    InGameRatePrompt* prompt_ = nullptr;
    std::weak_ptr<bool> token_;
    bool gatePassed_ = false;
    bool ended_ = false;
};

}  // namespace platform
