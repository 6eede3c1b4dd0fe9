/*
 * Sets the rates of two totals beside each other, row by row. Both lists come from the same
 * functions in the same order, so one index means the same rate in each.
 */
#include "simgames/season/SideBySide.h"

#include <cmath>
#include <fmt/format.h>

namespace simgames {
namespace {

/// Whatever a player does, these three make the game that he sees.
bool isKept(std::string_view rate)
{
    // These must match the names in LeagueTotals::rates; a rate renamed there would no longer be
    // compared.
    return rate == "runs" || rate == "walks" || rate == "strikeouts";
}

std::string_view mark(const Rate& rate)
{
    return rate.isRealistic() ? "" : " out";
}

} // namespace

std::string sideBySide(const LeagueTotals& simulated, const LeagueTotals& watched)
{
    std::string text = fmt::format("{:<26}{:>12}{:>12}{:>8}   1970 to 2019\n",
                                   fmt::format("{} games", simulated.games()), "simulated", "watched", "1997");
    const std::vector<Rate> unseen = simulated.rates();
    const std::vector<Rate> seen = watched.rates();
    for (std::size_t i = 0; i < unseen.size(); ++i) {
        const Rate& a = unseen[i];
        const Rate& b = seen[i];
        // The tolerance is a share of the simulated rate: 4.80 runs allow the watched games 4.32
        // to 5.28, while a simulated 0 allows only 0.
        const bool strays =
            isKept(a.name) && std::abs(b.measured - a.measured) > SideBySideTolerance * std::abs(a.measured);
        text += fmt::format("{:<26}{:8.3f}{:<4}{:8.3f}{:<4}{:8.3f}   {:.3f} to {:.3f}{}\n", a.name, a.measured, mark(a),
                            b.measured, mark(b), a.real, a.low, a.high, strays ? "   apart" : "");
    }
    const auto others = watched.otherRates();
    for (std::size_t i = 0; const auto& [name, rate] : simulated.otherRates())
        text += fmt::format("{:<26}{:8.3f}    {:8.3f}\n", name, rate, others[i++].second);
    return text;
}

} // namespace simgames
