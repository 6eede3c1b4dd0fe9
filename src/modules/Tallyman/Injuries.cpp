/*
 * Books the injuries of a replayed game. Those with a duration and a severity are turned into a
 * length and written to the player file of the man's own association. A length of CareerEnding in
 * the open association goes on to retirement: off the roster, into the transactions, and a new
 * free agent for his primary position.
 */
#include "modules/Tallyman/Injuries.h"

#include "league/Records/FreePlayerList.h"
#include "league/TRV_Sys/League/generator/PlayerGenerator.h"
#include "modules/Tallyman/UpdateFailure.h"
#include "platform/Text.h"

namespace tallyman {

using namespace league;

namespace {

constexpr int LengthOfOneDay = 4;
constexpr int LongestOutsideSeason = 120 * LengthOfOneDay;
constexpr int LongestInSingleSeason = 240 * LengthOfOneDay;

constexpr std::uint8_t RetirementByInjury = 8;

void addFreeAgent(Association& association, PlayerFile& players, FieldPosition position)
{
    FreePlayerList freePlayers;
    if (players.recordCount() > INT16_MAX || !freePlayers.open(FreePlayerListPath(association.baseName())))
        return;

    const std::unique_ptr<PlayerGenerator> generator = PlayerGeneratorFactory(StandardGenerator);
    // The count of records becomes the new man's id: with 500 records in the file he is number
    // 500. His record is written before the free list names him.
    PlayerRecordData newcomer{.id = static_cast<PlayerId>(players.recordCount())};
    if (!generator->load() ||
        !generator->generate(newcomer, position, PlayerKind::FreeAgent, association.currentDate().nextDay()))
        return;
    RequireWritten(players.writeRecord(newcomer));
    freePlayers.append(newcomer.id);
    RequireWritten(freePlayers.close());
}

// Works on a copy of the record, whose byte of experience wraps: 5 years are stored as 251, which
// reads as -5 in a signed byte. A team number that the association does not know skips the roster,
// and the rest is still booked.
void retire(Association& association, PlayerFile& players, PlayerRecordData player, std::uint8_t teamNumber)
{
    if (Team* team = association.teamNumbered(teamNumber))
        team->roster().removePlayer(player.id);

    // The years of a man who has retired are kept below zero.
    player.experience = static_cast<std::uint8_t>(-player.experience);
    RequireWritten(players.writeRecord(player));

    TransactionRecord retirement{.date = association.currentDate().nextDay(), .kind = RetirementByInjury};
    retirement.parties.front() = {.players = {static_cast<std::uint16_t>(player.id)}, .team = teamNumber};
    RequireWritten(association.addTransaction(retirement) != Failure);

    addFreeAgent(association, players, player.primaryPosition);
}

void record(const InjuryEvent& injury, const GameStatsRecord& box, Association& association)
{
    const TeamGameBlock& team = box.teams[injury.team];
    PlayerFile players;
    // The file is chosen by the man's team, which may belong to another association than the open
    // one.
    players.openExisting(PlayerFilePath(team.association));
    std::optional<PlayerRecordData> player = players.read(injury.player);
    // A day's games are all composed before the first is played, so a man may play on after his last injury.
    if (!player || player->injury.duration == CareerEnding)
        return;

    const int length = InjuryLength(injury.duration, box.info.phase, association.keepsCareerStatistics());
    player->injury = {.duration = static_cast<std::int16_t>(length),
                      .type = static_cast<std::uint8_t>(injury.type),
                      .severity = static_cast<std::uint8_t>(std::min<int>(injury.severity, PlayerInjury::Disabling))};
    RequireWritten(players.writeRecord(*player));
    // In another association the same numbers are other men's and other teams'.
    if (length == CareerEnding && platform::equalIgnoringCase(team.association, association.baseName()))
        retire(association, players, *player, team.teamNumber);
}

} // namespace

int InjuryLength(int duration, SeasonPhase phase, bool keepsCareers)
{
    const int longest = phase == SeasonPhase::OtherLeaguePlay ? LongestOutsideSeason
                        : keepsCareers                        ? CareerEnding
                                                              : LongestInSingleSeason;
    // Duration 10 is kept as 41. In other league play 120 gives 481 and is cut to 480, and in a
    // single season the most is 960. Where careers are kept, 2500 and above reach 9999, so
    // retirement can come only there.
    return std::min(duration * LengthOfOneDay + 1, longest);
}

void RecordInjuries(const GameContext& game, Association& association)
{
    if (!association.record().injuries)
        return;
    for (const InjuryEvent& injury : game.injuries)
        if (injury.duration != 0 && injury.severity != 0)
            record(injury, game.box, association);
}

} // namespace tallyman
