#pragma once

/// Whether ratings tell: how the best of the default association do beside the worst.

#include "simgames/season/Books.h"

namespace simgames {

struct Contrast {
    double best = 0;
    double worst = 0;
};

class TalentTotals {
public:
    TalentTotals();

    void addGame(std::span<const std::uint8_t> stream);

    /// Of a tenth of the hitters each.
    Contrast averageByContact() const;
    Contrast homeRunsByPower() const;
    /// Of a third of the teams each, ranked by what a manager thinks their players worth.
    Contrast winsByStrength() const;
    std::string report() const;

private:
    /// A hitter's hits or home runs in his at-bats, or a team's wins in its games.
    struct Record {
        int rating = 0;
        int successes = 0;
        int tries = 0;
    };
    using Records = std::map<int, Record>;

    void addBatting(const league::BattingEvent& event);
    static Contrast contrastOf(const Records& records, std::size_t groups);

    Records byContact_;
    Records byPower_;
    Records byStrength_;
    std::map<int, int> teamOfPlayer_;
};

} // namespace simgames
