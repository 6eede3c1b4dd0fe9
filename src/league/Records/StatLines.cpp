/*
 * Moves the statistics records to and from their file form, and adds or subtracts them counter by
 * counter. Both uses rest on the counters() overloads, which give a line's fields as a tuple of
 * references, so a change of their order changes the file too. Transfers send the key first and
 * then that tuple; arithmetic walks two such tuples side by side and leaves the key alone.
 */
#include "league/Records/StatLines.h"

#include "engine/Utility/memory/MemBuf.h"

#include <tuple>

namespace league {
namespace {

// Each line's counters in the order of the file, for reading, writing and arithmetic alike.

auto counters(HittingCounts& line)
{
    return std::tie(line.atBats, line.singles, line.doubles, line.triples, line.homeRuns, line.runsBattedIn, line.walks,
                    line.strikeouts);
}

auto counters(TotalCounts& line)
{
    // The cast picks the base's overload, whose eight counters come first; without it the call
    // would name this very function.
    return std::tuple_cat(counters(static_cast<HittingCounts&>(line)),
                          std::tie(line.hitByPitch, line.intentionalWalks, line.sacrificeHits, line.sacrificeFlies,
                                   line.games, line.runs, line.stolenBases, line.caughtStealing));
}

auto counters(BattingTotals& line)
{
    return std::tuple_cat(counters(static_cast<TotalCounts&>(line)), std::tie(line.groundedIntoDoublePlays));
}

auto counters(PitchingSplit& line)
{
    return std::tuple_cat(
        counters(static_cast<HittingCounts&>(line)),
        std::tie(line.games, line.gamesStarted, line.outs, line.wins, line.losses, line.saves, line.earnedRuns));
}

auto counters(PitchingTotals& line)
{
    return std::tuple_cat(counters(static_cast<TotalCounts&>(line)),
                          std::tie(line.gamesStarted, line.gamesFinished, line.outs, line.battersFaced, line.wins,
                                   line.losses, line.saves, line.completeGames, line.shutouts, line.qualityStarts,
                                   line.earnedRuns, line.inheritedRunners, line.inheritedRunnersScored, line.holds,
                                   line.saveOpportunities, line.wildPitches));
}

auto counters(FieldingLine& line)
{
    // outsPlayed has 32 bits and the other six 16, so nine positions and the key take 9 x 16 + 6 =
    // 150 bytes.
    return std::tie(line.outsPlayed, line.games, line.putouts, line.assists, line.errors, line.doublePlays,
                    line.passedBalls);
}

void transferCounters(engine::Transfer& io, auto& line)
{
    std::apply(io, counters(line));
}

/// Calls `change(counter, other)` with each counter of a line and its fellow in another.
template <class Line>
void combine(Line& line, Line other, auto change)
{
    // The other line is a copy because counters() wants one that it may change. The copy also
    // keeps the values steady when a line is combined with itself.
    const auto pairUp = [&](auto&... mine) {
        std::apply([&](auto&... theirs) { (change(mine, theirs), ...); }, counters(other));
    };
    std::apply(pairUp, counters(line));
}

// No counters() takes a whole fielding record, so this more specialised overload goes position by
// position.
void combine(FieldingTotals& line, FieldingTotals other, auto change)
{
    for (const FieldPosition position : AllPositions)
        combine(line.positions[position], other.positions[position], change);
}

} // namespace

void StatKey::transfer(engine::Transfer& io)
{
    io(period, id);
}

void BattingSplit::transfer(engine::Transfer& io)
{
    transferCounters(io(key), *this);
}

void BattingTotals::transfer(engine::Transfer& io)
{
    transferCounters(io(key), *this);
}

void PitchingSplit::transfer(engine::Transfer& io)
{
    transferCounters(io(key), *this);
}

void PitchingTotals::transfer(engine::Transfer& io)
{
    transferCounters(io(key), *this);
}

void FieldingTotals::transfer(engine::Transfer& io)
{
    io(key);
    for (FieldingLine& line : positions)
        transferCounters(io, line);
}

template <class Line>
void addCounters(Line& line, const Line& more)
{
    // Nothing here tests isEmpty(): at-bats of 0xFFFF plus 4 come to 3, so the caller has to keep
    // such lines out.
    combine(line, more, [](auto& counter, auto other) { counter += other; });
}

template <class Line>
void subtractCounters(Line& line, const Line& less)
{
    // Taking 5 from 3 takes min(3, 5) = 3 and leaves 0, where a plain 16-bit subtraction would
    // wrap to 65534.
    combine(line, less, [](auto& counter, auto other) { counter -= std::min(counter, other); });
}

// The header just declares the templates, so a further kind of record needs its own lines here or
// its callers will not link.
template void addCounters(BattingSplit&, const BattingSplit&);
template void addCounters(BattingTotals&, const BattingTotals&);
template void addCounters(PitchingSplit&, const PitchingSplit&);
template void addCounters(PitchingTotals&, const PitchingTotals&);
template void addCounters(FieldingTotals&, const FieldingTotals&);
template void subtractCounters(BattingSplit&, const BattingSplit&);
template void subtractCounters(BattingTotals&, const BattingTotals&);
template void subtractCounters(PitchingSplit&, const PitchingSplit&);
template void subtractCounters(PitchingTotals&, const PitchingTotals&);
template void subtractCounters(FieldingTotals&, const FieldingTotals&);

} // namespace league
