#pragma once

/// The screen on which a manager settles a game that a person plays: his card above, his players' statistics below.

#include "modules/lineup/PregameDialog.h"
#include "modules/lineup/Req/StatSetEditor.h"
#include "toolkit/Gui/Menu/MenuBar.h"

namespace lineup {

class LineupScreen {
public:
    LineupScreen(league::GameRecord& game, league::Matchup& matchup, StatListContext& list);

    /// Until Play or Back. The game holds what was accepted.
    platform::ModuleId run(league::Team& home);

private:
    enum Page { BattingOrder, Fielders, Starter, PageCount };

    void enter();
    void draw();
    void drawPregame();
    void edit(int side, EditMode mode);
    void finish(platform::ModuleId next);
    void setView(int view);
    void revert();

    void showTitles();
    void showCard();
    void showOpposingBatters();
    void fillList();
    void sortList();
    std::optional<toolkit::ListItem> listCell(int row, int column) const;
    league::PlayerId playerInRow(int gridRow) const;
    void handle(int event);
    void place(league::PlayerId player, std::size_t field);

    void showMenuBar();
    void setUpLineupMenu(toolkit::MenuBar& bar);
    void setUpViewMenu(toolkit::MenuBar& bar);
    void loadSavedLineup(league::Hand against);
    void accept();

    /// The first three views are the managed team's pages, and the next three the other team's.
    Page page() const { return static_cast<Page>(view_ % PageCount); }
    bool showsManagedTeam() const { return view_ < PageCount; }
    bool isEditable() const { return showsManagedTeam() && (page() == Starter) == (mode_ == EditMode::Starter); }
    int shownSide() const { return showsManagedTeam() ? managedSide_ : 1 - managedSide_; }
    const league::Team& shownTeam() const { return *matchup_.teams.at(shownSide()); }

    league::GameRecord& game_;
    league::Matchup& matchup_;
    StatListContext& list_;
    league::GameRecord draft_; ///< What the screen shows and changes, until it is accepted.
    PregameDialog pregame_;
    StatSetEditor editor_{list_};
    StatGrid grid_;
    StatGrid opposingBatters_;
    std::vector<std::string> periodLabels_;
    std::vector<std::string> labels_;

    int view_ = Starter;
    int managedSide_ = league::HomeSide;
    EditMode mode_ = EditMode::Starter;
    bool listsPitchers_ = true;
    StatGroup group_ = Pitching;
    int period_;
    int scrollList_ = 0;
};

} // namespace lineup
