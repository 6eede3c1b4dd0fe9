/*
 * Keeps the whole board in one State, which is copied for the backup and transferred field by
 * field for saves and tapes. The scoring methods change its numbers and raise flags, but reaching
 * ball four or the third out has no further effect until update runs. Dirty asks for a redraw,
 * while flags such as NewHalf wait until a take method reads and clears them. Outs and fouls are
 * also passed on to the roster of the fielding side.
 */
#include "modules/KDSim/records/Scoreboard.h"

#include "engine/Math/Integer.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

constexpr int SecondsBetweenHalves = 150;
/// The clock runs fast, so that relievers have time to warm up; the box score gives a likelier time of game.
constexpr int TimeOfGamePercent = 85;

std::string_view ordinalSuffix(int number)
{
    constexpr std::string_view Suffixes[] = {"st", "nd", "rd", "th"};
    return Suffixes[ClampInt(number > 20 ? (number - 1) % 10 : number - 1, 0, 3)];
}

/// A count in the one byte that a tape and an earlier save give it, which holds up to 255.
void transferByte(Transfer& io, std::uint16_t& value)
{
    // Saving works on a copy: 300 runs are written as 255 and the board keeps its 300. Only
    // loading assigns the value back.
    auto kept = static_cast<std::uint16_t>(MinInt(value, UINT8_MAX));
    io.as<std::uint8_t>(kept);
    if (io.loading())
        value = kept;
}

} // namespace

Scoreboard theScoreboard;

void TeamLine::transfer(Transfer& io)
{
    io(runs, inningRuns, hits, errors, leftOnBase);
}

void TeamLine::transferNarrow(Transfer& io)
{
    transferByte(io, runs);
    io(inningRuns);
    transferByte(io, hits);
    transferByte(io, errors);
    transferByte(io, leftOnBase);
}

void Scoreboard::State::transfer(Transfer& io)
{
    io(flags, lines, balls, strikes, outs, inning, clock);
}

void Scoreboard::State::transferNarrow(Transfer& io)
{
    io(flags);
    for (TeamLine& line : lines)
        line.transferNarrow(io);
    io(balls, strikes, outs);
    transferByte(io, inning);
    io(clock);
}

void Scoreboard::reset()
{
    state_ = {};
    // A default State has inning 0, so the first inning is set here. The visitors are already its
    // side at bat.
    state_.inning = 1;
    state_.flags.set(TopHalf | NewHalf | Dirty);
}

void Scoreboard::update()
{
    // The rules below are tried on the live state, and this copy undoes them if the game turns out
    // to be over. Take a third out in the bottom of the 9th with the visitors ahead: changeSides
    // moves on to the 10th and sets Final, then the copy brings back the 9th with three outs.
    const State before = state_;
    if (balls() >= BallsForWalk)
        resetCount();
    if (outs() >= OutsPerHalf)
        changeSides();
    // Tested after the sides have changed, so it also ends a game in which the home side leads
    // when the top of the 9th is over: the board has just become the bottom of the 9th.
    if (isWalkOff())
        state_.flags.set(Final);

    if (isFinal()) {
        state_ = before;
        state_.flags.set(Final | Dirty);
    }
}

void Scoreboard::changeSides()
{
    state_.balls = state_.strikes = state_.outs = 0;
    state_.flags.set(NewHalf | Dirty);
    state_.flags.toggle(TopHalf);
    state_.batting = opponentOf(state_.batting);
    addTime(SecondsBetweenHalves);
    // The half has already been toggled, so this means that a bottom half has just ended. After
    // the 9th the inning becomes 10, which is above RegulationInnings, and any lead ends the game;
    // a tie plays on.
    if (isTopHalf()) {
        ++state_.inning;
        if (inning() > RegulationInnings && lead(HomeTeam) != 0)
            state_.flags.set(Final);
    }
}

std::string Scoreboard::inningText() const
{
    if (isFinal())
        return "Final";
    return fmt::format("{} of {}{}", isTopHalf() ? "Top" : "Bottom", inning(), ordinalSuffix(inning()));
}

bool Scoreboard::take(Flag flag)
{
    const bool wasSet = state_.flags.test(flag);
    state_.flags.clear(flag);
    return wasSet;
}

void Scoreboard::addBall()
{
    ++state_.balls;
    state_.flags.set(CountChanged | Dirty);
}

void Scoreboard::addStrike()
{
    ++state_.strikes;
    state_.flags.set(CountChanged | Dirty);
}

void Scoreboard::foulStrike()
{
    // A foul with two strikes leaves the count alone, but the flags are still set and the roster
    // still hears of the pitch.
    if (strikes() < 2)
        ++state_.strikes;
    state_.flags.set(CountChanged | Dirty);
    theRosters[fieldingTeam()].recordPitchResult(PitchResult::Foul);
}

