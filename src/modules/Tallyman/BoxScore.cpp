/*
 * Moves a box score to or from its record, with one set of transfer functions for both directions.
 * The order of the fields in each call is therefore the layout of the record, and changing it
 * makes files already written unreadable. GameStatsRecord hands the work down to its two teams and
 * the game's information, and each team to its roster lines and stints.
 */
#include "modules/Tallyman/BoxScore.h"

#include "league/Records/Codec.h"

#include <utility>

namespace tallyman {
namespace {

constexpr std::size_t TeamNameSize = 17;
constexpr std::size_t ShortNameSize = 5;

/// A count, then all of a list's places whether they are used or not, which `transferPlaces` moves.
template <class Entry>
void transferList(engine::Transfer& io, std::vector<Entry>& list, std::size_t capacity, auto transferPlaces)
{
    auto count = static_cast<std::uint8_t>(std::min(list.size(), capacity));
    // Three stints with a capacity of 25 go out as the count 3 and 25 places, 22 of them blank.
    // Entries past the capacity are dropped.
    std::vector<Entry> places = list;
    places.resize(capacity);
    io.within(count, 0, static_cast<std::uint8_t>(capacity));
    transferPlaces(places);
    if (io.loading())
        list.assign(places.begin(), places.begin() + count);
}

} // namespace

void RosterLine::transfer(engine::Transfer& io)
{
    io(id, played.bits, started.bits, role, pitches, strikes, pickedOff, holds, saves, wins, losses);
}

void PitcherStint::transfer(engine::Transfer& io)
{
    io(pitcher, outsAtEntry, battersFaced, outs);
}

const RosterLine* TeamGameBlock::find(PlayerId id) const
{
    const auto line = std::ranges::find(roster, id, &RosterLine::id);
    // An unused roster place holds NoPlayer, so a search for that id would find a blank line if
    // isPlayer did not rule it out.
    return league::isPlayer(id) && line != roster.end() ? &*line : nullptr;
}

RosterLine* TeamGameBlock::find(PlayerId id)
{
    return const_cast<RosterLine*>(std::as_const(*this).find(id));
}

void TeamGameBlock::transfer(engine::Transfer& io)
{
    io(teamNumber, totalsId).text(association, league::BaseNameSize);
    io.text(name, TeamNameSize).text(nickname, TeamNameSize).text(shortName, ShortNameSize)(roster);
    // The record has all the ids first and then all the slots, not pairs.
    transferList(io, batters, MaxPlayers, [&](std::vector<Batter>& places) {
        for (Batter& batter : places)
            io(batter.id);
        for (Batter& batter : places)
            io(batter.slot);
    });
    // transferList takes its callable by value, and std::ref makes it use this Transfer and not a
    // copy.
    transferList(io, pitchers, MaxPlayers, std::ref(io));
    transferList(io, noOutStints, MaxNoOutStints, std::ref(io));
    io(runs, inningRuns, leftOnBase, doublePlays, triplePlays);
}

void GameInfoBlock::transfer(engine::Transfer& io)
{
    io(phase).text(stadium, league::BaseNameSize)(seconds);
    league::transferDate(io, date);
    io(outs, weather);
}

void GameStatsRecord::transfer(engine::Transfer& io)
{
    io(teams, info);
}

} // namespace tallyman
