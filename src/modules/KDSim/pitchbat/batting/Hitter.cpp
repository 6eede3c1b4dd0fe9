/*
 * Builds a batter's side and ratings for one pitcher, then scales contact and power by how the
 * splits of both men favour him.
 */
#include "modules/KDSim/pitchbat/batting/Hitter.h"

#include "engine/Math/Integer.h"

namespace ballpark {
namespace {

// A mean split of 50 changes nothing: 60 turns a contact of 70 into 60 * 70 / 50 = 84, and 90
// would give 126, held to 99.
constexpr int Neutral = 50;
constexpr int HighestRating = 99;

} // namespace

Hitter hitterFacing(const RosterEntry& batter, Hand pitcher)
{
    const Hand opposite = pitcher == Hand::Left ? Hand::Right : Hand::Left;
    return {.side = batter.player.bats == Hand::Switch ? opposite : batter.player.bats,
            .contact = batter.skills.at(Skill::Contact),
            .power = batter.skills.at(Skill::Power),
            .pull = batter.skills.at(Skill::Pull),
            .groundFly = batter.skills.at(Skill::GroundFly),
            .experience = batter.player.experience,
            .trend = batter.status.trend()};
}

Hitter scaledBySplits(Hitter hitter, const PlayerSkills& batter, const RosterEntry& pitcher, Splits splits)
{
    int sum = 0;
    int count = 0;
    // A split that does not help the batter is mirrored about 50, so 60 counts as 40.
    const auto add = [&](int split, bool helpsBatter) {
        sum += helpsBatter ? split : 2 * Neutral - split;
        ++count;
    };
    const auto addBoth = [&](Skill batters, Skill pitchers, bool applies = true) {
        add(batter.at(batters), applies);
        add(pitcher.skills.at(pitchers), !applies);
    };

    add(batter.at(Skill::VsLeft), pitcher.player.throws == Hand::Left);
    add(pitcher.skills.at(Skill::PitcherVsLeft), !hitter.batsLeft());
    addBoth(Skill::AtHome, Skill::PitcherAtHome, splits.batterAtHome);
    addBoth(Skill::Month, Skill::PitcherMonth);
    if (splits.scoringPosition)
        addBoth(Skill::ScoringPosition, Skill::PitcherScoringPosition);
    if (splits.closeAndLate)
        addBoth(Skill::CloseAndLate, Skill::PitcherCloseAndLate);

    // Six splits are added whatever the situation, so count cannot be zero.
    const int mean = sum / count;
    hitter.contact = ClampInt(mean * hitter.contact / Neutral, 0, HighestRating);
    hitter.power = ClampInt(mean * hitter.power / Neutral, 0, HighestRating);
    return hitter;
}

} // namespace ballpark
