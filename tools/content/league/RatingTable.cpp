/*
 * Draws the ratings of made-up players from the means and deviations in a source file. The
 * constructor reads the places of a roster once; drawPlaces() then gives one team's copy of them
 * its qualities, and rate() fills in a player for one such place. Quality counts in deviations and
 * is the link between the two: through it a good team or a star tends to be better in many ratings
 * at once.
 */
#include "content/league/RatingTable.h"

#include <cmath>

namespace content {
namespace {

using namespace league;

// In the order of the Job values, because a name's index is cast to a Job and back. The pitchers'
// jobs come before Regular, which readPlace() relies on.
const std::vector<std::string_view> JobNames = {"starter", "long", "short", "regular", "bench"};

RosterPlace readPlace(const Toml& row)
{
    RosterPlace place{.job = static_cast<Job>(row["job"].choice(JobNames)), .quality = row["quality"].number()};
    for (const Toml& position : row["plays"].items())
        place.plays.push_back(positionAt(position.choice(PositionNames)));
    row.expect(!place.plays.empty() && place.plays.size() <= 4, "one to four positions");
    // Only the first position is compared with the job; it must be Pitcher for the jobs before
    // Regular and something else for the others.
    row.expect((place.plays.front() == FieldPosition::Pitcher) == (place.job < Job::Regular),
               "a job that fits his position");
    return place;
}

std::uint8_t draw(const Toml& rating, double quality, int shift = 0)
{
    rating.allowOnly({"mean", "deviation", "with-quality", "least", "most"});
    const double shared = rating.numberOr("with-quality", 0);
    rating.expect(shared >= 0 && shared <= 1, "a share of 0 to 1");
    // The two factors' squares add up to 1, so the spread stays the same whatever the share, if
    // quality and draw both have a spread of 1. With a share of 0.6, a quality of 1 and a draw of
    // 0.5 this is 0.6 + 0.8 * 0.5 = 1, and a mean of 50 with a deviation of 10 gives 60.
    const double deviations = shared * quality + std::sqrt(1 - shared * shared) * bellDraw();
    const auto value =
        static_cast<int>(std::lround(rating["mean"].number() + shift + rating["deviation"].number() * deviations));
    const int least = rating.integerOr("least", 1);
    const int most = rating.integerOr("most", MaxRating);
    rating.expect(least >= 0 && least <= most && most <= MaxRating, "limits within 0..99");
    return static_cast<std::uint8_t>(std::clamp(value, least, most));
}

/// The fastball, and then the others by how much promise the generator saw in them.
std::array<Ratings::Pitch, Ratings::PitchCount> repertoireOf(const PlayerRecordData& player)
{
    std::array pitches = {Ratings::Fastball, Ratings::Changeup,  Ratings::Curve,      Ratings::Slider,
                          Ratings::Sinker,   Ratings::Screwball, Ratings::Knuckleball};
    // The fastball is left out of the sorting and stays first. Pitches with equal promise keep the
    // order of the list above.
    std::ranges::stable_sort(std::span(pitches).subspan(1), std::greater{},
                             [&](Ratings::Pitch pitch) { return player.potential.pitches[pitch]; });
    return pitches;
}

} // namespace

RatingTable::RatingTable(Build& build, const PgdBlock& generator)
    : source_(Toml::load(build, "league/ratings.toml")), generator_(generator)
{
    for (const Toml& row : source_["roster"]["places"].items())
        places_.push_back(readPlace(row));
}

std::vector<RosterPlace> RatingTable::drawPlaces() const
{
    const Toml quality = source_["quality"];
    // Drawn once and added to every place, while the players' own part is drawn anew for each.
    const double ofTheTeam = quality["between-teams"].number() * bellDraw();
    std::vector<RosterPlace> places = places_;
    // These point into the copy, which must not grow or shrink while they are in use.
    std::vector<RosterPlace*> regulars;
    for (RosterPlace& place : places) {
        place.quality += ofTheTeam + quality["between-players"].number() * bellDraw();
        if (place.job == Job::Regular)
            regulars.push_back(&place);
    }
    for (const std::string_view standsOut : {"star", "weak-spot"}) {
        require(!regulars.empty(), "regulars on the roster");
        const auto chosen = regulars.begin() + RandomRange(0, static_cast<int>(regulars.size()) - 1);
        (*chosen)->quality += quality[standsOut].number();
        // Taken out so that the star cannot be the weak spot as well; the roster therefore needs
        // at least two regulars.
        regulars.erase(chosen);
    }
    return places;
}

void RatingTable::rate(PlayerRecordData& player, const RosterPlace& place) const
{
    const FieldPosition position = player.primaryPosition;
    const bool pitcher = position == FieldPosition::Pitcher;
    const Toml group = source_[pitcher ? "pitchers" : "fielders"];
    const auto rated = [&](std::string_view name) {
        // A fielder's position may move the mean of a rating, and one that it doesn't name stays
        // where it is.
        const int shift = pitcher ? 0 : source_["positions"][PositionNames[indexOf(position)]].integerOr(name, 0);
        return draw(group[name], place.quality, shift);
    };

    Ratings& his = player.current;
    his = {};
    his.contact = rated("contact");
    his.power = rated("power");
    his.speed = rated("speed");
    his.arm = rated("arm");
    his.holdRunners = rated("hold-runners");
    his.control = rated("control");
    // A pitcher's endurance depends on his job and so has its own table, while the fielders' is in
    // their group.
    his.endurance = pitcher ? draw(source_["endurance"][JobNames[static_cast<std::size_t>(place.job)]], place.quality)
                            : rated("endurance");
    player.pull = rated("pull");
    player.groundFly = rated("ground-fly");
    player.movement = rated("movement");

    // One draw serves all positions, each taking its percentage of it: 70 at a position with 60
    // percent gives 42.
    const int fielding = rated("fielding");
    for (const FieldPosition other : AllPositions)
        his.fielding[other] = static_cast<std::uint8_t>(
            std::min(fielding * generator_.fieldingElsewhere[position][other] / 100, MaxRating));

    // Ordered by the player's potential, which must be filled in before this call.
    const auto repertoire = repertoireOf(player);
    const std::vector<Toml> pitches = group["pitches"].items();
    group["pitches"].expect(pitches.size() <= repertoire.size(), "at most seven pitches");
    // The rows go by rank, not by kind of pitch: four rows rate the fastball and the three most
    // promising others. The remaining pitches stay as the reset above left them.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        his.pitches[repertoire[i]] = draw(pitches[i], place.quality);
}

} // namespace content
