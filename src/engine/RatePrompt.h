#pragma once

namespace engine {

class World;

// The prompt that asks for a rating of the game. The game asks it to show at a
// good moment (a finished round); the prompt keeps its own conditions, texts
// and state, and writes one log line per request with its decision.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    virtual void requestShow(World& world) = 0;
    // The player asked for it from the game's own menu: the question opens at
    // once, whatever the counts, and is not counted as a request.
    virtual void openNow(World& world);
};

// No prompt in this build: a request is only logged.
class NoRatePrompt final : public RatePrompt {
public:
    void requestShow(World& world) override;
};

}  // namespace engine
