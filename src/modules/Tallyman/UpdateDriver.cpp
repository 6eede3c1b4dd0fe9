/*
 * Books the results that the games left behind, as one unit that is finished or undone. Games are
 * read by number and matched with their results; league games go to the daily files, injuries,
 * schedule and rotation, while an exhibition leaves just its daily file. The first league game
 * opens the association and makes the backup. When the schedule shows the day complete, the day is
 * closed; then the association is saved and the backup discarded. An UpdateFailure on the way
 * releases the association and brings the backup back.
 */
#include "modules/Tallyman/UpdateDriver.h"

#include "league/Records/GameRecord.h"
#include "modules/Tallyman/Backup.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/DatedFiles.h"
#include "modules/Tallyman/Gameout.h"
#include "modules/Tallyman/Gameup.h"
#include "modules/Tallyman/Injuries.h"
#include "modules/Tallyman/RemoteExport.h"
#include "modules/Tallyman/UpdateFailure.h"

namespace tallyman {

using namespace league;

namespace {

/// Quick play marks an arcade game by its phase alone.
bool isArcade(const GameInfo& game)
{
    return game.type == GameType::Arcade || game.phase == SeasonPhase::Arcade;
}

std::string dailyFileOf(const GameRecordData& game)
{
    return DailyFilePath(game.teams[HomeSide].association, game.date.day, game.date.gameNumber);
}

class UpdateDriver {
public:
    explicit UpdateDriver(UpdateScreen& screen) : screen_(screen) {}

    void run();
    void undo();

private:
    void openAssociation(const GameRecordData& firstGame);
    void process(const GameRecordData& game, std::optional<ByteView> events);
    void processLeagueGame(const GameRecordData& game, ByteView events);
    bool isBooked(const GameRecordData& game);
    void recordResult(const GameRecordData& game, const DecisionRecord& decisions);
    void advanceRotation(const TeamBlock& block);
    void saveAssociation();

