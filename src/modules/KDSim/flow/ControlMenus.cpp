/*
 * Decides which control menu each side has open, and hands the commands that come back to
 * obeyCommand. On each refresh the prompts of the pitch phase, or the state of live play, are
 * turned into a Describe function that both identifies the wanted menu and fills in its details. A
 * MenuSlot remembers the function behind its open menu, so an unchanged wish leaves the menu alone
 * and a changed one closes it. The camera's menus take the place of the others while the lens is
 * on.
 */
#include "modules/KDSim/flow/ControlMenus.h"

#include "modules/KDSim/flow/ControlOrders.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Vcr.h"

#include <utility>

namespace ballpark {

using namespace pilot;

namespace {

/// Fills in what is particular to one menu for one side. A menu is known by this function.
using Describe = void (*)(ControlMenuInfo& info, Side side);

// Replaced as a whole by readControlMenuKeys; until then these defaults hold.
struct Settings {
    bool showSwingStart = false;
    bool showPitchStart = false;
    /// Bit n: side n always takes its normal swing, and is not asked.
    int dravik = 0;
};

Settings theSettings;

bool isOn(Base base)
{
    return theSituation.hasRunnerOn(base);
}

// Conditions only add to the list, so a command is available when none of the calls that name it
// applies. One that several calls disable is listed more than once.
void disableIf(ControlMenuInfo& info, bool condition, std::initializer_list<CommandId> commands)
{
    if (condition)
        info.disabled.insert(info.disabled.end(), commands);
}

void renameIf(ControlMenuInfo& info, bool condition, CommandId command, std::string_view name)
{
    if (condition)
        info.overrides.push_back({command, std::string(name)});
}

// The choices of the batting side's manager, cut down to what the bases allow. With runners on
// first and second, stealing second is off because the base is taken, while stealing third and the
// double steal stay open.
void offenseManage(ControlMenuInfo& info, Side side)
{
    const ControlLevel batting = theRealism.controlLevel(side, Role::Batting);
    const int runners = theSituation.runnersOn();
    info.menu = OffenseManageMenu;
    info.mode = MenuMode::Manager;
    disableIf(info, theGameSet.isBattingPractice(),
              {OM_STEAL_2ND, OM_STEAL_3RD, OM_DOUBLE_STEAL, OM_STEAL_HOME, OM_HIT_AND_RUN, OM_SQUEEZE, OM_TAKE,
               OM_SACRIFICE_BUNT, OM_NORMAL});
    disableIf(info, !theRealism.teamOption(side, BaseStealing),
              {OM_STEAL_2ND, OM_STEAL_3RD, OM_DOUBLE_STEAL, OM_STEAL_HOME});
    disableIf(info, !isOn(FirstBase) || isOn(SecondBase), {OM_STEAL_2ND});
    disableIf(info, !isOn(SecondBase) || isOn(ThirdBase), {OM_STEAL_3RD});
    // Exactly two: with the bases full the double steal is off as well.
    disableIf(info, runners != 2, {OM_DOUBLE_STEAL});
    disableIf(info, !isOn(ThirdBase), {OM_STEAL_HOME, OM_SQUEEZE});
    disableIf(info, runners == 0, {OM_HIT_AND_RUN});
    // With the bases empty, the bunt stays on this menu only while the computer does the batting.
    disableIf(info, runners == 0 && batting > ControlLevel::Computer, {OM_SACRIFICE_BUNT});
    disableIf(info, batting > ControlLevel::Basic, {OM_TAKE});
    renameIf(info, runners == 0, OM_SACRIFICE_BUNT, "Bunt");
    // When the computer bats there is no swing to select, and the same command just lets play go
    // on.
    renameIf(info, batting == ControlLevel::Computer, OM_SELECT_SWING, "Start Play");
}

// Each menu id makes a separate function with its own address, and that lets a MenuSlot tell these
// menus apart. The mode stays as ControlMenuInfo has it by default.
template <MenuId Menu>
void oneShot(ControlMenuInfo& info, Side)
{
    info.menu = Menu;
}

template <MenuId Menu>
void continuous(ControlMenuInfo& info, Side)
{
    info.menu = Menu;
    info.mode = MenuMode::Continuous;
}

// The menu opens whatever the setting says; the setting decides only the value of showWindow.
void startSwing(ControlMenuInfo& info, Side)
{
    info.menu = StartSwingMenu;
    info.showWindow = theSettings.showSwingStart;
}

void defenseManage(ControlMenuInfo& info, Side side)
{
    const ControlLevel pitching = theRealism.controlLevel(side, Role::Pitching);
    info.menu = DefenseManageMenu;
    info.mode = MenuMode::Manager;
    disableIf(info, theGameSet.isBattingPractice(),
              {DM_1ST_CHARGE, DM_POS_DEFENSE, DM_HOLD_RUNNER, DM_3RD_CHARGE, DM_VISIT_MOUND, DM_PICKOFF, DM_PITCH_OUT,
               DM_PITCH_AROUND, DM_NORMAL});
    disableIf(info, !theDefence.pitcherChangedSinceVisit(), {DM_VISIT_MOUND});
    disableIf(info, !isOn(FirstBase), {DM_HOLD_RUNNER});
    disableIf(info, theSituation.runnersOn() == 0, {DM_PICKOFF});
    disableIf(info, pitching > ControlLevel::Basic, {DM_PITCH_OUT, DM_PITCH_AROUND});
    // This command is carried out as Defence::ReverseHold, so the name says what reversing does
    // when first is occupied and second is open.
    renameIf(info, isOn(FirstBase) && !isOn(SecondBase), DM_HOLD_RUNNER, "Don't Hold Runner");
    renameIf(info, theRealism.hasOption(OnePitchMode), DM_PITCH_OUT, "Intentional Walk");
    renameIf(info, pitching == ControlLevel::Computer, DM_SELECT_PITCH, "Start Play");
}

// Gives the pitch commands the names of this pitcher's own pitches. With two pitches, slots 0 and
// 1 are named and the later ones disabled. Slot 0 is never disabled, even for a pitcher with none.
void choosePitch(ControlMenuInfo& info, Side)
{
    const Pitcher& pitcher = theDefence.pitcher();
    info.menu = PitchMenu;
    // The commands are numbered in a row, so the difference between the last and the first is the
    // last slot.
    for (int slot = 0; slot <= DP_4TH_BEST_PITCH - DP_BEST_PITCH; ++slot) {
        if (slot < pitcher.pitchCount())
            info.overrides.push_back({DP_BEST_PITCH + slot, std::string(PitchTypeNames[pitcher.repertoire(slot)])});
        else if (slot > 0)
            info.disabled.push_back(DP_BEST_PITCH + slot);
    }
}

void startPitch(ControlMenuInfo& info, Side)
{
    info.menu = PitchStartMenu;
    info.showWindow = theSettings.showPitchStart;
    disableIf(info, !isOn(FirstBase), {DPST_PICKOFF_FIRST});
    disableIf(info, !isOn(SecondBase), {DPST_PICKOFF_SECOND});
    disableIf(info, !isOn(ThirdBase), {DPST_PICKOFF_THIRD});
}

/// Each menu of one side in turn.
class MenuSlot {
public:
    // A null wish closes whatever is open. Asking again for the menu already open does nothing, so
    // this can run on each refresh.
    void keepOnlyIf(Describe wanted)
    {
        if (wanted != open_)
            close();
    }

