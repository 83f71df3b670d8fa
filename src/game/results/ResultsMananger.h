#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ui.h"

// The report card: a row for each of the tables 1 to 12 and a final row, each
// a score such as 7 / 10 = 70% or "No Score", read from the report card's
// float keys on the first frame, and a control that sets them all to 0.
class ResultsMananger final : public engine::Behaviour<ResultsMananger> {
public:
    static constexpr const char* kClassName = "ResultsMananger";
    static constexpr const char* kNoScore = "No Score";

    engine::Ref<engine::Text> Answer_One;
    engine::Ref<engine::Text> Answer_Two;
    engine::Ref<engine::Text> Answer_Three;
    engine::Ref<engine::Text> Answer_Four;
    engine::Ref<engine::Text> Answer_Five;
    engine::Ref<engine::Text> Answer_Six;
    engine::Ref<engine::Text> Answer_Seven;
    engine::Ref<engine::Text> Answer_Eight;
    engine::Ref<engine::Text> Answer_Nine;
    engine::Ref<engine::Text> Answer_Ten;
    engine::Ref<engine::Text> Answer_Eleven;
    engine::Ref<engine::Text> Answer_Twelve;
    engine::Ref<engine::Text> FinalAnswer;
    // Entry k: table k's rounded percentage; entry 0 is not used.
    std::array<float, 13> results{};

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;

    void resetScore();

private:
    // The label of row k: tables 1 to 12, then the final row as 13.
    engine::Text* row(int k) const;
};