void Scoreboard::addOut()
{
    addRunnerOut();
    resetCount();
}

// Does not end the half at the third out; update does that, so the outs can stand at 3 until then.
void Scoreboard::addRunnerOut()
{
    ++state_.outs;
    state_.flags.set(Dirty);
    theRosters[fieldingTeam()].batterRetired();
}

void Scoreboard::resetCount()
{
    state_.balls = state_.strikes = 0;
    state_.flags.set(CountReset | Dirty);
}

void Scoreboard::addHit()
{
    ++battingLine().hits;
    resetCount();
}

void Scoreboard::addError()
{
    // An error is charged to the side in the field, and the count is left as it is.
    ++state_.lines[fieldingTeam()].errors;
    state_.flags.set(Dirty);
}

void Scoreboard::addRun()
{
    ++battingLine().runs;
    // Inning 1 goes to slot 0, and inning 30 and all later ones to slot 29. The clamp keeps the
    // index inside the array.
    ++battingLine().inningRuns[ClampInt(inning(), 1, TeamLine::InningSlots) - 1];
    state_.flags.set(Dirty);
}

void Scoreboard::addLeftOnBase(int runners)
{
    battingLine().leftOnBase = static_cast<std::uint16_t>(battingLine().leftOnBase + runners);
}

void Scoreboard::addTime(int seconds)
{
    state_.clock = static_cast<std::uint16_t>(state_.clock + seconds);
}

void Scoreboard::setOuts(int outs)
{
    state_.outs = static_cast<std::uint8_t>(outs);
    state_.flags.set(Dirty);
}

void Scoreboard::setScore(int homeRuns, int visitorsRuns)
{
    state_.lines[HomeTeam].runs = static_cast<std::uint16_t>(homeRuns);
    state_.lines[Visitors].runs = static_cast<std::uint16_t>(visitorsRuns);
    state_.flags.set(Dirty);
}

void Scoreboard::saveState(MemBuf& buffer) const
{
    if (!buffer.put(state_))
        AssertionFailed("Scoreboard too big for save.");
}

void Scoreboard::loadState(MemBuf& buffer, bool hasNarrowTotals)
{
    Transfer io(buffer, Transfer::Direction::Load);
    // The flag must match the way the save was written: the narrow form has one byte where the
    // wide one has two, so the wrong choice would shift all that follows.
    hasNarrowTotals ? state_.transferNarrow(io) : state_.transfer(io);
    if (!io.ok())
        AssertionFailed("Scoreboard too big for load.");
    // The save leaves out the side at bat, so it is derived from the half.
    state_.batting = isTopHalf() ? Visitors : HomeTeam;
    state_.flags.set(Dirty);
}

bool Scoreboard::saveTape(MemBuf& buffer) const
{
    Transfer io(buffer, Transfer::Direction::Save);
    // The tape puts the side at bat ahead of the state, and loadTape reads it back in the same
    // order.
    auto batting = static_cast<std::int16_t>(state_.batting);
    io(batting);
    // Transfer takes its fields by reference to load as well as save, so this const method works
    // on a copy.
    State tape = state_;
    tape.transferNarrow(io);
    return io.ok();
}

bool Scoreboard::loadTape(MemBuf& buffer)
{
    Transfer io(buffer, Transfer::Direction::Load);
    std::int16_t batting = 0;
    io(batting);
    state_.transferNarrow(io);
    if (!io.ok()) {
        // The read goes straight into state_, so a failure may leave it half filled. The backup
        // must have been taken beforehand for this to bring back the right board.
        restoreBackup();
        return false;
    }
    state_.batting = batting == Visitors ? Visitors : HomeTeam;
    state_.flags.set(Dirty);
    return true;
}

void Scoreboard::restoreBackup()
{
    state_ = backup_;
    state_.flags.set(Dirty);
}

void Scoreboard::logExitGame() const
{
    league::ExitGameEvent event;
    // A clock of 10000 seconds is logged as 8500.
    event.seconds = static_cast<std::uint16_t>(PercentOf(clock(), TimeOfGamePercent));
    event.outs = static_cast<std::uint16_t>(outsPlayed());
    for (const Side side : BothSides) {
        const TeamLine& team = line(side);
        // Filled by position, so the order must match the members of the event's line score, where
        // the runs by inning come first.
        event.lines[side] = {team.inningRuns, team.runs, team.hits, team.errors, team.leftOnBase};
    }
    theEventLog.add(event);
}

bool Situation::isCloseAndLate(const Scoreboard& scoreboard) const
{
    // The lead is that of the side at bat, so it is negative when that side is behind.
    return isCloseAndLate(scoreboard.inning(), scoreboard.lead(scoreboard.battingTeam()));
}

} // namespace ballpark
