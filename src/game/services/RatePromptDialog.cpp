#include "game/services/RatePromptDialog.h"

#include "engine/World.h"
#include "game/services/InGameRatePrompt.h"

namespace game {

RatePromptDialog::~RatePromptDialog() {
    if (InGameRatePrompt* p = live()) p->dialogGone();
}

void RatePromptDialog::attach(InGameRatePrompt& prompt, std::weak_ptr<bool> token) {
    prompt_ = &prompt;
    token_ = std::move(token);
}

InGameRatePrompt* RatePromptDialog::live() { return token_.expired() ? nullptr : prompt_; }

void RatePromptDialog::rate() {
    if (ended_) return;
    if (InGameRatePrompt* p = live()) p->rated(world());
    end();
}

void RatePromptDialog::later() {
    if (ended_) return;
    if (InGameRatePrompt* p = live()) p->dismissed(world(), "not now");
    end();
}

void RatePromptDialog::never() {
    if (ended_) return;
    if (InGameRatePrompt* p = live()) p->declined(world());
    end();
}

void RatePromptDialog::end() {
    ended_ = true;
    if (InGameRatePrompt* p = live()) p->dialogGone();
    world().destroy(gameObject());
}

void RatePromptDialog::describe(engine::Describer& d) {
    d.op("rate", &RatePromptDialog::rate);
    d.op("later", &RatePromptDialog::later);
    d.op("never", &RatePromptDialog::never);
}

}  // namespace game
