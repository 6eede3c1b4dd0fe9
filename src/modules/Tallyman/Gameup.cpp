/*
 * Closes a league day in stages that feed each other. The daily files are listed once, at
 * construction; those of the day are added to the statistics, and their box scores are kept in
 * memory. Files a week old or older are then taken out of the weekly sets and deleted. Once the
 * statistics are closed, the teams' players are brought to the next day from the kept box scores,
 * so the adding must come before the players.
 */
#include "modules/Tallyman/Gameup.h"

#include "modules/Tallyman/Condition.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/DatedFiles.h"
#include "modules/Tallyman/UpdateFailure.h"

#include <fmt/core.h>

#include <utility>

namespace tallyman {

using namespace league;

namespace {

constexpr std::string_view HighlightsFolder = "HiLights";
constexpr int DaysInWeek = 7;

struct StatSet {
    StatPeriod period;
    bool isByOpponent; ///< A team's totals are kept under the number of the team that it played.
    bool hasTeams;
    bool hasPlayers;
    bool isWeekly;
};

// A team's regular-season record goes into four of these sets and a player's into three, or two
// where no careers are kept. The weekly flag marks the sets from which a game is subtracted after
// seven days.
constexpr StatSet RegularSeasonSets[] = {
    // period                      by opponent, teams, players, weekly
    {StatPeriod::Career, false, false, true, false},
    {StatPeriod::Season, false, true, true, false},
    {StatPeriod::Week, false, true, true, true},
    {StatPeriod::WeekByOpponent, true, true, false, true},
    {StatPeriod::SeasonByOpponent, true, true, false, false},
};

// None is marked weekly, so a postseason game is never subtracted, though two of the sets are
// weekly by period.
constexpr StatSet PostseasonSets[] = {
    {StatPeriod::Week, false, true, true, false},
    {StatPeriod::WeekByOpponent, true, true, true, false},
    {StatPeriod::SeasonByOpponent, true, true, false, false},
};

std::span<const StatSet> setsOf(SeasonPhase phase)
{
    if (phase == SeasonPhase::RegularSeason)
        return RegularSeasonSets;
    // Any other phase has no sets, so its games leave the statistics as they are.
    return phase == SeasonPhase::Postseason ? std::span<const StatSet>(PostseasonSets) : std::span<const StatSet>();
}

/// None when the set does not keep such a record.
std::optional<StatKey> keyIn(const StatSet& set, const DailyRecord& record, const GameStatsRecord& box)
{
    const bool isTeam = record.id < FirstPlayerId;
    if (!(isTeam ? set.hasTeams : set.hasPlayers))
        return std::nullopt;
    if (!isTeam || !set.isByOpponent)
        return StatKey{set.period, record.id};
    // Home team 3 against visitors 7: the home team's record goes under 7, the visitors' under 3.
    // Players keep their own id even in a set by opponent.
    return StatKey{set.period, box.teams[record.isHome ? VisitingSide : HomeSide].teamNumber};
}

class DayCloser {
public:
    DayCloser(Association& association, engine::DayNumber date, UpdateScreen& screen)
        : association_(association), date_(date), screen_(screen),
          dailyFiles_(FindDatedFiles(StatisticsFolder, association.baseName()))
    {
    }

    void close()
    {
        StatSuperFileHandle& statistics = association_.openStats();
        RequireWritten(statistics.openAll());
        beginStep("Updating Association Database");
        deleteOldHighlights();
        addDaysGames(statistics);
        beginStep("Updating Weekly Statistics");
        removeOldGames(statistics);
        RequireWritten(statistics.closeAll());
        association_.closeStats();

        beginStep("Updating Player Database");
        updatePlayers();
    }

private:
    void beginStep(std::string_view title)
    {
        title_ = title;
        screen_.showProgress({.title = title_});
    }

    void report(std::string text)
    {
        screen_.showProgress({.title = title_, .middle = std::move(text), .isShownAtOnce = true});
    }

    void deleteOldHighlights() const
    {
        // With date 30, files of day 29 and before go. Whether the deletion succeeds is not
        // checked, unlike that of old daily files, where a leftover would upset the weekly sums.
        for (const DatedFile& file : FindDatedFiles(HighlightsFolder, association_.baseName()))
            if (file.day <= DayOfSeason::of(date_.daysEarlier(1)))
                platform::files::remove(file.path);
    }

