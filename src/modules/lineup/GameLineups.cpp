/*
 * Takes the games of "game.in" one by one, settles each and adds it to a temporary file, which
 * replaces "game.in" only after the last game has gone through. One LineupPass serves the whole
 * run, so an association opened for one game stays open for the next. A result other than the game
 * module ends the loop, and the temporary file is then deleted without having been copied.
 */
#include "modules/lineup/GameLineups.h"

#include "modules/lineup/LineupScreen.h"
#include "toolkit/Dugout/Stuff/Shell.h"

namespace lineup {
namespace {

using namespace league;
using platform::LauncherStrings;
using platform::ModuleId;

constexpr int HomeFirst[] = {HomeSide, VisitingSide};

ModuleId fail(std::string_view file, LauncherStrings text)
{
    toolkit::FileErrorBox({}, file, text);
    return ModuleId::LeagueShell;
}

ModuleId failToRead()
{
    platform::messageBox({}, "A game in game.in cannot be read. No lineup has been changed.",
                         std::string(toolkit::ShellCaption()));
    return ModuleId::LeagueShell;
}

class LineupPass {
public:
    /// Reads a game, settles it, and adds it to "game.tmp".
    ModuleId process(int number)
    {
        if (!game_.readGameIn(number))
            return failToRead();
        for (const int side : {VisitingSide, HomeSide}) {
            if (!OpenGameAssociations(side) || !LoadGameTeams(side))
                return fail(SuperFilePath(game_.associationName(side)), LauncherStrings::AssociationDataMissing);
            ReplaceDepartedStarter(game_, side, teams_[side]);
        }

        // A game of another type keeps its lineups, but is still added to the temporary file, or
        // it would be lost in the copy.
        ModuleId next = ModuleId::Game;
        if (game_.gameType() == GameType::Normal)
            next = settleOnScreen();
        else if (game_.gameType() == GameType::Simulated)
            settleByComputer();
        if (next == ModuleId::Game && !game_.appendTo(GameFile::Temporary))
            return fail(GameFileName(GameFile::Temporary), LauncherStrings::DiskFull);
        return next;
    }

private:
    bool OpenGameAssociations(int side)
    {
        // Outside an exhibition both sides play in the visitors' association, so the home side
        // finds the entry that the visitors' turn has just made.
        const std::string& name =
            game_.associationName(game_.seasonPhase() == SeasonPhase::Exhibition ? side : VisitingSide);
        const auto [entry, isNew] = associations_.try_emplace(name);
        // A map does not move its entries when it grows, so this pointer holds while later games
        // add associations.
        matchup_.associations.at(side) = &entry->second;
        if (!isNew)
            return true;
        matchup_.schedules.reset();
        return entry->second.open(AssociationFolder, name, Association::Mode::Whole) == 0;
    }

    bool LoadGameTeams(int side)
    {
        Association& association = *matchup_.associations.at(side);
        // Refilled in place, because the matchup points to these two teams.
        Team& team = teams_.at(side) = {};
        if (game_.teamNumber(side) == 0)
            team.loadFromGame(game_.getTeamRecord(side), game_.getRosterRecord(side));
        else if (const Team* known = association.teamNumbered(game_.teamNumber(side)))
            team.assign(*known);
        else
            return false;
        return association.loadTeamPlayers(team);
    }

    ModuleId settleOnScreen()
    {
        // The dialog starts with the home starter already chosen, and picks only the visitors'
        // starter itself.
        if (game_.isComputerManaged(HomeSide))
            AutoStarter(game_, HomeSide, matchup_);
        return LineupScreen(game_, matchup_, list_).run(teams_[HomeSide]);
    }

    void settleByComputer()
    {
        toolkit::SetBusyCursor();
        toolkit::ShowProgressPanel(true, "Processing game lineups for", teams_[VisitingSide].teamName(), "at",
                                   teams_[HomeSide].teamName());
        // Both starters are settled before either lineup. The last two steps run for both sides,
        // whoever manages them.
        for (const int side : HomeFirst) {
            if (game_.isComputerManaged(side))
                AutoStarter(game_, side, matchup_);
        }
        for (const int side : HomeFirst)
            ApplySavedLineup(game_, side, matchup_);
        for (const int side : HomeFirst)
            AutoLineup(game_, side, matchup_);
    }

    GameRecord game_;
    std::map<std::string, Association> associations_;
    std::array<Team, 2> teams_;
    Matchup matchup_{.teams = {&teams_[VisitingSide], &teams_[HomeSide]}};
    StatListContext list_;
};

} // namespace

ModuleId ProcessGameLineups()
{
    toolkit::SetBusyCursor();
    // Games are appended, so what an earlier run left behind must go first.
    DeleteGameFile(GameFile::Temporary);
    if (!IsWholeGameFile(GameFileName(GameFile::In)))
        return failToRead();

    const auto count = std::ssize(ReadGames(GameFileName(GameFile::In)));
    LineupPass pass;
    ModuleId next = ModuleId::Game;
    for (int number = 1; number <= count && next == ModuleId::Game; ++number)
        next = pass.process(number);
    // With no games nothing was appended and there is nothing to copy. The game module is still
    // the result.
    if (next == ModuleId::Game && count > 0 && !CopyGameFile(GameFile::In, GameFile::Temporary))
        next = fail(GameFileName(GameFile::In), LauncherStrings::DiskFull);
    DeleteGameFile(GameFile::Temporary);
    return next;
}

} // namespace lineup
