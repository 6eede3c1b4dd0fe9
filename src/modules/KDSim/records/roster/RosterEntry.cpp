/*
 * Names positions, keeps a player's pitch history and tallies, and bends his ratings for an injury
 * or for play without ratings. The tallies grow in PlayerStatus, while PlayerSkills holds the
 * ratings as they now stand and, after an injury, a copy from before it. RosterEntry::transfer
 * ties the two together: it moves the status first and then, on loading, derives the ratings from
 * the injury found there.
 */
#include "modules/KDSim/records/roster/RosterEntry.h"

#include "engine/Math/Integer.h"
#include "engine/Utility/memory/MemBuf.h"

#include <algorithm>
#include <limits>

namespace ballpark {
namespace {

/// He can play where he has played more than this share, in thousandths, of his games.
constexpr int QualifyingShare = 125;
constexpr int NeutralRating = 50;
/// For the change-up, the screwball and the knuckleball.
constexpr int NeutralTrickPitch = 30;
/// More pitches than any game has, and few enough that sums and products of them stay in range.
constexpr int MostPitches = std::numeric_limits<std::int16_t>::max();

} // namespace

std::string_view positionName(Position position)
{
    constexpr std::string_view Names[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    return position >= PosP && position <= PosPR ? Names[position] : "";
}

void RosterPlayer::updateQualifiedPositions()
{
    // The share is cut to whole games: after 100 career games the limit is 12, so 13 at a place
    // qualify him, and with fewer than 8 a single game is enough.
    for (int position = PosP; position <= PosRF; ++position)
        qualified[position] = position == primaryPosition || gamesAt[position] > careerGames * QualifyingShare / 1000;
}

void PlayerStatus::addPitchResult(PitchResult result)
{
    if (result == PitchResult::Foul && pitchCount > 0 && pitchHistory[historyCount() - 1] == PitchResult::InPlay) {
        --resultCounts[static_cast<int>(PitchResult::InPlay)];
    } else {
        // Tested before the count goes up: the 151st pitch drops the oldest, the count becomes
        // 151, and the new result lands at index 149.
        if (pitchCount >= HistoryLength)
            std::shift_left(pitchHistory.begin(), pitchHistory.end(), 1);
        ++pitchCount;
    }
    pitchHistory[historyCount() - 1] = result;
    ++resultCounts[static_cast<int>(result)];
}

void PlayerStatus::addPitchSeen(int kind, std::optional<int> zone, bool gotAway)
{
    // Counts stop at MostPitches, the upper bound that transfer gives for them.
    const auto raise = [](int& count) { count = std::min(count + 1, MostPitches); };
    raise(thrownOfKind.at(kind));
    if (gotAway)
        raise(missedOfKind.at(kind));
    if (zone)
        raise(thrownToZone.at(kind).at(*zone));
}

void PlayerStatus::transfer(Transfer& io)
{
    io.within(position, PosP, NoPosition).within(role, GameRole::Bench, GameRole::Empty)(flags);
    io.within(warmth, Warmth::Cold, Warmth::Exhausted).within(staffRole, StaffRole::Starter, StaffRole::PositionPlayer);
    io.within(pitchHistory, PitchResult::Ball, PitchResult::None);
    io.within(thrownOfKind, 0, MostPitches).within(missedOfKind, 0, MostPitches);
    for (auto& zones : thrownToZone)
        io.within(zones, 0, MostPitches);
    io(injuryDuration, injuryType, injurySeverity, warmupNeeded, warmupDone, warmupChangedAt, warmupCountedTo,
       pitchingScore, pitchesWithWarmup, pitchesThrown, extraFatigue);
    io.within(pitchCount, 0, MostPitches)(resultCounts, trendHundredths);
}

void PlayerSkills::scale(Skill first, int count, int percent)
{
    for (int i = 0; i < count; ++i)
        at(first, i) = PercentOf(at(first, i), percent);
}

void PlayerSkills::scaleBatAndGlove(int percent)
{
    scale(Skill::Contact, 1, percent);
    scale(Skill::Power, 1, percent);
    scale(Skill::Fielding, FieldPositionCount, percent);
}

void PlayerSkills::scaleForInjury(int severity)
{
    if (severity == 0) {
        values = beforeInjury.value_or(values);
        beforeInjury.reset();
    } else if (!beforeInjury) {
        // The copy is taken before any scaling and marks him as hurt, so a second injury changes
        // nothing until a 0 comes. A severity of 30 leaves 70 percent.
        beforeInjury = values;
        const int percentLeft = 100 - ClampInt(severity, 0, 100);
        scaleBatAndGlove(percentLeft);
        scale(Skill::Speed, 1, percentLeft);
        scale(Skill::ArmStrength, 1, percentLeft);
    }
}

const RosterEntry& RosterEntry::empty()
{
    static const RosterEntry nobody;
    return nobody;
}

// The copy kept during an injury is made neutral too, or a later severity of 0 would bring the
// rated values back.
void RosterEntry::setNeutralRatings()
{
    // `last` is included, hence the + 1. Ratings between the ranges, such as Offense and Slugging,
    // keep their values.
    const auto setRange = [&](Skill first, Skill last, int rating) {
        std::fill(&skills.at(first), &skills.at(last) + 1, rating);
    };
    std::fill_n(&skills.at(Skill::Fielding), FieldPositionCount, NeutralRating);
    setRange(Skill::Speed, Skill::ArmStrength, NeutralRating);
    setRange(Skill::Contact, Skill::GroundFly, NeutralRating);
    setRange(Skill::VsLeft, Skill::Control, NeutralRating);
    setRange(Skill::PitcherGroundFly, Skill::Slider, NeutralRating);
    setRange(Skill::ChangeUp, Skill::Knuckleball, NeutralTrickPitch);
    setRange(Skill::PitcherVsLeft, Skill::PitcherMonth, NeutralRating);
    if (skills.beforeInjury)
        skills.beforeInjury = skills.values;
}

void RosterEntry::transfer(Transfer& io)
{
    io(status).whole(today).whole(base).whole(game);
    if (io.loading())
        skills.scaleForInjury(status.injurySeverity);
}

} // namespace ballpark
