#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/ProgressStore.h"
#include "engine/RatePrompt.h"
#include "game/services/GrownUpCheck.h"
#include "game/services/Overlay.h"

namespace game {

struct RatePromptSettings {
    // Where "Rate it" goes; without one the prompt never shows.
    std::string storeUrl;
    int minDaysOfUse = 3;
    int minFinishedQuizzes = 5;
    int daysBetweenShowings = 30;

    // The dialog's art.
    std::string backdrop = "ui/backdrop.svg";
    std::string panel = "ui/panel_wide.svg";
    std::string closeIcon = "ui/close.svg";
    // How the grown-ups' check looks: the game's own, which the app passes in.
    game::GrownUpCheckLook check;
    std::string rateButton = "ui/button_green.svg";
    std::string laterButton = "ui/button_blue.svg";
    std::string neverButton = "ui/button_grey.svg";
    int sortOrder = 900;
};

class RatePromptDialog;

// The rate prompt as a dialog inside the game, for parents: it opens behind
// the grown-ups' check (a product a young child cannot work out), and only after the third day
// of use and the fifth finished quiz, at most once in 30 days, and never again
// once the parent has rated the game or said no. Its state lives in a store of
// its own, apart from the player's progress. It must outlive the worlds it serves.
class InGameRatePrompt final : public engine::RatePrompt {
public:
    InGameRatePrompt(engine::ProgressStore& ownStore, RatePromptSettings settings);
    ~InGameRatePrompt() override;
    InGameRatePrompt(const InGameRatePrompt&) = delete;
    InGameRatePrompt& operator=(const InGameRatePrompt&) = delete;

    // Counts one finished quiz, then shows the dialog if every condition holds.
    void requestShow(engine::World& world) override;
    // Opens the question itself, the grown-up being past the corner's check already.
    void openNow(engine::World& world) override;

    // The keys of the prompt's own store.
    static constexpr std::string_view kFirstDay = "firstDayOfUse";
    static constexpr std::string_view kFinishedQuizzes = "finishedQuizzes";
    static constexpr std::string_view kLastShownDay = "lastShownDay";
    static constexpr std::string_view kTimesShown = "timesShown";
    static constexpr std::string_view kAnswer = "answer";
    enum class Answer { None = 0, Rated = 1, Declined = 2 };

    Answer answer();
    bool showing() const { return dialogOpen_; }
    const RatePromptSettings& settings() const { return settings_; }

    // Days since 1 January 1970 of a local date.
    static std::int32_t dayNumber(const engine::DateTime& date);

private:
    friend class RatePromptDialog;
    // What the dialog reports.
    void rated(engine::World& world);
    void declined(engine::World& world);
    void dismissed(engine::World& world, std::string_view why);
    void dialogGone() { dialogOpen_ = false; }

    void openCheck(engine::World& world);
    void openDialog(engine::World& world);

    engine::ProgressStore& store_;
    RatePromptSettings settings_;
    bool dialogOpen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
