/*
 * Fills every team with invented players, then sets up its pitching staff and lineups.
 * buildRosters draws a list of places for a team, and one Scout, shared by all the teams, signs a
 * man for each place, which keeps names and numbers unique throughout. Each player is written to
 * the player file as he is signed, and the team then loads its players back from it. Staff and
 * lineups are worked out from those loaded players, so neither can be made sooner. Place i in the
 * list and slot i on the roster belong to the same man.
 */
#include "content/league/Rosters.h"

#include "content/league/RatingTable.h"
#include "league/Records/Paths.h"
#include "league/Records/PlayerFile.h"
#include "league/TRV_Sys/League/generator/PlayerGenerator.h"
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

#include <numeric>

namespace content {
namespace {

using namespace league;
using engine::DayNumber;

constexpr int UsualDebutAge = 23;
constexpr int PeakAge = 28;
constexpr int HighestUniform = 59;
constexpr std::size_t RelieverCount = 6;

/// Finds players, each with a name that nobody else in the association has.
class Scout {
public:
    Scout(const RatingTable& ratings, DayNumber today) : ratings_(ratings), today_(today)
    {
        require(generator_.load(), "a PGenD.dat that the generator can load");
    }

    /// Teammates do not share a last name either, since that is all that the announcer gives.
    void startTeam() { lastNamesOnTeam_.clear(); }

    PlayerRecordData sign(const RosterPlace& place, PlayerKind kind)
    {
        // The number is taken once, ahead of the loop, so that candidates who are turned down use
        // none up.
        PlayerRecordData player{.id = nextId_++};
        int tries = 0;
        do {
            // The thousandth pass fails, so at most 999 candidates are looked at for one place.
            require(++tries < 1000, "enough names for all players");
            generator_.generate(player, place.plays.front(), kind, today_);
        } while (!suits(player, place));
        lastNamesOnTeam_.insert(player.lastName);
        names_.emplace(player.firstName, player.lastName);

        // The order counts: setPotential builds on the ratings that rate() leaves in the record.
        ratings_.rate(player, place);
        const int age = engine::YearsBetween(player.birthDate, today_);
        setPotential(player, age);
        setCareer(player, place,
                  kind == PlayerKind::Veteran ? std::max(age - UsualDebutAge + RandomRange(-1, 1), 1) : 0);
        player.freshness = static_cast<std::uint8_t>(player.fullFreshness());
        return player;
    }

private:
    bool suits(const PlayerRecordData& player, const RosterPlace& place) const
    {
        // Regular and Bench stand after the pitchers' jobs in Job, and the comparison depends on
        // that order.
        const bool sidearmOutOfPlace = player.sidearm && place.job >= Job::Regular;
        return !sidearmOutOfPlace && !lastNamesOnTeam_.contains(player.lastName) &&
               !names_.contains({player.firstName, player.lastName});
    }

    static void setPotential(PlayerRecordData& player, int age)
    {
        // At 24 he has 2 * 4 = 8 left to grow, so each rating gains something from 4 to 11. From
        // 28 on the range is 0 to 3.
        const int growthLeft = 2 * std::max(PeakAge - age, 0);
        for (std::size_t i = 0; i < Ratings::Count; ++i) {
            const int room = RandomRange(growthLeft / 2, growthLeft + 3);
            const int rating = player.current[i];
            // A rating of 0 stays 0, whatever his age.
            player.potential[i] = static_cast<std::uint8_t>(rating == 0 ? 0 : std::min(rating + room, MaxRating));
        }
    }

    /// A rookie is credited with a year in the minors, so that he too is qualified where his place says.
    void setCareer(PlayerRecordData& player, const RosterPlace& place, int years) const
    {
        const int gamesAYear = place.job == Job::Regular ? 130 : place.job == Job::Bench ? 80 : 36;
        // A regular with 5 years gets 650 games. One further position takes a quarter of them,
        // 162, and his own keeps the other 488.
        const int games = gamesAYear * std::max(years, 1);
        player.experience = static_cast<std::uint8_t>(years);
        player.firstDate = DayNumber(today_.year() - years, 4, 1);
        player.gamesPlayed = static_cast<std::uint16_t>(games);
        // Cleared first, because the sum below runs over all positions and his own gets what is
        // left. That remainder stays at zero or above for up to four further positions.
        player.gamesAt = {};
        for (const FieldPosition position : std::span(place.plays).subspan(1))
            player.gamesAt[position] = static_cast<std::uint16_t>(games / 4);
        player.gamesAt[place.plays.front()] =
            static_cast<std::uint16_t>(games - std::accumulate(player.gamesAt.begin(), player.gamesAt.end(), 0));
    }

