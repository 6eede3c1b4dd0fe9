#pragma once

/// league/ratings.toml: the places on a roster, and how good the man in each of them is.

#include "content/league/Values.h"
#include "league/TRV_Sys/League/generator/PgdBlock.h"

namespace content {

enum class Job { Starter, LongRelief, ShortRelief, Regular, Bench };

struct RosterPlace {
    Job job = Job::Bench;
    std::vector<league::FieldPosition> plays; ///< His own position first.
    double quality = 0;
};

class RatingTable {
public:
    RatingTable(Build& build, const league::PgdBlock& generator);

    /// One team's places, each with the quality of its man: a strong or a weak team, a star and a weak spot.
    std::vector<RosterPlace> drawPlaces() const;

    /// Replaces the main ratings that the generator gave him.
    void rate(league::PlayerRecordData& player, const RosterPlace& place) const;

private:
    Toml source_;
    const league::PgdBlock& generator_;
    std::vector<RosterPlace> places_;
};

} // namespace content
