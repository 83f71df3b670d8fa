#include "game/corner/CornerFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "game/common/StoreKeys.h"

namespace {

// A count as the day keys hold it: an integer, or a float a damaged store left; never
// below 0.
int countAt(engine::ProgressStore& store, const std::string& key) {
    const std::optional<engine::StoredValue> v = store.read(key);
    if (!v) return 0;
    if (const auto* i = std::get_if<std::int32_t>(&*v)) return std::max(*i, 0);
    if (const auto* f = std::get_if<float>(&*v))
        if (std::isfinite(*f))
            return static_cast<int>(
                std::clamp(*f, 0.0f, static_cast<float>(std::numeric_limits<int>::max() / 2)));
    return 0;
}

}  // namespace

engine::DateTime CornerFigures::daysBefore(const engine::DateTime& today, int back) {
    engine::DateTime noon = today;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    return engine::calendar::addSeconds(noon, -86400LL * back);
}

std::vector<CornerFigures::Day> CornerFigures::lastDays(engine::ProgressStore& store,
                                                        const engine::DateTime& today, int count) {
    const engine::RecordRows rows = store.readRecords(DayRecords::kTable);
    // A year at least, so that a date sharing its day keys with one in view is seen too.
    const int span = std::max(count, kYear);
    std::vector<Day> days(static_cast<std::size_t>(span));
    std::vector<bool> hasRow(days.size(), false);
    std::map<std::string, std::vector<std::size_t>> byStamp;
    for (std::size_t k = 0; k < days.size(); ++k) {
        Day& day = days[k];
        day.date = daysBefore(today, span - 1 - static_cast<int>(k));
        if (auto row = DayRecords::find(rows, day.date)) {
            day.asked = row->all.asked;
            day.right = row->all.right;
            day.split = *row;
            hasRow[k] = true;
        }
        // No day holds more than a day of play.
        day.seconds = std::min(countAt(store, keys::secondsPlayedKey(day.date)), 86400);
        byStamp[keys::dayStamp(day.date)].push_back(k);
    }
    for (const auto& [stamp, dates] : byStamp) {
        long long asked = countAt(store, "D" + stamp);
        long long right = countAt(store, "N" + stamp);
        std::optional<std::size_t> latestWithout;
        for (std::size_t k : dates) {
            if (hasRow[k]) {
                asked -= days[k].asked;
                right -= days[k].right;
            } else {
                latestWithout = k;
            }
        }
        if (!latestWithout) continue;
        Day& day = days[*latestWithout];
        day.asked = static_cast<int>(std::max(asked, 0LL));
        day.right = static_cast<int>(std::clamp(right, 0LL, static_cast<long long>(day.asked)));
    }
    days.erase(days.begin(), days.end() - count);
    return days;
}

CornerFigures CornerFigures::of(engine::ProgressStore& store, const engine::DateTime& today) {
    CornerFigures f;
    const std::vector<Day> last = lastDays(store, today, kDays);
    std::copy(last.begin(), last.end(), f.days.begin());
    for (const Day& d : f.days) f.split += d.split;
    f.mostMissed = mostOftenMissed(store);
    if (f.mostMissed.size() > static_cast<std::size_t>(kMostMissed))
        f.mostMissed.resize(static_cast<std::size_t>(kMostMissed));
    return f;
}

std::vector<MistakeBook::Missed> CornerFigures::mostOftenMissed(engine::ProgressStore& store) {
    std::vector<MistakeBook::Missed> missed = MistakeBook::list(store);
    std::stable_sort(missed.begin(), missed.end(),
                     [](const MistakeBook::Missed& a, const MistakeBook::Missed& b) {
                         return a.timesMissed > b.timesMissed;
                     });
    return missed;
}

std::vector<CornerFigures::Day> CornerFigures::yearOf(engine::ProgressStore& store,
                                                      const engine::DateTime& today) {
    std::vector<Day> year = lastDays(store, today, kYear);
    std::erase_if(year, [](const Day& d) { return !d.any(); });
    return year;
}

int CornerFigures::largestAsked() const {
    int most = 0;
    for (const Day& d : days) most = std::max(most, d.asked);
    return most;
}

int CornerFigures::largestSeconds() const {
    int most = 0;
    for (const Day& d : days) most = std::max(most, d.seconds);
    return most;
}

int CornerFigures::secondsInAll() const {
    long long all = 0;
    for (const Day& d : days) all += d.seconds;
    return static_cast<int>(std::min<long long>(all, std::numeric_limits<int>::max()));
}

int CornerFigures::percent(const DayRecords::Count& c) {
    if (c.asked <= 0) return 0;
    return static_cast<int>(100LL * std::min(c.right, c.asked) / c.asked);
}
