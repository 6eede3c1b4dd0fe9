/// From the league's record of a player to the ratings that a game is played with.

#include "engine/Math/Integer.h"
#include "engine/Utility/random/Random.h"
#include "league/Records/PlayerRecordData.h"
#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "modules/KDSim/records/roster/RosterEntry.h"
#include "modules/KDSim/records/roster/RosterSource.h"
#include "modules/KDSim/state/PlayBalance.h"

#include <algorithm>

namespace ballpark {
namespace {

using league::PlayerRecordData;

Hand handOf(league::Hand hand)
{
    return hand == league::Hand::Left ? Hand::Left : hand == league::Hand::Switch ? Hand::Switch : Hand::Right;
}

int skinToneOf(league::Skin skin)
{
    return skin == league::Skin::Dark ? 2 : skin == league::Skin::Medium ? 1 : 0;
}

// Copies what does not depend on the day's ratings. The workload stored here is what readPlayer
// later scales the skills by, so this has to run first.
void takePerson(RosterPlayer& player, const PlayerRecordData& record, const RosterSource& source)
{
    player.id = record.id;
    player.side = source.side;
    player.firstName = record.firstName;
    player.lastName = record.lastName;
    player.bats = handOf(record.bats);
    // No one throws as a switch player in the game: whatever is not Left counts as Right.
    player.throws = record.throws == league::Hand::Left ? Hand::Left : Hand::Right;
    player.skinTone = skinToneOf(record.skin);
    // The cast needs the league's position index and Position to number the positions alike.
    player.primaryPosition = static_cast<Position>(league::indexOf(record.primaryPosition));
    player.isSidearm = record.sidearm;
    player.workload = record.workload;
    // In an exhibition everyone starts with full freshness, whatever he has pitched lately in the
    // league.
    player.pitchAllowance = source.isExhibition ? record.fullFreshness() : record.freshness;
    player.experience = record.experience;
    player.careerGames = record.gamesPlayed;
    std::ranges::copy(record.gamesAt, player.gamesAt.begin());
    // Comes last, when the primary position and the games at each position are in place.
    player.updateQualifiedPositions();
}

/// Fills the five skills from `first` on.
void takeSplits(PlayerSkills& skills, Skill first, const league::Situations& splits, int month)
{
    constexpr int April = 4;
    // March gives -1 and is raised to the first month. A month past the last one on record uses
    // that last one.
    const int monthOfSeason = ClampInt(month - April, 0, league::Situations::MonthCount - 1);
    const int values[] = {splits.vsLeft, splits.atHome, splits.scoringPosition, splits.closeAndLate,
                          splits.months[monthOfSeason]};
    // Writes through the address of the first skill, so the five must lie side by side in the
    // order of `values`. The batting and the pitching splits both rely on this.
    std::ranges::copy(values, &skills.at(first));
}

PlayerSkills skillsOf(const PlayerRecordData& record, int month)
{
    const league::Ratings& ratings = record.current;
    PlayerSkills skills;
    skills.at(Skill::Speed) = ratings.speed;
    skills.at(Skill::ArmStrength) = ratings.arm;
    skills.at(Skill::Contact) = ratings.contact;
    skills.at(Skill::Power) = ratings.power;
    skills.at(Skill::Pull) = record.pull;
    skills.at(Skill::GroundFly) = record.groundFly;
    skills.at(Skill::HoldRunners) = ratings.holdRunners;
    skills.at(Skill::Endurance) = ratings.endurance;
    skills.at(Skill::Control) = ratings.control;
    skills.at(Skill::Movement) = record.movement;
    skills.at(Skill::PitcherGroundFly) = record.pitchingGroundFly;
    // The fielding ratings and the pitches are copied as whole runs from their first skill on, so
    // the skills that follow must be in the same order as the league's arrays.
    std::ranges::copy(ratings.fielding, &skills.at(Skill::Fielding));
    std::ranges::copy(ratings.pitches, &skills.at(Skill::Fastball));
    takeSplits(skills, Skill::VsLeft, record.batting, month);
    takeSplits(skills, Skill::PitcherVsLeft, record.pitching, month);
    return skills;
}

/// Each day past the tenth without a rest, or without a game, costs him one percent, down to 80. The weary lose their
/// legs and arm, and the rusty their touch.
void scaleForWorkload(PlayerSkills& skills, int workload)
{
    constexpr int FreeDays = 10;
    constexpr int LeastPercent = 80;
    // The sign of the workload does not matter here: 15 and -15 both give 95 percent. Up to ten
    // days the clamp holds it at 100, and from 30 days on at 80.
    const int percent = ClampInt(100 + FreeDays - AbsInt(workload), LeastPercent, 100);
    // Bat and glove suffer in both cases; the sign decides what else does.
    skills.scaleBatAndGlove(percent);
    if (workload >= 0) {
        skills.scale(Skill::Speed, 1, percent);
        skills.scale(Skill::ArmStrength, 1, percent);
    } else {
        skills.scale(Skill::Control, 1, percent);
        skills.scale(Skill::Fastball, RatedPitchCount, percent);
    }
}

/// Grows mostly with the first.
int combined(int major, int minor)
{
    // Ratings of 60 and 30 give 60 * 120 / 151 = 47, but 30 and 60 give 30 * 150 / 121 = 37. The
    // sums are done in 64 bits so that the products have room. The divisor can be zero only with a
    // negative rating, as with -1 and 1.
    const std::int64_t divisor = std::int64_t{2} * major + minor + 1;
    return divisor == 0 ? 0 : wrap32(std::int64_t{major} * (major + std::int64_t{2} * minor) / divisor);
}

void combineRatings(PlayerSkills& skills)
{
    // The tuned percentage is applied before combining; the offset picks one position out of a run
    // of ratings.
    const auto weighted = [&](Skill skill, Tune percent, int offset = 0) {
        return PercentOf(skills.at(skill, offset), PlayBalance::value(percent));
    };
    using enum Skill;
    // Offense and slugging use the same two ratings with the roles exchanged: contact leads in the
    // first, power in the second.
    skills.at(Offense) = combined(weighted(Contact, Tune::offRatCHPct), weighted(Power, Tune::offRatPHPct));
    skills.at(Slugging) = combined(weighted(Power, Tune::slugRatPHPct), weighted(Contact, Tune::slugRatCHPct));
    for (int position = PosP; position <= PosRF; ++position) {
        // The glove differs from position to position and leads, while the same arm goes into each
        // as the lesser part.
        skills.at(Defense, position) =
            combined(weighted(Fielding, Tune::defRatFAPct, position), weighted(ArmStrength, Tune::defRatASPct));
    }
}

PitchRatings pitchRatingsOf(const PlayerSkills& skills)
{
    PitchRatings ratings{skills.at(Skill::Speed), skills.at(Skill::ArmStrength), skills.at(Skill::Control),
                         skills.at(Skill::Movement)};
    for (int i = 0; i < RatedPitchCount; ++i)
        ratings.pitches[i] = skills.at(Skill::Fastball, i);
    return ratings;
}

PitchRatings withTodaysForm(PitchRatings ratings)
{
    // Each pitch gets its own roll, so one may be sharp on a day when another is flat. The ratings
    // come in by value, which leaves the caller's base untouched.
    for (int& pitch : ratings.pitches) {
        pitch += Random::dice(PlayBalance::value(Tune::pitchRatVariationCount),
                              PlayBalance::value(Tune::pitchRatVariationFaces),
                              PlayBalance::value(Tune::pitchRatVariationBase));
    }
    return ratings;
}

void readLines(StatLines& lines, league::StatSuperFileHandle& file, league::StatPeriod period, int id)
{
    // Zero means that the record was read. Otherwise the line keeps what it held before.
    if (league::BattingTotals bat; file.readRecord(bat, period, id, league::StatType::Batting) == 0) {
        lines.batting = {bat.atBats, bat.hits(),       bat.doubles,     bat.triples, bat.homeRuns,
                         bat.runs,   bat.runsBattedIn, bat.stolenBases, bat.walks,   bat.strikeouts};
    }
    if (league::PitchingTotals arm; file.readRecord(arm, period, id, league::StatType::Pitching) == 0) {
        lines.pitching = {arm.wins,   arm.losses, arm.saves,      arm.gamesStarted, arm.completeGames, arm.outs,
                          arm.hits(), arm.runs,   arm.earnedRuns, arm.walks,        arm.strikeouts,    arm.atBats};
    }
}

} // namespace

void RosterEntry::readPlayer(const PlayerRecordData& record, const RosterSource& source)
{
    takePerson(player, record, source);
    // An injury already in the status is kept, so reading the player again does not replace one
    // from this game. Exhibitions ignore the league's injuries.
    if (!source.isExhibition && record.injury.duration != 0 && status.injuryDuration == 0) {
        status.injuryDuration = record.injury.duration;
        status.injuryType = record.injury.type;
        status.injurySeverity = record.injury.severity;
    }

    skills = skillsOf(record, source.month);
    scaleForWorkload(skills, player.workload);
    // Must follow the scaling, because the combined ratings are built from the skills as they then
    // stand.
    combineRatings(skills);
    // An injury that he brings to the park lowers the manager's opinion of him too.
    if (status.injurySeverity != 0) {
        skills.scaleForInjury(status.injurySeverity);
        // The injury has changed the skills underneath, so the combined ratings are worked out
        // once more.
        combineRatings(skills);
    }

    base = pitchRatingsOf(skills);
    // Taken after workload and injury. Today's pitches are rolled afresh on each reading, while
    // the base stays without the luck of the day.
    today = withTodaysForm(base);
}

void RosterEntry::readStatistics(league::StatSuperFileHandle& file)
{
    // Looks the three lines up by id, so the player must have been read first. The game's own line
    // is not touched.
    readLines(season, file, league::StatPeriod::Season, id());
    readLines(career, file, league::StatPeriod::Career, id());
    readLines(historical, file, league::StatPeriod::Historical, id());
}

} // namespace ballpark
