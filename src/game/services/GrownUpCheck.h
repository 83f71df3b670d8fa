#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

namespace game {

// What the grown-ups' check is drawn with; whoever opens it supplies the art.
struct GrownUpCheckLook {
    std::string backdrop;
    std::string panel;
    std::string closeIcon;
    std::string key;
    std::string eraseIcon;
    std::string okButton;
    // Above the game and above the overlays it guards.
    int sortOrder = 1100;
};

enum class GrownUpAnswer { Passed, Failed, Closed };

// The check that keeps links, purchases and prompts for grown-ups away from a
// child: the product of a two-digit and a one-digit number, typed on big number
// keys. A product, not a sum: the game teaches children sums, and a child of
// four to eight does not multiply two-digit numbers. Each check asks a question
// drawn afresh, so no answer can be learnt by heart. It ends at the first
// answer, right or wrong, or at its close control, and then reports once and goes.
class GrownUpCheck final : public engine::Behaviour<GrownUpCheck> {
public:
    static constexpr const char* kClassName = "GrownUpCheck";
    static constexpr std::size_t kMaxDigits = 3;

    // The question; none (0) until openGrownUpCheck draws one, and none passes.
    int first = 0;
    int second = 0;
    std::string entry;
    engine::Ref<engine::Text> sumText;
    engine::Ref<engine::Text> entryText;
    std::function<void(GrownUpAnswer)> onAnswer;
    // Runs if the check goes unanswered, with the scene it belongs to.
    std::function<void()> onDropped;

    GrownUpCheck() = default;
    // A copy answers to no one.
    GrownUpCheck(const GrownUpCheck& o)
        : engine::Behaviour<GrownUpCheck>(o), first(o.first), second(o.second) {}
    ~GrownUpCheck() override;

    void digit(int d);
    void erase();
    void confirm();
    void close();
    bool ended() const { return ended_; }

    void describe(engine::Describer& d) override;

private:
    void end(GrownUpAnswer answer);
    void showEntry();

    bool ended_ = false;
};

// Opens a check over the whole screen, on a canvas of its own, with a question
// drawn from the world's generator: the first factor 11 to 99 (no multiple of
// ten), the second 2 to 9, never the question the world asked last. Back closes
// it like its close control. `onAnswer` runs once, when it ends.
GrownUpCheck& openGrownUpCheck(engine::World& world, const GrownUpCheckLook& look,
                               std::function<void(GrownUpAnswer)> onAnswer);

}  // namespace game
