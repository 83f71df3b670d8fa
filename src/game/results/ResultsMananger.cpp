#include "game/results/ResultsMananger.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Format.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/results/Percentage.h"

namespace {

// More questions than a child answers in a lifetime of play, and as far as a
// float counts every whole number exactly.
constexpr float kMostCounted = 16777216.0f;

// Counts a score can be made of: a damaged store may hold a negative count,
// one that is no number, one past any a child can reach, or more right answers
// than questions, and a row then shows no score rather than nonsense.
bool sensible(float right, float asked) {
    auto count = [](float v) { return std::isfinite(v) && v >= 0 && v <= kMostCounted; };
    return count(right) && count(asked) && asked > 0 && right <= asked;
}

std::string scoreText(float right, float asked, float percent) {
    return engine::formatFloat(right) + " / " + engine::formatFloat(asked) + " = " +
           engine::formatFloat(percent) + "%";
}

void show(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

engine::Text* ResultsMananger::row(int k) const {
    const std::array<const engine::Ref<engine::Text>*, 13> rows = {
        &Answer_One,    &Answer_Two,    &Answer_Three, &Answer_Four, &Answer_Five,
        &Answer_Six,    &Answer_Seven,  &Answer_Eight, &Answer_Nine, &Answer_Ten,
        &Answer_Eleven, &Answer_Twelve, &FinalAnswer};
    if (k < 1 || k > 13) return nullptr;
    return rows[static_cast<std::size_t>(k - 1)]->get();
}

void ResultsMananger::onFirstFrame() {
    engine::ProgressStore& store = world().store();
    for (int k = 1; k <= 12; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const float q = store.getFloat(keys::reportTableQuestions(k));
        const float right = q != 0 ? store.getFloat(keys::reportTableCorrect(k)) : 0;
        results[i] =
            q != 0 && sensible(right, q) ? static_cast<float>(roundedPercent(right, q)) : 0;
        show(row(k), results[i] != 0 ? scoreText(right, q, results[i]) : kNoScore);
    }
    const float q = store.getFloat(keys::ReportTotalQuestions);
    const float c = store.getFloat(keys::ReportTotalCorrect);
    show(row(13), q != 0 && sensible(c, q)
                      ? scoreText(c, q, static_cast<float>(roundedPercent(c, q)))
                      : kNoScore);
}

void ResultsMananger::resetScore() {
    // One write of all 26, so that a card is never left half reset.
    std::vector<std::pair<std::string, engine::StoredValue>> zeroes;
    for (int k = 1; k <= 12; ++k) zeroes.emplace_back(keys::reportTableCorrect(k), 0.0f);
    for (int k = 1; k <= 12; ++k) zeroes.emplace_back(keys::reportTableQuestions(k), 0.0f);
    zeroes.emplace_back(std::string(keys::ReportTotalCorrect), 0.0f);
    zeroes.emplace_back(std::string(keys::ReportTotalQuestions), 0.0f);
    world().store().writeAll(zeroes);
    for (int k = 1; k <= 13; ++k) show(row(k), kNoScore);
}

void ResultsMananger::describe(engine::Describer& d) {
    d.op("resetScore", &ResultsMananger::resetScore);
    d.field("Answer_One", Answer_One);
    d.field("Answer_Two", Answer_Two);
    d.field("Answer_Three", Answer_Three);
    d.field("Answer_Four", Answer_Four);
    d.field("Answer_Five", Answer_Five);
    d.field("Answer_Six", Answer_Six);
    d.field("Answer_Seven", Answer_Seven);
    d.field("Answer_Eight", Answer_Eight);
    d.field("Answer_Nine", Answer_Nine);
    d.field("Answer_Ten", Answer_Ten);
    d.field("Answer_Eleven", Answer_Eleven);
    d.field("Answer_Twelve", Answer_Twelve);
    d.field("FinalAnswer", FinalAnswer);
    d.field("results", results);
}
