/*
 * Turns the command numbers of the control menus into calls on the objects for batting, pitching,
 * running, fielding and the camera. The Orders table holds ranges of commands, and obeyCommand
 * passes on how far a command lies from the start of its range. Small tables turn that distance
 * into a base, a heading or a direction, so their order must match the numbering of the commands.
 * Apart from this, setRequestHandlers gives Pilot the functions that take substitutions, fielding
 * positions and resets.
 */
#include "modules/KDSim/flow/ControlOrders.h"

#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"

namespace ballpark {

using namespace pilot;

namespace {

/// The commands from `first` to `last`, which are told apart by their distance from the first.
struct Order {
    // Both ends belong to the range. A single command has the same first and last, and its index
    // is 0.
    Command first;
    Command last;
    // A plain function pointer, to which a lambda without captures converts, so the whole table
    // can be constexpr.
    void (*carryOut)(int index);
};

/// In the order in which the commands name the directions: from up and left, row by row.
constexpr int StickHeadings[] = {0x2000, 0, 0xE000, 0x4000, 0xC000, 0x6000, 0x8000, 0xA000};
// Up is negative y, as in the two tables below. LENS_MOVE_UP_LEFT has index 0 and so gives {-1,
// -1}.
constexpr Vec2 Diagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Raising and zooming use the first two entries only: LENS_ZOOM_IN gives {0, -1} and LENS_ZOOM_OUT
// gives {0, 1}.
constexpr Vec2 UpDownLeftRight[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// The turning commands begin with left and right, so they need the same four directions in another
// order.
constexpr Vec2 LeftRightUpDown[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
/// In the order in which the commands name the bases: up, left, right and down on the diamond.
constexpr Base StickBases[] = {SecondBase, ThirdBase, FirstBase, HomePlate};

// Serves the runner menu of the pitch phase and that of live play alike, so both objects are told
// and neither phase is tested here. OB_ADV_TO_2ND has index 0, which StickBases turns into
// SecondBase.
void advanceRunner(int index)
{
    theOffence.runnerCommand(StickBases[index]);
    theRunnerTeam.commandAdvance(StickBases[index]);
}

void returnRunner(int index)
{
    // One number carries both kinds of order: 0 to 3 send a runner on to a base, and 4 to 7 send
    // him back. A return to first is 4 + 0 = 4, and one to second is 4 + 1 = 5.
    theOffence.runnerCommand(BaseCount + StickBases[index]);
    theRunnerTeam.commandRetreat(StickBases[index]);
}

// In the order of the commands from OM_STEAL_2ND to OM_SACRIFICE_BUNT, which index it. A new
// signal must go in at the same place in both, or the later commands give the wrong one.
constexpr unsigned OffenceSignals[] = {Offence::StealSecond, Offence::StealThird,   Offence::DoubleSteal,
                                       Offence::StealHome,   Offence::HitAndRun,    Offence::Squeeze,
                                       Offence::Take,        Offence::SacrificeBunt};

// clang-format off
constexpr Order Orders[] = {
    {OM_STEAL_2ND,         OM_SACRIFICE_BUNT,      [](int i) { theOffence.addSignals(OffenceSignals[i]); }},
    {OM_LINEUP_CARD,       OM_LINEUP_CARD,         [](int)   { theOffence.openLineupCard(); }},
    {OM_SELECT_SWING,      OM_SELECT_SWING,        [](int)   { theOffence.closeManagerMenu(); }},
    {OS_POWER,             OS_POWER,               [](int)   { theOffence.chooseSwing(SwingMode::Power); }},
    {OS_NORMAL,            OS_NORMAL,              [](int)   { theOffence.chooseSwing(SwingMode::Normal); }},
    {OS_CONTACT,           OS_CONTACT,             [](int)   { theOffence.chooseSwing(SwingMode::Contact); }},
    {OS_BUNT,              OS_BUNT,                [](int)   { theOffence.chooseSwing(SwingMode::Bunt); }},
    {OS_MANAGER_MENU,      OS_MANAGER_MENU,        [](int)   { theOffence.openManagerMenu(); }},
    {OSL_UPPER_LEFT,       OSL_LOWER_RIGHT,        [](int i) { theOffence.chooseLocation(i); }},
    {OB_ADV_TO_2ND,        OB_ADV_TO_HOME,         advanceRunner},
    {OB_RET_TO_2ND,        OB_RET_TO_HOME,         returnRunner},
    {OSS_START_SWING,      OSS_START_SWING,        [](int)   { theOffence.startSwing(); }},

    {DM_1ST_CHARGE,        DM_1ST_CHARGE,          [](int)   { theDefence.setOption(Defence::FirstCharges); }},
    {DM_POS_DEFENSE,       DM_POS_DEFENSE,         [](int)   { theDefence.requestPositioning(); }},
    {DM_HOLD_RUNNER,       DM_HOLD_RUNNER,         [](int)   { theDefence.setOption(Defence::ReverseHold); }},
    {DM_3RD_CHARGE,        DM_3RD_CHARGE,          [](int)   { theDefence.setOption(Defence::ThirdCharges); }},
    {DM_VISIT_MOUND,       DM_VISIT_MOUND,         [](int)   { theDefence.requestVisitMound(); }},
    {DM_PICKOFF,           DM_PICKOFF,             [](int)   { theDefence.setOption(Defence::Pickoff); }},
    {DM_PITCH_OUT,         DM_PITCH_OUT,           [](int)   { theDefence.setOption(Defence::PitchOut); }},
    {DM_PITCH_AROUND,      DM_PITCH_AROUND,        [](int)   { theDefence.setOption(Defence::PitchAround); }},
    {DM_LINEUP_CARD,       DM_LINEUP_CARD,         [](int)   { theDefence.requestLineup(); }},
    {DM_SELECT_PITCH,      DM_SELECT_PITCH,        [](int)   { theDefence.closeManagerMenu(); }},
    {DP_BEST_PITCH,        DP_4TH_BEST_PITCH,      [](int i) { theDefence.pitchCommand(i); }},
    {DP_MANAGER_MENU,      DP_MANAGER_MENU,        [](int)   { theDefence.openManagerMenu(); }},
    {DPZ_MIDDLE,           DPZ_L_R_O,              [](int i) { theDefence.locationCommand(i); }},
    {DPS_FAST,             DPS_SLOW,               [](int i) { theDefence.effortCommand(i); }},
    {DPST_PICKOFF_FIRST,   DPST_PICKOFF_THIRD,     [](int i) { theDefence.pickoffCommand(static_cast<Base>(i)); }},
    {DPST_THROW_PITCH,     DPST_THROW_PITCH,       [](int)   { theDefence.throwCommand(); }},

    {DF_UP_LEFT,           DF_DOWN_RIGHT,          [](int i) { theFieldTeam.commandMove(StickHeadings[i]); }},
    {DF_DIVE_UP_LEFT,      DF_DIVE_DOWN_RIGHT,     [](int i) { theFieldTeam.commandDive(StickHeadings[i]); }},
    {DF_JUMP_UP,           DF_JUMP_UP,             [](int)   { theFieldTeam.commandJump(); }},
    {DF_SWITCH_PLAYER,     DF_SWITCH_PLAYER,       [](int)   { theFieldTeam.commandSwitch(); }},
    {DF_THROW_2ND,         DF_THROW_HOME,          [](int i) { theFieldTeam.commandThrow(StickBases[i]); }},
    {DF_PITCHER_OR_CUTOFF, DF_PITCHER_OR_CUTOFF,   [](int)   { theFieldTeam.commandThrow(NoBase); }},

    {LENS_MOVE_FORWARD,    LENS_MOVE_RIGHT,        [](int i) { theLens.userMove(UpDownLeftRight[i]); }},
    {LENS_MOVE_UP,         LENS_MOVE_DOWN,         [](int i) { theLens.userRaise(UpDownLeftRight[i]); }},
    {LENS_ZOOM_IN,         LENS_ZOOM_OUT,          [](int i) { theLens.userZoom(UpDownLeftRight[i]); }},
    {LENS_ROTATE_LEFT,     LENS_ROTATE_DOWN,       [](int i) { theLens.userTurn(LeftRightUpDown[i]); }},
    {LENS_MOVE_UP_LEFT,    LENS_MOVE_DOWN_RIGHT,   [](int i) { theLens.userMove(Diagonals[i]); }},
    {LENS_ROTATE_UP_LEFT,  LENS_ROTATE_DOWN_RIGHT, [](int i) { theLens.userTurn(Diagonals[i]); }},
};
// clang-format on

bool SubstitutionHandler(int team, int player, int other)
{
    // The number is Pilot's own for the team, so it is compared through pilotTeamOf. Whatever is
    // not the visitors' number counts as the home team.
    TeamRoster& roster = theRosters[team == pilotTeamOf(Visitors) ? Visitors : HomeTeam];
    // These two values name places in the bullpen instead of another player, so they must be
    // picked out before makeSubstitution would take them for one.
    if (other == ToBullpenSlot0 || other == ToBullpenSlot1)
        roster.setBullpen(player, other == ToBullpenSlot0 ? 0 : 1);
    else
        roster.makeSubstitution(player, other);
    // The pitch starts over, with the new man in it.
    Game::sendSimReset();
    return false;
}

bool PositioningHandler(int fielder, int x, int y)
{
    // The number comes from outside as a plain int, so it is checked before the cast. One outside
    // 0 to 8 is ignored, and no spot is stored.
    if (fielder >= 0 && fielder < FielderCount)
        theDefpos.storeSpot(static_cast<FielderSlot>(fielder), x, y);
    return false;
}

// Passes the request on to theBpi and does no resetting itself.
void SimResetHandler()
{
    theBpi.requestReset();
}

} // namespace

// Carries out a command by its place in the table: DP_BEST_PITCH + 2 falls in the range of pitches
// and becomes pitchCommand(2). A command in no range does nothing.
void obeyCommand(int command)
{
    // The search does not stop at a match, so the ranges must not overlap, or one command would
    // carry out two orders.
    for (const Order& order : Orders) {
        if (command >= order.first && command <= order.last)
            order.carryOut(command - order.first);
    }
}

// The three handlers go on and off together. When they go off, null takes the place of each.
void setRequestHandlers(bool on)
{
    ControlSubSet(on ? SubstitutionHandler : nullptr);
    ControlPosDefSet(on ? PositioningHandler : nullptr);
    ControlSimResetSet(on ? SimResetHandler : nullptr);
}

} // namespace ballpark