    void addDaysGames(StatSuperFileHandle& statistics)
    {
        int count = 0;
        for (const DatedFile& file : dailyFiles_) {
            if (file.day != DayOfSeason::of(date_))
                continue;
            report(fmt::format("Processing daily game #{}", ++count));
            if (const std::optional<DailyFile> game = ReadDailyFile(file.path)) {
                add(*game, statistics);
                daysGames_.push_back(game->box);
            }
        }
    }

    void add(const DailyFile& game, StatSuperFileHandle& statistics) const
    {
        for (const StatSet& set : setsOf(game.box.info.phase)) {
            if (set.period == StatPeriod::Career && !association_.keepsCareerStatistics())
                continue;
            for (const DailyRecord& record : game.records)
                if (const std::optional<StatKey> key = keyIn(set, record, game.box))
                    RequireWritten(statistics.addRecord(record.bytes, *key, record.table) == 0);
        }
    }

    void removeOldGames(StatSuperFileHandle& statistics)
    {
        // From the postseason on, the weekly sets only grow.
        const bool isWeekRolling = association_.phase() < AssociationRecord::FirstPostseasonStage;
        int count = 0;
        for (const DatedFile& file : dailyFiles_) {
            // With date 30, day 23 and earlier go, and the seven days 24 to 30 stay.
            if (file.day > DayOfSeason::of(date_.daysEarlier(DaysInWeek)))
                continue;
            report(fmt::format("Processing old game #{}", ++count));
            // Unreadable files, and those met from the postseason on, are not subtracted but are
            // deleted all the same.
            if (const std::optional<DailyFile> game = ReadDailyFile(file.path); game && isWeekRolling)
                subtract(*game, statistics);
            // One that stayed would be subtracted again tomorrow.
            RequireWritten(platform::files::remove(file.path));
        }
    }

    static void subtract(const DailyFile& game, StatSuperFileHandle& statistics)
    {
        // The same keyIn as in add finds the records, so that what comes off is what was put on.
        // Career needs no test here, since it is not weekly.
        for (const StatSet& set : setsOf(game.box.info.phase))
            for (const DailyRecord& record : game.records)
                if (const std::optional<StatKey> key = keyIn(set, record, game.box); key && set.isWeekly)
                    RequireWritten(statistics.subtractRecord(record.bytes, *key, record.table) == 0);
    }

    void updatePlayers()
    {
        std::vector<Team*> teams(association_.teamList().begin(), association_.teamList().end());
        std::ranges::sort(teams, {}, &Team::number);
        int count = 0;
        for (Team* team : teams) {
            report(fmt::format("Processing team #{} of {}", ++count, teams.size()));
            if (association_.loadTeamPlayers(*team)) {
                updatePlayersOf(*team);
                RequireWritten(association_.saveTeamPlayers(*team));
            }
            // Released before the next team is loaded, also when this one did not load.
            team->releasePlayers();
        }
    }

    void updatePlayersOf(Team& team) const
    {
        // A slot without a player is passed over. A man who did not play still goes through
        // AfterDay, with an empty list, and that is how he gets his day of rest.
        for (const RosterSlot& slot : team.roster().record().slots)
            if (PlayerRecord* player = team.roster().playerById(slot.id))
                player->assign(AfterDay(player->data(), gamesOf(team, slot.id), association_.record().fatigue));
    }

    // One line for each game of the day in which he played, so two after a doubleheader. A box
    // score without his team, or a line without a role played, adds nothing.
    std::vector<RosterLine> gamesOf(const Team& team, PlayerId id) const
    {
        std::vector<RosterLine> games;
        for (const GameStatsRecord& box : daysGames_) {
            const auto block = std::ranges::find(box.teams, team.number(), &TeamGameBlock::teamNumber);
            const RosterLine* line = block != box.teams.end() ? block->find(id) : nullptr;
            if (line && !line->played.isEmpty())
                games.push_back(*line);
        }
        return games;
    }

    Association& association_;
    engine::DayNumber date_;
    UpdateScreen& screen_;
    std::string title_;
    std::vector<DatedFile> dailyFiles_;
    std::vector<GameStatsRecord> daysGames_;
};

} // namespace

void CloseDay(Association& association, engine::DayNumber date, UpdateScreen& screen)
{
    DayCloser(association, date, screen).close();
}

} // namespace tallyman