    UpdateScreen& screen_;
    Association association_;
    std::optional<Backup> backup_; ///< From the first league game on.
    engine::DayNumber leagueDate_;
    // Keeps a day that was complete before this run from being closed a second time, which would
    // add its games to the statistics again.
    bool hasNewResults_ = false;
};

void UpdateDriver::run()
{
    // A missing file counts as one without results. The results are views into these bytes, which
    // must outlive them.
    const Bytes output = platform::files::read(GameFileName(GameFile::Out)).value_or(Bytes{});
    const std::vector<ByteView> results = SplitResults(output);
    const auto resultOf = [&](int number) -> std::optional<ByteView> {
        // Half a game's events would be booked as a whole game.
        if (number > std::ssize(results) || !IsWholeResult(results[number - 1]))
            return std::nullopt;
        return results[number - 1];
    };
    GameRecord game;
    // Arcade games are skipped here but keep their number, so game 3 still finds the third result.
    for (int number = 1; game.readGameIn(number); ++number)
        if (!isArcade(game.data()))
            process(game.data(), resultOf(number));

    if (hasNewResults_ && association_.schedule().isDayComplete(association_.currentDate()))
        CloseDay(association_, leagueDate_, screen_);
    screen_.drawBackground();
    if (backup_)
        saveAssociation();
}

void UpdateDriver::undo()
{
    // Released first, so that the association is no longer open when the copies are put back.
    association_.release();
    // If this fails too, the copies stay, and the next update tries again.
    if (backup_)
        std::ignore = backup_->undoUnfinishedUpdate();
}

void UpdateDriver::openAssociation(const GameRecordData& firstGame)
{
    const std::string& given = firstGame.teams[HomeSide].association;
    // "EAST.ASN" gives "EAST"; a name without a dot is taken whole.
    const std::string name = given.substr(0, given.find('.'));
    const auto requireFound = [](bool isFound, std::source_location where = std::source_location::current()) {
        if (!isFound)
            throw UpdateFailure{platform::LauncherStrings::AssociationDataMissing, where};
    };
    requireFound(platform::files::isPlainName(name));

    const Backup backup(name);
    // Copies left by an update that broke off go back first, or the new backup would preserve half
    // an update.
    RequireWritten(backup.undoUnfinishedUpdate());
    // An association that does not open must not be copied over its last good backup.
    requireFound(association_.open(AssociationFolder, name, Association::Mode::RecordOnly) == 0);
    RequireWritten(backup.make());
    // Set once the copies are made, so undo never works from half a backup.
    backup_ = backup;

    requireFound(association_.open(AssociationFolder, name, Association::Mode::Whole) == 0 &&
                 association_.schedule().table().isOpen());
    leagueDate_ = firstGame.date.day;
    screen_.showStatusLine(DateText(association_.currentDate(), engine::DateStyle::Long), association_.record().name);
}

void UpdateDriver::process(const GameRecordData& game, std::optional<ByteView> events)
{
    // Also done for a game without a whole result: the association is then opened and later saved,
    // though nothing is booked for that game.
    if (isLeaguePlay(game.phase) && !backup_)
        openAssociation(game);
    screen_.showProgress({"Building Game Database", game.teams[VisitingSide].name, "at", game.teams[HomeSide].name});
    if (!events)
        return;
    if (!isLeaguePlay(game.phase))
        RequireWritten(platform::files::writeDurably(ExhibitionDailyFile, EncodeDailyFile(ReplayGame(game, *events))));
    else if (!isBooked(game))
        processLeagueGame(game, *events);
}

void UpdateDriver::processLeagueGame(const GameRecordData& game, ByteView events)
{
    GameContext context = ReplayGame(game, events);
    // This must come before the day is closed, since CloseDay adds the game to the superfile and
    // it would then be counted twice.
    EnterSeasonTotals(context, StatisticsPath(game.teams[HomeSide].association));
    RequireWritten(platform::files::writeDurably(dailyFileOf(game), EncodeDailyFile(context)));
    // A game that has no end stays on the schedule, to be played again.
    if (!context.decisions)
        return;
    RecordInjuries(context, association_);
    recordResult(game, *context.decisions);
    hasNewResults_ = true;
}

/// A day may be played in several sittings, and the updater then sees the earlier games again.
bool UpdateDriver::isBooked(const GameRecordData& game)
{
    // The schedule decides where it has the game. For one that is not on it, the earlier daily
    // file must be of the same date and have at least one out.
    if (const auto scheduled = association_.schedule().find(GameOn(leagueDate_, game.date.gameNumber)))
        return IsPlayed(*scheduled);
    const std::optional<DailyFile> earlier = ReadDailyFile(dailyFileOf(game));
    return earlier && earlier->box.info.date == game.date.day && earlier->box.info.outs > 0;
}

void UpdateDriver::recordResult(const GameRecordData& game, const DecisionRecord& decisions)
{
    GameResult result{GameOn(leagueDate_, game.date.gameNumber)};
    result.game.inSeries = game.phase != SeasonPhase::RegularSeason;
    result.game.innings = static_cast<std::uint8_t>(decisions.innings);
    for (const int side : BothSides) {
        const TeamBlock& team = game.teams[side];
        const DecisionRecord::Side& decided = decisions.sides[side];
        (side == HomeSide ? result.game.home : result.game.visitors) = {decided.pitcher, team.number,
                                                                        static_cast<std::uint8_t>(decided.runs)};
        if (decided.saver != NoPlayer)
            result.game.savingPitcher = decided.saver;
        if (const std::optional<PlayerRecord> starter = association_.loadPlayer(team.starter))
            result.starters[side] = starter->throws();
        if (game.phase != SeasonPhase::OtherLeaguePlay)
            advanceRotation(team);
    }
    RequireWritten(association_.recordResults({&result, 1}) == 0);
}

void UpdateDriver::advanceRotation(const TeamBlock& block)
{
    const Team* ours = association_.teamNumbered(block.number);
    if (!ours)
        return;
    // A changed copy is handed back through assignTeam, since the lookup gives the team as const.
    Team team = *ours;
    team.roster().advanceRotation(block.starter);
    association_.assignTeam(team, block.number);
}

void UpdateDriver::saveAssociation()
{
    ExportRemoteGames(association_);
    RequireWritten(association_.save() == 0);
    association_.release();
    // The backup goes last: until then a failure in saving can still be undone.
    RequireWritten(backup_->discard());
}

} // namespace

void RunUpdate(UpdateScreen& screen)
{
    UpdateDriver driver(screen);
    // Undone here, while the driver still holds the association and the backup; the same failure
    // then goes on to the caller.
    try {
        driver.run();
    } catch (const UpdateFailure&) {
        driver.undo();
        throw;
    }
}

} // namespace tallyman