    // Held by reference, so the table must outlive the scout.
    const RatingTable& ratings_;
    DayNumber today_;
    PlayerGenerator generator_;
    PlayerId nextId_ = FirstPlayerId;
    std::set<std::pair<std::string, std::string>> names_;
    std::set<std::string> lastNamesOnTeam_;
};

/// By custom, the low numbers are not for pitchers.
std::uint8_t freeUniform(const RosterRecord& roster, bool pitcher)
{
    for (;;) {
        // Both ranges hold more numbers than the 40 places that a roster may fill, so a free one
        // turns up in the end.
        const int number = pitcher ? RandomRange(17, HighestUniform) : RandomRange(1, 44);
        if (std::ranges::count(roster.slots, number, &RosterSlot::uniformNumber) == 0)
            return static_cast<std::uint8_t>(number);
    }
}

RosterRecord signPlayers(Scout& scout, const std::vector<RosterPlace>& places, PlayerFile& file)
{
    // The first 25 places become the active veterans and the rest are draftees in the minors, so
    // the order of the list matters.
    require(places.size() >= RosterRecord::ActiveEnd && places.size() <= RosterRecord::ReserveEnd, "25 to 40 places");
    scout.startTeam();
    RosterRecord roster;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool active = i < RosterRecord::ActiveEnd;
        const PlayerRecordData player = scout.sign(places[i], active ? PlayerKind::Veteran : PlayerKind::Draftee);
        require(file.writeRecord(player), "a player file that can be written");
        roster.slots[i] = {player.id, active ? ReserveStatus::Active : ReserveStatus::Minors,
                           freeUniform(roster, places[i].job < Job::Regular)};
    }
    for (std::size_t i = places.size(); i < RosterRecord::ReserveEnd; ++i)
        roster.slots[i].status = ReserveStatus::Empty;
    return roster;
}

/// The active players with that job, the best pitcher first.
std::vector<PlayerId> withJob(const Team& team, const std::vector<RosterPlace>& places, Job job)
{
    std::vector<PlayerId> ids;
    for (std::size_t i = 0; i < RosterRecord::ActiveEnd; ++i)
        if (places[i].job == job)
            ids.push_back(team.roster().record().slots[i].id);
    // The sort is stable, so men of equal value keep the order of their places.
    std::ranges::stable_sort(ids, std::greater{}, [&](PlayerId id) {
        return team.playerById(id)->valueAtPosition(Hand::Right, FieldPosition::Pitcher);
    });
    return ids;
}

PitchingStaff nameStaff(const Team& team, const std::vector<RosterPlace>& places)
{
    const std::vector<PlayerId> starters = withJob(team, places, Job::Starter);
    const std::vector<PlayerId> longMen = withJob(team, places, Job::LongRelief);
    const std::vector<PlayerId> late = withJob(team, places, Job::ShortRelief);
    PitchingStaff staff;
    // Checked before the copies, which do not look at the size of their target. Six relievers less
    // the two long men also leave the four that late[0] to late[3] need.
    require(starters.size() == staff.rotation.size() && longMen.size() == staff.longRelievers.size() &&
                longMen.size() + late.size() == RelieverCount,
            "five starters, two long and four short relievers among the active players");
    std::ranges::copy(starters, staff.rotation.begin());
    std::ranges::copy(longMen, staff.longRelievers.begin());
    // The roles overlap: with A, B, C and D from best to worst, A and B close, B and C set up, and
    // D and C are the middle relievers.
    staff.closers = {late[0], late[1]};
    staff.setupRelievers = {late[1], late[2]};
    staff.middleRelievers = {late[3], late[2]};
    return staff;
}

void requireBackups(const Team& team, const std::vector<PlayerId>& fielders)
{
    for (const FieldPosition position : std::span(AllPositions).subspan(1)) {
        // One man may count at several positions, so two for each position does not mean a
        // separate backup for each.
        const auto canPlay = [&](PlayerId id) { return team.playerById(id)->eligiblePositions()[position]; };
        require(std::ranges::count_if(fielders, canPlay) >= 2, "a qualified backup at every position");
    }
}

SavedLineups makeLineups(const Team& team, bool designatedHitter)
{
    std::vector<PlayerId> fielders;
    for (const RosterSlot& slot : std::span(team.roster().record().slots).first(RosterRecord::ActiveEnd))
        if (!team.playerById(slot.id)->isPitcher())
            fielders.push_back(slot.id);
    requireBackups(team, fielders);

    SavedLineups lineups;
    // The alignments come first, since each batting order is built from the one against the same
    // hand.
    lineups.fieldersVsLeft = BuildAlignment(team, Hand::Left, fielders, designatedHitter);
    lineups.fieldersVsRight = BuildAlignment(team, Hand::Right, fielders, designatedHitter);
    lineups.orderVsLeft = BuildBattingOrder(team, Hand::Left, lineups.fieldersVsLeft, OpenSlot, designatedHitter);
    lineups.orderVsRight = BuildBattingOrder(team, Hand::Right, lineups.fieldersVsRight, OpenSlot, designatedHitter);
    return lineups;
}

} // namespace

std::vector<Team> buildRosters(Build& build, const TeamTable& table, const PgdBlock& generator, DayNumber openingDay)
{
    const RatingTable ratings(build, generator);
    Scout scout(ratings, openingDay);
    PlayerFile file;
    require(file.open(product(build, PlayerFilePath(table.file))), "a player file that can be made");

    std::vector<Team> teams;
    for (const TeamRow& row : table.teams) {
        const std::vector<RosterPlace> places = ratings.drawPlaces();
        TeamRecord record;
        record.number = static_cast<std::uint8_t>(row.number);
        // The reference is good until the next emplace_back, which may move the teams, so it must
        // not be kept beyond this pass.
        Team& team = teams.emplace_back();
        team.loadFromGame(record, signPlayers(scout, places, file));
        require(team.roster().loadPlayers(file), "players that can be read back");
        team.roster().edit().staff = nameStaff(team, places);
    }
    // Last, since a tie is settled by a draw: turning a rating must not change who the later teams' players are.
    for (std::size_t i = 0; i < teams.size(); ++i)
        teams[i].roster().edit().lineups = makeLineups(teams[i], table.leagues[table.teams[i].league].designatedHitter);
    return teams;
}

} // namespace content
