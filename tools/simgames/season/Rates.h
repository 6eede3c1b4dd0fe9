#pragma once

/// A league's rates, beside those of the major leagues.

#include "simgames/season/Books.h"

namespace simgames {

struct Rate {
    std::string_view name;
    double measured = 0;
    /// The season of 1997, and the lowest and the highest of the seasons from 1970 to 2019.
    double real = 0;
    double low = 0;
    double high = 0;

    bool isRealistic() const { return measured >= low && measured <= high; }
};

class LeagueTotals {
public:
    void addGame(std::span<const std::uint8_t> stream);

    int games() const { return games_; }
    const Tally& tally() const { return tally_; }
    /// Counts are for one team and one game.
    std::vector<Rate> rates() const;
    /// Of things that have no range to keep to.
    std::vector<std::pair<std::string_view, double>> otherRates() const;
    std::string report() const;

private:
    Tally tally_;
    int games_ = 0;
    int extraInningGames_ = 0;
};

} // namespace simgames
