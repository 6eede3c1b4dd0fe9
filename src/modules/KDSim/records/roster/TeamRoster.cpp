/// Looking players up, the batting order, injuries, and the roster's part of a saved game.

#include "modules/KDSim/records/roster/TeamRoster.h"

#include "engine/Math/Integer.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/format.h>

#include <algorithm>

namespace ballpark {
namespace {

constexpr std::size_t FileNameField = 20;
constexpr int ReservedWord = sizeof(std::int32_t);

} // namespace

TeamRoster theRosters[SideCount];

// The scoreboard is asked on each call, so a reference kept across a change of sides still names
// the old team, which may no longer be batting.
TeamRoster& battingRoster()
{
    return theRosters[theScoreboard.battingTeam()];
}

TeamRoster& fieldingRoster()
{
    return theRosters[theScoreboard.fieldingTeam()];
}

// None and other indexes out of range give the empty entry, so lookups can be chained without a
// test at each step.
const RosterEntry& TeamRoster::entry(int index) const
{
    return index >= 0 && index < Size ? entries_[index] : RosterEntry::empty();
}

int TeamRoster::indexOf(int playerId) const
{
    const auto found = std::ranges::find(ids_, playerId);
    // Unfilled places in ids_ hold 0, so a search for id 0 could find one of them. The test makes
    // 0 mean nobody.
    return playerId == 0 || found == ids_.end() ? None : static_cast<int>(found - ids_.begin());
}

const RosterEntry& TeamRoster::atPosition(Position position) const
{
    return entry(position >= PosP && position <= PosDH ? positions_[position] : None);
}

const RosterEntry& TeamRoster::batter(int placesOn) const
{
    // With the cursor at 7, three places on is (7 + 3) % 9 = slot 1. Before the first batter the
    // cursor is None, and the lower bound of 0 turns that into the leadoff slot.
    return battingOrderEntry(MaxInt((cursor_ + placesOn % LineupSize) % LineupSize, 0));
}

const RosterEntry& TeamRoster::battingOrderEntry(int slot) const
{
    return entry(slot >= 0 && slot < LineupSize ? battingOrder_[slot] : None);
}

const RosterEntry& TeamRoster::bullpen(int slot) const
{
    return entry(slot >= 0 && slot < BullpenSlots ? bullpen_[slot] : None);
}

const RosterEntry& TeamRoster::entryInSlot(RunnerSlot slot) const
{
    // A runner id of 0 passes through each step as None and ends as the empty entry, as does a man
    // who has no batting slot.
    return battingOrderEntry(battingSlotOf(indexOf(theSituation.ids.runners[slot])));
}

Position TeamRoster::fieldPositionOf(int index) const
{
    const auto place = std::ranges::find(positions_, index) - positions_.begin();
    // An unfilled position also holds None, so the search can match nobody; hence the test of
    // index. A man who is not found gets a place past PosRF and so NoPosition.
    return index != None && place <= PosRF ? static_cast<Position>(place) : NoPosition;
}

Position TeamRoster::placeOf(int index) const
{
    // PosDH is tested first, so it wins for a man who holds both that place and one in the field.
    return index != None && index == positions_[PosDH] ? PosDH : fieldPositionOf(index);
}

int TeamRoster::battingSlotOf(int index) const
{
    const auto slot = std::ranges::find(battingOrder_, index) - battingOrder_.begin();
    return index != None && slot < LineupSize ? static_cast<int>(slot) : None;
}

bool TeamRoster::isInBullpenSlot(int index) const
{
    return std::ranges::find(bullpen_, index) != bullpen_.end();
}

PlayerStatus* TeamRoster::pitcherStatus()
{
    return positions_[PosP] == None ? nullptr : &entries_[positions_[PosP]].status;
}

bool TeamRoster::canEnter(int playerId) const
{
    return gameHost().isBattingPractice() || entryById(playerId).status.isEligible();
}

bool TeamRoster::canBeInjured(int playerId) const
{
    const RosterEntry& man = entryById(playerId);
    const Position position = man.status.position;
    // A pitcher can be replaced only from the bullpen, anyone else only from the bench by a man
    // qualified at the position. For PosDH no qualification is asked.
    const auto couldReplaceHim = [&](const RosterEntry& other) {
        return other.status.role == (position == PosP ? GameRole::Bullpen : GameRole::Bench) &&
               (position == PosDH || other.player.qualified[std::min(position, PosRF)]);
    };
    return man.isPresent() && man.status.injuryDuration == 0 && std::ranges::any_of(entries_, couldReplaceHim);
}

bool TeamRoster::pitcherIsUp() const
{
    // Comparing addresses is enough because both lookups return a reference into entries_. The
    // isPresent test keeps two failed lookups from counting as a match.
    return batter().isPresent() && &batter() == &pitcher() && !pitcher().status.isPinchPlayer();
}

int TeamRoster::effectiveness(int playerId) const
{
    return effectivenessOf(indexOf(playerId));
}

int TeamRoster::effectivenessOf(int index) const
{
    // This comes before the test for None, so with fatigue off even an unknown player gets 100.
    if (!gameHost().teamOption(side_, Fatigue))
        return 100;
    if (index == None)
        return 0;

    const RosterEntry& man = entries_[index];
    // With 60 pitches left of a full allowance of 80 this gives 75. The clamp holds the result
    // between 0 and 100.
    const int percent = ClampInt(man.pitchesLeft(), 0, man.fullAllowance()) * 100 / man.fullAllowance();
    const PlayerStatus& status = man.status;
    // Only the man on the mound is marked down for a short warm-up: 75 percent with 10 of 20
    // warm-up pitches done becomes 37, as the division drops the fraction.
    if (index == positions_[PosP] && status.warmupNeeded != 0 && status.warmupDone < status.warmupNeeded)
        return percent * status.warmupDone / status.warmupNeeded;
    return percent;
}

void TeamRoster::nextBatter()
{
    // From None the first call moves to slot 0 without counting a turn. A turn counts only when
    // the cursor passes the last slot.
    if (++cursor_ == LineupSize) {
        cursor_ = 0;
        ++lineupTurns_;
    }
}

void TeamRoster::previousBatter()
{
    // Adding LineupSize first keeps the sum from going negative, so slot 0 steps back to slot 8.
    cursor_ = (cursor_ + LineupSize - 1) % LineupSize;
}

void TeamRoster::addPitchingStat(int playerId, int PitchingLine::*counter)
{
    if (const int index = indexOf(playerId); index != None)
        ++(entries_[index].game.pitching.*counter);
}

void TeamRoster::addBattingStat(int playerId, int BattingLine::*counter)
{
    if (const int index = indexOf(playerId); index != None)
        ++(entries_[index].game.batting.*counter);
}

// The change is added to each total, so a call with the opposite sign undoes an earlier one. A man
// counts once at each position he is qualified for, so the sum of qualifiedAt can exceed the
// number of men.
void TeamRoster::countReserve(const RosterEntry& entry, int change)
{
    reserves_.byPrimaryPosition[entry.player.primaryPosition] += change;
    for (int position = PosP; position <= PosRF; ++position)
        reserves_.qualifiedAt[position] += entry.player.qualified[position] ? change : 0;

    (entry.player.isPitcher() ? reserves_.bullpenCount : reserves_.benchCount) += change;
    // Starters count in bullpenCount but add no pitches here. The sum uses the full allowance, not
    // what the man has left.
    if (entry.player.isPitcher() && entry.status.staffRole != StaffRole::Starter)
        reserves_.bullpenPitchesLeft += change * entry.player.pitchAllowance;
}

// The man keeps his position and batting slot; only his status and skills change. Finding a
// replacement is left to findInjuryReplacement.
void TeamRoster::injure(int playerId, const Injury& injury)
{
    const int index = indexOf(playerId);
    if (index == None)
        return;

    RosterEntry& man = entries_[index];
    PlayerStatus& status = man.status;
    status.injuryDuration = injury.duration;
    status.injuryType = injury.type;
    status.injurySeverity = ClampInt(injury.severity, 0, 100);
    status.role = GameRole::PlayingInjured;
    status.flags.set(PlayerStatus::InjuredInGame | PlayerStatus::InjuredOnPitch | PlayerStatus::InjuryUnhandled);
    // The skills are scaled by the stored severity, so it must be clamped first.
    man.skills.scaleForInjury(status.injurySeverity);

    gameHost().post(UpdateCategory::Injuries,
                    fmt::format("{0}{1} injury report:\r\n  {2}({3}) suffered a {4}% injury.\r\n{0}",
                                "* * * I N J U R Y * * *\r\n", gameHost().teamName(side_), man.lastName(),
                                status.positionName(), status.injurySeverity));
}

// The order of these calls, with the paddings and field widths, is the layout of the saved roster.
// Moving, adding or resizing an item shifts all that follows it.
void TeamRoster::transfer(Transfer& io)
{
    // Code such as pitcherStatus tests a stored index only against None before using it on
    // entries_, so it relies on this range.
    const auto indexes = [&](std::span<int> list) {
        for (int& index : list)
            io.within(index, None, Size - 1);
    };
    io(entries_, ids_, uniformNumbers_);
    indexes(battingOrder_);
    indexes(positions_);
    io.padding(ReservedWord).within(starter_, None, Size - 1);
    indexes(rotation_);
    indexes(longRelievers_);
    indexes(middleRelievers_);
    indexes(setupRelievers_);
    indexes(closers_);
    indexes(bullpen_);
    io.within(side_, Visitors, HomeTeam).as<std::uint16_t>(noPitchSinceRainDelay_);
    io.within(cursor_, None, LineupSize - 1)(lineupTurns_);
    io(reserves_.benchCount, reserves_.bullpenCount, reserves_.byPrimaryPosition, reserves_.qualifiedAt,
       reserves_.bullpenPitchesLeft);
    io.padding(ReservedWord).text(playerFileName_, FileNameField).text(statisticsFileName_, FileNameField);
}

bool TeamRoster::save(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool TeamRoster::load(MemBuf& buffer)
{
    return buffer.get(*this);
}

} // namespace ballpark
