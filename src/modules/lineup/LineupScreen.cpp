/*
 * Lets a manager edit a draft of the game, in turns with the pregame dialog, which works on the
 * game itself. Accepting copies the managed side of the draft into the game, and each return to
 * the dialog makes the draft afresh. What is drawn follows from a few fields, such as the view,
 * the mode and the period, so a menu choice changes one of them and calls draw(), which builds the
 * requester, the card, the list and the menus again. run() stays in the message loop until
 * finish() ends the module.
 */
#include "modules/lineup/LineupScreen.h"

#include "league/Records/GlueRecord.h"
#include "modules/lineup/LineupEdits.h"
#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Dugout/Stuff/Shell.h"

namespace lineup {
namespace {

using namespace league;
using namespace toolkit;
using platform::ModuleId;

constexpr int LineupScreenNumber = 31;
constexpr int MenuBarNumber = 23;
constexpr int HelpTopic = 37;

struct PageLayout {
    int requester;
    int ownTitle; ///< A hidden label. The next holds the title for the other team.
};
// In the order of Page, which is the index.
constexpr PageLayout Pages[] = {{31, 49}, {32, 54}, {23, 29}};

// List columns and headers have consecutive ids, so a column's number is added to the first one.
enum GadgetId {
    TeamName = 1,
    ViewTitle,
    PeriodLabel,
    Title,
    Hint,
    Up,
    Down,
    Slider,
    FirstColumn,
    FirstHeader = 19,
    // With a step of 2, the starter's field on the fielders' page is 31, and the ninth fielder's
    // is 31 + 9 * 2 = 49, the HitterField.
    FirstField = 31,
    StarterLabel = 32,
    FirstOpposingColumn = 43,
    HitterLabel = 48,
    HitterField,
    StarterLabelSource = 80,
};
/// The fields of the card have every other id.
constexpr int FieldStep = 2;

enum MenuIndex { LineupMenu = 3, ViewMenu, HelpMenu };
enum LineupChoice { EditStatSet = 0, LoadVsLeft = 2, LoadVsRight, Revert = 5, Accept };
// Choices 0 to 5 are the six views, numbered as in view_.
enum ViewChoice { ListBatters = 7, ListPitchers, FirstPeriod = 10, HittingStatistics = 15, PitchingStatistics };
constexpr int HelpChoice = 1;

/// The labels of "rostext.dat" that follow the three hands.
enum Label { OrderHint = 3, FielderHint, StarterHint, ViewOnlyHint, PregameHint, LabelCount = 11 };

// The period is kept as an index into this table, in the file and in the menu alike, so a new
// order would change what a saved file means.
constexpr StatPeriod Periods[] = {StatPeriod::Historical, StatPeriod::Week, StatPeriod::Season, StatPeriod::Career};
constexpr int SeasonPeriod = 2;
constexpr int CareerPeriod = 3;
constexpr std::string_view PeriodFile = "lineup.cfg";

/// The screen table holds plain functions.
std::function<void()> enterScreen;

// A missing file counts as an empty one. If the number cannot be read, or is past the end of the
// table, the season is used.
int readPeriod()
{
    const platform::Bytes file = platform::files::read(PeriodFile).value_or(platform::Bytes{});
    platform::ByteReader in(file);
    const std::uint32_t period = in.u32();
    return in.ok() && period < std::size(Periods) ? static_cast<int>(period) : SeasonPeriod;
}

// A man who is not in the order of nine gets index 9, the blank entry. An empty place is caught
// first, as it could match an empty slot.
std::string battingPlaceText(const TeamBlock& team, PlayerId player)
{
    constexpr const char* Places[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", " "};
    return isPlayer(player) ? Places[std::ranges::find(team.battingOrder, player) - team.battingOrder.begin()] : " ";
}

// One gadget takes both texts, the left one first.
void setParts(int id, std::string_view left, std::string_view right)
{
    theScreenRequester.setGadgetText(id, left);
    theScreenRequester.setGadgetText(id, right);
}

} // namespace

// The callbacks hold this object's address, so it must stay where it is while the dialog can call
// them. The dialog gets the game and not the draft, so what it settles counts at once.
LineupScreen::LineupScreen(GameRecord& game, Matchup& matchup, StatListContext& list)
    : game_(game), matchup_(matchup), list_(list),
      pregame_(game, matchup,
               {[this] { drawPregame(); }, [this](int side, EditMode mode) { edit(side, mode); },
                [this](ModuleId next) { finish(next); }}),
      periodLabels_(readRosterTexts(RosterTexts::Periods, std::size(Periods))),
      labels_(readRosterTexts(RosterTexts::Labels, LabelCount)), period_(readPeriod())
{
    setView(Starter);
}

// Blocks until EndModule is called, and returns the module that was passed to it.
ModuleId LineupScreen::run(Team& home)
{
    // Set for each screen object, because the function in the screen table captures nothing and
    // reaches this one only through here.
    enterScreen = [this] { enter(); };
    SetScreenFunction(LineupScreenNumber, [] { enterScreen(); });
    SetScreenNumber(LineupScreenNumber);
    CheckTeamPassword(home, [] { EndModule(static_cast<int>(ModuleId::LeagueShell)); });
    DrawShow();
    const auto next = static_cast<ModuleId>(ShellMessageLoop());
    // The list context outlives this screen, and the team it is bound to is refilled for the next
    // game.
    list_.unbind();
    return next;
}

void LineupScreen::enter()
{
    if (LeaveScreen(nullptr, LineupScreenNumber))
        drawPregame();
}

void LineupScreen::drawPregame()
{
    // Brings in what the dialog has just changed in the game, and drops edits that were not
    // accepted.
    revert();
    draw();
    // draw() has set the hint of the page, so this one can only be put in afterwards.
    theScreenRequester.setGadgetText(Hint, labels_.at(PregameHint));
    theScreenRequester.redrawGadget(Hint);
    pregame_.open();
}

void LineupScreen::edit(int side, EditMode mode)
{
    // The side and the mode decide which team is shown and whether it can be edited, so they are
    // set before drawing.
    managedSide_ = side;
    mode_ = mode;
    setView(mode == EditMode::Starter ? Starter : BattingOrder);
    draw();
}

void LineupScreen::finish(ModuleId next)
{
    // The period is saved on the way to the game as well as on the way back to the shell.
    platform::ByteWriter out;
    out.i32(period_);
    platform::files::write(PeriodFile, out.data());
    EndModule(static_cast<int>(next));
}

// Takes 0 to 5: view 5 is the other team's starter page, since 5 % 3 is 2. The list and the
// statistics go back to what suits the page, so a choice of either from the menu lasts only until
// the next change of view.
void LineupScreen::setView(int view)
{
    view_ = view;
    listsPitchers_ = page() == Starter;
    group_ = listsPitchers_ ? Pitching : Hitting;
}

void LineupScreen::revert()
{
    // The rule set below stays in the draft, as accept() copies no options.
    draft_ = game_;
    // In a league the home team's rule holds for both.
    if (game_.seasonPhase() != SeasonPhase::Exhibition)
        draft_.block(VisitingSide).options.designatedHitter = game_.usesDesignatedHitter(HomeSide);
}

void LineupScreen::draw()
{
    SetHelpContext(HelpTopic);
    // The list reads the statistics of the team on view, which may belong to another association
    // than the managed one.
    list_.bind(*matchup_.associations.at(shownSide()), shownTeam());
    // The stat-set editor switches the list's group while it edits the other one.
    list_.group = group_;
    // The requester has to be open before the steps below can fill its gadgets, and they must be
    // filled before it is drawn.
    OpenScreenRequester(LineupScreenNumber, Pages[page()].requester, true, [this](int event) { handle(event); });
    showTitles();
    showCard();
    if (page() == Starter)
        showOpposingBatters();
    fillList();
    theScreenRequester.draw();
    showMenuBar();
}

void LineupScreen::showTitles()
{
    const Association& association = *matchup_.associations.at(shownSide());
    if (game_.seasonPhase() == SeasonPhase::Exhibition)
        setParts(Title, "Pennantry", "Exhibition Play");
    else
        setParts(Title, "Pennantry - " + DateText(association.currentDate(), engine::DateStyle::Short),
                 association.record().name);
    theScreenRequester.setGadgetText(TeamName, FormatTeamName(shownTeam()));
    theScreenRequester.copyButtonLabel(ViewTitle, Pages[page()].ownTitle + (showsManagedTeam() ? 0 : 1));
    theScreenRequester.setGadgetText(PeriodLabel, periodLabels_.at(period_));
    // The hints are in the order of the pages: the fielders' page is 1, so 3 + 1 gives
    // FielderHint.
    theScreenRequester.setGadgetText(Hint, labels_.at(isEditable() ? OrderHint + int{page()} : int{ViewOnlyHint}));
}

void LineupScreen::showCard()
{
    const TeamBlock& card = draft_.block(shownSide());
    int field = FirstField;
    // Each call fills the next field, so the order of the calls is the order in which place()
    // counts the fields.
    const auto showNext = [&](PlayerId id) {
        const PlayerRecord* player = shownTeam().playerById(id);
        const auto hand = page() == Starter ? &PlayerRecord::throws : &PlayerRecord::bats;
        setParts(field, nameText(player), page() == Fielders ? battingPlaceText(card, id) : handText(player, hand));
        theScreenRequester.enableGadget(field, isEditable());
        field += FieldStep;
    };

    if (page() == BattingOrder) {
        std::ranges::for_each(card.battingOrder, showNext);
        return;
    }
    showNext(card.starter);
    if (page() == Starter)
        return theScreenRequester.copyButtonLabel(StarterLabel, StarterLabelSource);
    std::ranges::for_each(card.fielders, showNext);
    // The starter is shown above the fielders but cannot be changed on this page, so place() gets
    // no field 0 from it.
    theScreenRequester.enableGadget(FirstField, false);
    if (!card.options.designatedHitter) {
        theScreenRequester.hideGadget(HitterLabel);
        theScreenRequester.hideGadget(HitterField);
    }
}

void LineupScreen::showOpposingBatters()
{
    constexpr std::size_t TopOfOrder = 3;
    StatColumns columns = {stat::Bats, stat::Name,     stat::Contact,      stat::Power, stat::AtBats,
                           stat::Hits, stat::HomeRuns, stat::RunsBattedIn, stat::Walks, stat::Strikeouts};
    // Sides are 0 and 1, so this is the one that is not shown.
    const int other = 1 - shownSide();
    // The list has the shown team's statistics open, and in another association the same ids are other men's.
    if (matchup_.associations.at(other) != matchup_.associations.at(shownSide()))
        std::fill(std::ranges::find(columns, stat::AtBats), columns.end(), stat::Count);
    opposingBatters_.clear();
    // While the starters are being chosen the lineups are not settled yet, so no batter is listed.
    // Later the first three are.
    for (const PlayerId id :
         std::span(draft_.getBattingOrder(other)).first(mode_ == EditMode::Starter ? 0 : TopOfOrder)) {
        // A slot without a known player adds no row, and the next batter moves up.
        if (const PlayerRecord* batter = matchup_.teams.at(other)->playerById(id))
            list_.fillRow(opposingBatters_, *batter, Periods[period_], columns);
    }
    for (int column = 0; column < ListColumns; ++column) {
        theScreenRequester.setListCallback(FirstOpposingColumn + column, [this, column](int row, int) {
            return std::optional(ListItem{opposingBatters_.get(row, column).shown(), scheme::White, scheme::White});
        });
    }
}

void LineupScreen::fillList()
{
    const TeamBlock& card = draft_.block(shownSide());
    // The starter is listed where he can be chosen: as starter, or as a batter when there is no
    // designated hitter. He cannot take a fielding position.
    const bool listsStarter = page() == Starter || (page() == BattingOrder && !card.options.designatedHitter);
    // The first column shows the hand that matters for the statistics on view.
    list_.columns().front() = list_.group == Hitting ? stat::Bats : stat::Throws;
    grid_.clear();
    for (const PlayerId id : card.roster) {
        const PlayerRecord* player = shownTeam().playerById(id);
        if (player && player->isPitcher() == listsPitchers_ && (listsStarter || id != card.starter))
            list_.fillRow(grid_, *player, Periods[period_], list_.columns());
    }
    // The callbacks read the grid when a cell is drawn, so a new sort needs no new callbacks.
    for (int column = 0; column < ListColumns; ++column)
        theScreenRequester.setListCallback(FirstColumn + column,
                                           [this, column](int row, int) { return listCell(row, column); });
    sortList();
}

// Also called alone when a header is clicked, since the rows stay the same and only their order
// changes. The scroll list is set up again each time, and its rows can be selected only where the
// card can be edited.
void LineupScreen::sortList()
{
    list_.sort(grid_);
    list_.drawHeaders(theScreenRequester, FirstHeader, list_.columns(), list_.sortColumn);
    scrollList_ = theScreenRequester.setupScrollList({.sliderId = Slider,
                                                      .upId = Up,
                                                      .downId = Down,
                                                      .listId = FirstColumn,
                                                      .count = grid_.rowCount(),
                                                      .selectable = isEditable()});
}

// Each row carries its player's id in a column of its own, so sorting cannot part the two. Callers
// check the result with isPlayer, as there may be no man in the row.
PlayerId LineupScreen::playerInRow(int gridRow) const
{
    return static_cast<PlayerId>(grid_.get(gridRow, StatListContext::IdColumn).value);
}

std::optional<ListItem> LineupScreen::listCell(int row, int column) const
{
    // A row on the screen is first turned into a row of the grid, which depends on how far the
    // list is scrolled.
    const int gridRow = theScreenRequester.scrollListItem(scrollList_, row);
    const PlayerId player = playerInRow(gridRow);
    if (!isPlayer(player))
        return std::nullopt;
    // Men on the draft's card are white and the others silver, but the sorted column is gold for
    // both.
    const int usual = isInLineup(draft_.block(shownSide()), player) ? scheme::White : scheme::Silver;
    const int ink = column == list_.sortColumn ? scheme::Gold : usual;
    return ListItem{grid_.get(gridRow, column).shown(), ink, ink};
}

void LineupScreen::handle(int event)
{
    const PlayerId selected = playerInRow(theScreenRequester.scrollListSelection(scrollList_));
    if (event >= FirstHeader && event < FirstHeader + ListColumns) {
        list_.sortColumn = event - FirstHeader;
        sortList();
    } else if (event >= FirstField && isPlayer(selected)) {
        // For example, field 35 gives (35 - 31) / 2 = 2, the third slot of the batting order.
        place(selected, (event - FirstField) / FieldStep);
        showCard();
    } else {
        return;
    }
    theScreenRequester.draw();
    theMenuBar.draw();
}

void LineupScreen::place(PlayerId player, std::size_t field)
{
    // Only straight after a game may the pitcher be replaced through his place in the order.
    const bool mayReplaceStarter =
        theGlue.lastModule() == static_cast<int>(ModuleId::Game) && game_.gameType() != GameType::BattingPractice;
    // Edits go to the managed side of the draft, and the game is untouched until accept().
    TeamBlock& card = draft_.block(managedSide_);
    if (page() == BattingOrder)
        putInBattingSlot(card, player, field, mayReplaceStarter);
    else if (page() == Fielders)
        putAtPosition(card, player, positionAt(field));
    else
        makeStarter(card, player);
}

void LineupScreen::showMenuBar()
{
    MenuBar* bar = ShowMenuBar(MenuBarNumber, true);
    if (!bar)
        ShellFatal(LauncherStrings::ScreenLoad);
    // The menus before LineupMenu, 0 to 2, are switched off on this screen.
    for (int menu = 0; menu < LineupMenu; ++menu)
        bar->enableChoice(menu, EveryItem, false);
    // Set up on each draw, so that check marks and enabled choices follow the current view.
    setUpLineupMenu(*bar);
    setUpViewMenu(*bar);
    bar->setChoiceCallback(HelpMenu, HelpChoice, [](MenuChoice&) { ShowHelp(HelpTopic); });
    SetMenuBarActive(true);
}

void LineupScreen::setUpLineupMenu(MenuBar& bar)
{
    bar.setChoiceCallback(LineupMenu, EditStatSet, [this](MenuChoice&) { editor_.open([this] { draw(); }); });
    bar.setChoiceCallback(LineupMenu, LoadVsLeft, [this](MenuChoice&) { loadSavedLineup(Hand::Left); });
    bar.setChoiceCallback(LineupMenu, LoadVsRight, [this](MenuChoice&) { loadSavedLineup(Hand::Right); });
    bar.setChoiceCallback(LineupMenu, Revert, [this](MenuChoice&) {
        revert();
        draw();
    });
    bar.setChoiceCallback(LineupMenu, Accept, [this](MenuChoice&) { accept(); });
    // A saved lineup would replace the managed team's order and fielders, so it is offered only on
    // the pages where these can be edited.
    for (const int choice : {LoadVsLeft, LoadVsRight})
        bar.enableChoice(LineupMenu, choice, mode_ == EditMode::Lineup && isEditable());
}

void LineupScreen::setUpViewMenu(MenuBar& bar)
{
    // The current choice is checked and cannot be picked again. The change is captured by value,
    // because the callback runs long after this function has returned.
    const auto offer = [&](int choice, bool current, bool possible, auto change) {
        bar.checkChoice(ViewMenu, choice, current);
        bar.enableChoice(ViewMenu, choice, possible && !current);
        bar.setChoiceCallback(ViewMenu, choice, [this, change](MenuChoice&) {
            change();
            draw();
        });
    };
    // While a starter is being chosen, only views 2 and 5, the two starter pages, are open, and
    // only pitchers can be listed.
    const bool batters = mode_ == EditMode::Lineup;
    // One association that is more than a single season is enough to offer career statistics.
    const bool careers = std::ranges::any_of(matchup_.associations, [](const Association* association) {
        return association->kind() != AssociationRecord::SingleSeason;
    });

    for (int view = 0; view < 2 * PageCount; ++view)
        offer(view, view == view_, batters || view % PageCount == Starter, [this, view] { setView(view); });
    offer(ListBatters, !listsPitchers_, batters, [this] { listsPitchers_ = false; });
    offer(ListPitchers, listsPitchers_, true, [this] { listsPitchers_ = true; });
    for (int period = 0; period < std::ssize(Periods); ++period)
        offer(FirstPeriod + period, period == period_, careers || period != CareerPeriod,
              [this, period] { period_ = period; });
    // Chosen apart from the list, so pitchers can be shown with their hitting statistics.
    offer(HittingStatistics, group_ == Hitting, true, [this] { group_ = Hitting; });
    offer(PitchingStatistics, group_ == Pitching, true, [this] { group_ = Pitching; });
}

void LineupScreen::loadSavedLineup(Hand against)
{
    // Changes the draft only, so Revert undoes it.
    ApplySavedLineup(draft_, managedSide_, matchup_, against);
    draw();
}

void LineupScreen::accept()
{
    // The other side is left alone. The dialog then opens at the same step as before, where the
    // manager still has to accept what he has just put in.
    game_.setRoster(managedSide_, draft_.getRoster(managedSide_));
    game_.setBattingOrder(managedSide_, draft_.getBattingOrder(managedSide_));
    game_.setFielders(managedSide_, draft_.getFielders(managedSide_));
    game_.setStarter(managedSide_, draft_.getStarter(managedSide_));
    drawPregame();
}

} // namespace lineup
