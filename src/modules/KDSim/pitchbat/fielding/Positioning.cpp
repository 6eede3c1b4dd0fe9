/*
 * Places the computer's fielders before a pitch and starts some of them moving when live play
 * begins. The first job goes through theDefpos: a group is selected, a setup applied, and the
 * moves that follow act on that group, infield first and outfield second. The second writes
 * straight into the situation's fielder positions, by how the pitch ended. Leads are the batting
 * side's, so a negative one means that it trails.
 */
#include "modules/KDSim/pitchbat/fielding/Positioning.h"

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

// The order matters: positionOutfield tests for UsualDepth or above to tell when the batter
// counts, so both cut-down depths must stay below it.
enum OutfieldDepth : int { ToCutDownWinningRun, ToCutDownTyingRun, UsualDepth, ToPreventDoubles };

/// The first baseman's. The third baseman's is across from it.
constexpr Vec2 ChargeSpot = {1188, 1527};

// A left-handed pull hitter and a right-handed one who goes the other way both move the fielders
// right, and the other two pairs left. A pull between the thresholds moves nobody.
void shadeByPull(const Hitter& batter, Tune pulls, Tune goesTheOtherWay)
{
    const bool isPullHitter = batter.pull >= tuned(pulls);
    if (!isPullHitter && batter.pull > tuned(goesTheOtherWay))
        return;
    if (isPullHitter == batter.batsLeft())
        theDefpos.moveRight();
    else
        theDefpos.moveLeft();
}

Defpos::Setup infieldSetup(const Outlook& game)
{
    // The cases overlap and the first that fits wins: with men on first and third and one out,
    // this comes before the double play.
    if (game.isCloseAndLate && game.isOn(ThirdBase) && game.lead >= -1 && !game.hasTwoOut())
        return Defpos::CutOffRun;
    if (game.isCloseAndLate && game.runnersOn() == 0)
        return Defpos::GuardLines;
    return game.isOn(FirstBase) && !game.hasTwoOut() ? Defpos::DoublePlay : Defpos::Normal;
}

OutfieldDepth outfieldDepth(const Outlook& game)
{
    if (game.homeBats && game.inning >= RegulationInnings && game.lead == 0 && game.isOn(ThirdBase) &&
        !game.hasTwoOut())
        return ToCutDownWinningRun;
    // The man on second is the tying run: down one with third empty, down two with third taken.
    if (game.isCloseAndLate && game.isOn(SecondBase) && -game.lead == 1 + game.isOn(ThirdBase))
        return ToCutDownTyingRun;
    if (game.isCloseAndLate && game.isOn(FirstBase) && -game.lead == game.runnersOn())
        return ToPreventDoubles;
    return UsualDepth;
}

void positionOutfield(const Outlook& game)
{
    const OutfieldDepth depth = outfieldDepth(game);
    const bool playsTheBatter = depth >= UsualDepth;
    theDefpos.selectGroup(Defpos::Outfield);
    theDefpos.applySetup(Defpos::Normal, depth, Defpos::NoShift);
    if (playsTheBatter && game.batter.power <= tuned(Tune::defPosLowPower))
        theDefpos.moveShallower();
    else if (depth == UsualDepth && game.batter.power >= tuned(Tune::defPosHighPower))
        theDefpos.moveDeeper();
    shadeByPull(game.batter, Tune::defPosHighPull, Tune::defPosLowPull);
    if (!playsTheBatter)
        return;

    shadeByPull(game.batter, Tune::defPosHighPullExtra, Tune::defPosLowPullExtra);
    // A count of 2-0 or 3-1 gives 2 and moves them back; 3-2 gives 1 and leaves them.
    const int ahead = game.count.balls - game.count.strikes;
    if (ahead > 1)
        theDefpos.moveDeeper();
    else if (ahead < -1)
        theDefpos.moveShallower();
}

void startToCover(Situation& situation, Base base, bool batterBatsLeft)
{
    // Indexed by Base, so the rows must stay in the order first, second, third.
    const struct {
        FielderSlot fielder;
        int headStart;
    } covers[] = {{Slot1B, feet(10)}, {batterBatsLeft ? SlotSS : Slot2B, feet(50)}, {Slot3B, feet(45)}};
    situation.fielderPositions[covers[base].fielder].moveToward(BasePoint(base), covers[base].headStart);
}

} // namespace

void playStraightAway()
{
    for (const Defpos::Group group : {Defpos::Infield, Defpos::Outfield}) {
        theDefpos.selectGroup(group);
        theDefpos.applySetup(Defpos::Normal, Defpos::NormalDepth, Defpos::NoShift);
    }
}

void positionDefence(const Outlook& game)
{
    theDefpos.selectGroup(Defpos::Infield);
    theDefpos.applySetup(infieldSetup(game), Defpos::NormalDepth, Defpos::NoShift);
    shadeByPull(game.batter, Tune::defPosHighPull, Tune::defPosLowPull);
    positionOutfield(game);
}

void moveFieldersForPlay(Situation& situation, InfieldAssignments infield)
{
    switch (situation.exitCode) {
    case BpiExitCode::Swing:
    case BpiExitCode::Bunt:
        if (infield.firstCharges)
            situation.fielderPositions[Slot1B] = {ChargeSpot, 0};
        if (infield.thirdCharges)
            situation.fielderPositions[Slot3B] = {-ChargeSpot.x, ChargeSpot.y, 0};
        break;
    case BpiExitCode::Pickoff:
        // He is put on the bag before startToCover moves him; the other order would overwrite that
        // move.
        if (infield.firstHolds)
            situation.fielderPositions[Slot1B] = {BasePoint(FirstBase), 0};
        startToCover(situation, situation.pickoffBase, infield.batterBatsLeft);
        break;
    case BpiExitCode::Steal:
    case BpiExitCode::DoubleSteal:
        for (const Base base : {FirstBase, SecondBase, ThirdBase})
            startToCover(situation, base, infield.batterBatsLeft);
        break;
    default: break;
    }
}

} // namespace ballpark
