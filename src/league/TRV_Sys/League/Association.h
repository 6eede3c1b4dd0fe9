#pragma once

/// One league database: its leagues and teams, and the way to its players, schedule and statistics.

#include "league/Records/Paths.h"
#include "league/Records/PlayerFile.h"
#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "league/TRV_Sys/League/GameResult.h"
#include "league/TRV_Sys/League/League.h"
#include "league/TRV_Sys/League/ScheduleFile.h"

namespace league {

class Association {
public:
    enum class Mode {
        RecordOnly = 0,
        Teams = 1, ///< Team 1, 2 and so on, as far as they go, without their leagues.
        Whole = 3, ///< Only this keeps the superfile open.
    };

    Association() = default;
    ~Association() { release(); }

    /// The name is cut at its first point. The result is 0, or below 0 with nothing open.
    int open(std::string_view folder, std::string_view name, Mode mode);
    void release();
    /// Writes what has changed, and commits it together with the results and transactions since the last time.
    int save();

    const std::string& baseName() const { return baseName_; }
    std::string superFilePath() const { return SuperFilePath(baseName_, folder_); }
    const engine::RecordScrambler& scrambler() const { return scrambler_; }

    const AssociationRecord& record() const { return record_; }
    /// For changing it in place, which marks it changed.
    AssociationRecord& edit();
    bool changed() const { return changed_; }

    engine::DayNumber currentDate() const { return record_.currentDate; }
    int kind() const { return record_.kind; }
    int phase() const { return record_.seasonStage; }
    bool keepsCareerStatistics() const { return record_.kind != AssociationRecord::SingleSeason; }
    /// Whether all of the current date's games have been played. If so, and if asked to, it moves on a day and saves;
    /// false when that fails.
    bool advanceDate(bool moveOn);

    std::span<League> leagues() { return leagues_; }
    /// All divisions, and all teams, in league and division order.
    std::span<Division* const> summary() const { return divisions_; }
    std::span<Team* const> teamList() const { return teams_; }
    /// Counted from 1 in that order; none outside it.
    Team* teamAt(int index) const;
    /// False, with the team left alone, when there is none at that index.
    bool copyTeamTo(int index, Team& team) const;
    Team* teamNumbered(int number) const;
    /// Puts a changed copy in the place of the team of that number, and returns the number; 0 when there is none.
    int assignTeam(const Team& team, int number);

    /// True when this call opened it. A missing file is not created.
    bool openPlayerFile();
    void closePlayerFile() { playerFile_.close(); }
    PlayerFile& playerFile() { return playerFile_; }
    /// These three leave the player file open or closed, as they found it.
    std::optional<PlayerRecord> loadPlayer(int number);
    bool loadTeamPlayers(Team& team);
    bool saveTeamPlayers(Team& team);

    /// If the file does not open, neither will any of its members.
    StatSuperFileHandle& openStats(std::string_view folder = StatisticsFolder);
    void closeStats() { statistics_.reset(); }

    ScheduleFile& schedule();
    TeamSchedules distributeSchedule() { return schedule().distribute(teams_.size()); }

    /// Into the schedule, the postseason's series and the standings. A game that the schedule has as played counts no
    /// second time. The result is 0 when every write succeeded; the others are made all the same.
    int recordResults(std::span<const GameResult> results);
    /// Returns its kind, or Failure.
    int addTransaction(const TransactionRecord& transaction);

private:
    /// Any close commits the whole superfile, so these stay open from their first use until the release.
    struct ResultTables {
        XsTable standings;
        PoTable postseason;
        TrTable transactions;
    };

    template <class Table>
    Table& opened(Table ResultTables::*member);
    bool recordResult(GameResult result);
    bool recordInSeries(const ScheduleRecord& game);
    bool recordInStandings(const GameResult& result, int side);

    int load(Mode mode);
    bool readScrambler();
    int loadTeams(StructureTables& tables);
    int loadLeagues(StructureTables& tables);
    void closeSuperFile();

    CTree database_;
    std::string folder_;
    std::string baseName_;
    int superFile_ = Failure;
    engine::RecordScrambler scrambler_;
    AssociationRecord record_;
    bool changed_ = false;

    std::vector<League> leagues_;
    std::vector<Team> teamsWithoutLeague_;
    std::vector<Division*> divisions_;
    std::vector<Team*> teams_;

    PlayerFile playerFile_;
    std::optional<StatSuperFileHandle> statistics_;
    std::optional<ScheduleFile> schedule_;
    std::optional<ResultTables> resultTables_;
};

} // namespace league
