#pragma once

#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/ProgressStore.h"

// A child's days and mistakes as two CSV files a spreadsheet opens (RFC 4180: every field
// in double quotes, lines ending in CR LF, a header row first). A text field that starts
// with '=', '+', '-', '@', a tab or a carriage return gets a leading apostrophe inside its
// quotes, so that no spreadsheet runs it as a formula; the numbers the game writes stay
// numbers.
class CornerExport final {
public:
    // A text field, quoted and kept from being read as a formula.
    static std::string textField(std::string_view text);
    // A count the game writes itself.
    static std::string numberField(long long n);

    // The header row and one line a day with anything asked or played, the year up to today.
    static std::string daysCsv(std::string_view child, engine::ProgressStore& store,
                               const engine::DateTime& today);
    // The header row and one line a sum in the child's list of missed sums, most often
    // missed first.
    static std::string mistakesCsv(std::string_view child, engine::ProgressStore& store);

    // "sumstars-child2-2024-11-01-days.csv": `what` is "days" or "mistakes".
    static std::string fileName(int slot, const engine::DateTime& today, std::string_view what);
};
