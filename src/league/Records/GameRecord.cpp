/*
 * Holds one game between reading and writing. Reading copies a chosen game of a file into the
 * record; writing appends it under freshly drawn keys and then marks the record as empty by its
 * type, so a second write without a new game is refused. The seed option is shared by all records
 * of the module. The remaining methods look up or swap players in a team's block, or build
 * association records from it.
 */
#include "league/Records/GameRecord.h"

#include "engine/Utility/coding/RecordScrambler.h"
#include "engine/Utility/random/AdditiveRandom.h"
#include "platform/Files.h"

#include <algorithm>

namespace league {
namespace {

std::uint16_t seedOption = 0;

} // namespace

void GameRecord::setSeedOption(std::uint16_t seed)
{
    seedOption = seed;
}

bool GameRecord::read(int number, std::string_view path)
{
    data_.type = GameType::None;
    data_.phase = SeasonPhase::None;

    const std::vector<StoredGame> games = ReadGames(path);
    if (number < 1 || number > std::ssize(games))
        return false;
    const StoredGame& game = games[static_cast<std::size_t>(number - 1)];
    static_cast<GameInfo&>(data_) = game;
    // A game without a date leaves the record's earlier date in place.
    if (game.hasDate)
        data_.date = game.date;
    return game.hasDate || !isLeaguePlay(game.phase);
}

bool GameRecord::write(std::string_view path)
{
    if (data_.type == GameType::None)
        return false;

    std::uint8_t key1 = 0;
    std::uint8_t key2 = 0;
    engine::RecordScrambler::drawKeys(key1, key2);
    // The seed goes into a copy, so that a failed append leaves the record ready for another try.
    GameRecordData seeded = data_;
    seeded.seed = seedOption != 0 ? seedOption : engine::AdditiveRandom::next();
    if (!platform::files::append(path, EncodeGame(seeded, key1, key2)))
        return false;

    data_.seed = seeded.seed;
    data_.type = GameType::None;
    return true;
}

void GameRecord::replacePlayer(int team, PlayerId newId, PlayerId oldId)
{
    std::ranges::replace(block(team).battingOrder, oldId, newId);
    std::ranges::replace(block(team).fielders, oldId, newId);
}

PlayerId GameRecord::playerAtPosition(int team, FieldPosition position) const
{
    // The pitcher comes from the starter field and not from the alignment, so replacePlayer, which
    // changes only order and alignment, does not change him.
    return position == FieldPosition::Pitcher ? getStarter(team) : getFielders(team)[position];
}

GameRecord::Batter GameRecord::batterAt(int team, std::size_t slot) const
{
    const PlayerId id = getBattingOrder(team).at(slot);
    std::size_t index = 0;
    // Bench ends the search and is tested first, so playerAtPosition is not asked for it.
    while (positionAt(index) != FieldPosition::Bench && playerAtPosition(team, positionAt(index)) != id)
        ++index;
    return {id, positionAt(index)};
}

TeamRecord GameRecord::getTeamRecord(int team) const
{
    TeamRecord record;
    static_cast<TeamProfile&>(record) = block(team);
    return record;
}

RosterRecord GameRecord::getRosterRecord(int team) const
{
    const TeamBlock& from = block(team);
    RosterRecord record{.teamNumber = from.number, .lineups = from.lineups, .staff = from.staff};
    for (std::size_t i = 0; i < from.roster.size(); ++i) {
        // Only a reserve slot can be Empty; an active slot stays Active even when it holds
        // NoPlayer.
        const bool emptyReserve = i >= RosterRecord::ActiveEnd && from.roster[i] == NoPlayer;
        record.slots[i] = {from.roster[i], emptyReserve ? ReserveStatus::Empty : ReserveStatus::Active,
                           from.uniformNumbers[i]};
    }
    return record;
}

} // namespace league
