#pragma once

namespace engine {

class World;

// The prompt that asks for a rating of the game. The game only asks it to
// show after a finished quiz; the prompt keeps its own conditions, texts and
// state, and writes one log line per request with its decision.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    virtual void requestShow(World& world) = 0;
    // A grown-up asked for it, past the grown-ups' check in the grown-ups' corner:
    // the question opens at once, whatever the counts, and counts no quiz.
    virtual void openNow(World& world);
};

// No prompt in this build: a request is only logged.
class NoRatePrompt final : public RatePrompt {
public:
    void requestShow(World& world) override;
};

}  // namespace engine