    /// True when a menu has newly opened.
    bool openControlMenu(Describe wanted, Side side);
    // Both fields are cleared before ControlMenuDestroy is entered. Should a MenuEnded arrive from
    // within it, the handler finds a different menu_ and leaves the slot alone.
    void close()
    {
        open_ = nullptr;
        if (menu_)
            ControlMenuDestroy(std::exchange(menu_, nullptr));
    }

private:
    static bool ControlMenuHandler(ControlMenu* menu, Team team, CommandId command, void* slot);

    ControlMenu* menu_ = nullptr;
    // Null whenever menu_ is null, so comparing it with a wish is enough to know whether the right
    // menu is open.
    Describe open_ = nullptr;
};

MenuSlot theOffenceMenu;
MenuSlot theDefenceMenu;
// Indexed by Side, as both sides may steer the camera at once. The two slots above go by role, and
// serve the other side when the teams change places.
MenuSlot theLensMenus[SideCount];

// Opens nothing if no menu is wanted, one is open already or the side has no device. Pilot keeps
// the address of this slot as the handler's value, so a slot must not move while its menu is open.
bool MenuSlot::openControlMenu(Describe wanted, Side side)
{
    if (!wanted || menu_ || theRealism.inputDevice(side) == NoDevice)
        return false;

    const auto [red, green, blue] = theGameSet.teamColours(side)[1];
    const std::string prefix = side == HomeTeam ? "Home" : "Away";
    ControlMenuInfo info{.team = pilotTeamOf(side),
                         .headerText = theGameSet.teamName(side),
                         .bandColor = {red, green, blue},
                         .device = theRealism.inputDevice(side),
                         .plain = theRealism.inputDevice(opponentOf(side)) != NoDevice,
                         .parent = theModule.desktop,
                         .position = {MainWindow::configInt(prefix + "X", 0), MainWindow::configInt(prefix + "Y", 0)},
                         .handler = ControlMenuHandler,
                         .handlerValue = this};
    // Runs after the common fields are set, so a Describe function can add to them or replace
    // them.
    wanted(info, side);
    // If no menu could be made, open_ stays null and the next refresh tries again.
    menu_ = ControlMenuCreate(info);
    open_ = menu_ ? wanted : nullptr;
    return menu_ != nullptr;
}

bool MenuSlot::ControlMenuHandler(ControlMenu* menu, Team, CommandId command, void* value)
{
    MenuSlot& slot = *static_cast<MenuSlot*>(value);
    if (command == MenuEnded && slot.menu_ == menu) {
        // The menu has ended by itself, so the slot only forgets it and does not destroy it.
        slot = {};
    } else if (command == NothingPressed) {
        theLens.stopUserControl();
        // The other side's runners letting go of their stick does not stop this side's fielder.
        if (&slot == &theDefenceMenu)
            theFieldTeam.clearCommand();
    } else {
        obeyCommand(command);
    }
    return false;
}

// During the pitch phase the prompt's value is the index into ByState, so the table must keep the
// order of the prompts. Value 0 stands for no menu.
Describe wantedByOffence()
{
    constexpr Describe ByState[] = {
        nullptr, offenseManage, oneShot<SwingMenu>, oneShot<SwingLocationMenu>, continuous<BaseRunnerMenu>, startSwing};
    if (theBpi.isOn())
        return ByState[static_cast<int>(theOffence.prompt())];
    return theArcade.isOn() && theRunnerTeam.isHumanRunning() ? continuous<BaseRunnerMenu> : nullptr;
}

Describe wantedByDefence()
{
    constexpr Describe ByState[] = {
        nullptr, defenseManage, choosePitch, oneShot<PitchZoneMenu>, oneShot<PitchSpeedMenu>, startPitch};
    if (theBpi.isOn())
        return ByState[static_cast<int>(theDefence.prompt())];
    if (!theArcade.isOn())
        return nullptr;
    // Holding the ball is tested first, so a fielder who has it gets the throwing commands rather
    // than those for chasing.
    if (theFieldTeam.isSelectedHolding())
        return continuous<FielderWithBallMenu>;
    return theFieldTeam.isAwaitingSelection() || theFieldTeam.isSelectedChasing() ? continuous<FielderMenu> : nullptr;
}

// May be called on each refresh, since a slot with an open menu returns at once.
void openLensMenus()
{
    for (const Side side : BothSides)
        theLensMenus[side].openControlMenu(continuous<LensMenu>, side);
}

void closeLensMenus()
{
    for (MenuSlot& slot : theLensMenus)
        slot.close();
}

} // namespace

void readControlMenuKeys()
{
    theSettings = {.showSwingStart = Game::configInt("Menu", "ShowSwingStartMenu", 0) != 0,
                   .showPitchStart = Game::configInt("Menu", "ShowPitchStartMenu", 0) != 0,
                   .dravik = Game::configInt("Sim", "Dravik", 0)};
}

void refreshControlMenus()
{
    if (!theGame.isStarted() || theGame.isOver())
        return;
    // The camera gives way to the pitch phase. This comes before isPlayHeld is worked out, or the
    // lens would still count as holding up the play.
    if (theBpi.isOn() && theLens.isOn())
        theLens.switchOff();

    const bool isPlayHeld = theGame.isPaused() || theVcr.isOn() || theLens.isOn();
    const Describe offence = isPlayHeld ? nullptr : wantedByOffence();
    const Describe defence = isPlayHeld ? nullptr : wantedByDefence();

    // A device serves one menu at a time, so everything closes before anything opens.
    theOffenceMenu.keepOnlyIf(offence);
    theDefenceMenu.keepOnlyIf(defence);
    if (theLens.isOn()) {
        // The camera's keys are letters too.
        isNamingPreset(theMainWindow.lensDialog()) ? closeLensMenus() : openLensMenus();
        return;
    }
    closeLensMenus();
    theMainWindow.closeLensDialog();

    const Side batting = theScoreboard.battingTeam();
    // The order is given only when the swing menu has newly opened, so once for each opening. The
    // shift is done before the `&`: with dravik 2, the home team (1) gives 2 >> 1 & 1 = 1 and
    // swings normally, while the visitors (0) give 0 and are asked.
    if (theOffenceMenu.openControlMenu(offence, batting) && offence == oneShot<SwingMenu> &&
        (theSettings.dravik >> batting & 1))
        obeyCommand(OS_NORMAL);
    theDefenceMenu.openControlMenu(defence, opponentOf(batting));
}

// Leaves each open_ null, so the next refresh treats its wishes as new. A reopened swing menu can
// therefore bring on the automatic normal swing again.
void closeControlMenus()
{
    theOffenceMenu.close();
    theDefenceMenu.close();
    closeLensMenus();
}

} // namespace ballpark
