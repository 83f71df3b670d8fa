#include "platform/rateprompt/RatePromptDialog.h"

#include "engine/World.h"
#include "platform/rateprompt/InGameRatePrompt.h"

namespace platform {

RatePromptDialog::~RatePromptDialog() {
    if (InGameRatePrompt* p = live()) p->dialogGone();
}

void RatePromptDialog::attach(InGameRatePrompt& prompt, std::weak_ptr<bool> token) {
    prompt_ = &prompt;
    token_ = std::move(token);
}

InGameRatePrompt* RatePromptDialog::live() { return token_.expired() ? nullptr : prompt_; }

void RatePromptDialog::showEntry() {
    if (engine::Text* t = entryText.get()) t->text = entry.empty() ? "?" : entry;
}

void RatePromptDialog::digit(int d) {
    if (ended_ || gatePassed_ || d < 0 || d > 9 || entry.size() >= kMaxDigits) return;
    entry += static_cast<char>('0' + d);
    showEntry();
}

void RatePromptDialog::erase() {
    if (ended_ || gatePassed_ || entry.empty()) return;
    entry.pop_back();
    showEntry();
}

void RatePromptDialog::confirm() {
    if (ended_ || gatePassed_ || entry.empty()) return;
    if (entry != std::to_string(first * second)) {
        if (InGameRatePrompt* p = live())
            p->dismissed(world(), "the grown-up check was not passed");
        end();
        return;
    }
    gatePassed_ = true;
    if (engine::GameObject* g = gatePage.get()) g->setActive(false);
    if (engine::GameObject* a = askPage.get()) a->setActive(true);
}

void RatePromptDialog::rate() {
    if (ended_ || !gatePassed_) return;
    if (InGameRatePrompt* p = live()) p->rated(world());
    end();
}

void RatePromptDialog::later() {
    if (ended_) return;
    if (InGameRatePrompt* p = live()) p->dismissed(world(), "not now");
    end();
}

void RatePromptDialog::never() {
    if (ended_ || !gatePassed_) return;
    if (InGameRatePrompt* p = live()) p->declined(world());
    end();
}

void RatePromptDialog::end() {
    ended_ = true;
    if (InGameRatePrompt* p = live()) p->dialogGone();
    world().destroy(gameObject());
}

void RatePromptDialog::describe(engine::Describer& d) {
    d.op("digit", &RatePromptDialog::digit);
    d.op("erase", &RatePromptDialog::erase);
    d.op("confirm", &RatePromptDialog::confirm);
    d.op("rate", &RatePromptDialog::rate);
    d.op("later", &RatePromptDialog::later);
    d.op("never", &RatePromptDialog::never);
    d.field("first", first);
    d.field("second", second);
    d.field("entry", entry);
    d.field("gatePassed", gatePassed_);
    d.field("gatePage", gatePage);
    d.field("askPage", askPage);
    d.field("sumText", sumText);
    d.field("entryText", entryText);
}

}  // namespace platform
