/*
 * Readies a defender for a play, then on each update hands him to one routine. A move that owns
 * him comes first, then a person's command, then his action, and DO_LOGIC passes control on to his
 * job. The setters for job and action drop the pursuit plan when the routine it served is left.
 * Who holds the ball and who is selected is asked of the ball and the team, not stored here.
 */
#include "modules/KDSim/liveplay/fielding/Fielder.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

Fielder::Fielder(FielderSlot slot) : Player(positionOf(slot)), slot_(slot) {}

bool Fielder::hasBall() const
{
    return theBall.holder() == this;
}

bool Fielder::isSelected() const
{
    return theFieldTeam.selectedFielder() == this;
}

std::string_view Fielder::logicName() const
{
    constexpr std::string_view Names[LogicCodeCount] = {
        "COVER_1B",    "COVER_2B",  "COVER_3B",  "COVER_HOME", "BACKUP_1B",   "BACKUP_2B", "BACKUP_3B",
        "BACKUP_HOME", "BACKUP_RF", "BACKUP_CF", "BACKUP_LF",  "BACKUP_BOTH", "CUTOFF",    "RELAY"};
    return Names[logic_];
}

std::string_view Fielder::actionName() const
{
    constexpr std::string_view Names[ActionCodeCount] = {
        "DO_LOGIC",   "GET_READY",    "CHASE_BALL", "FIELD_BALL", "THROW_BALL",  "STEP_ON_1B",  "STEP_ON_2B",
        "STEP_ON_3B", "STEP_ON_HOME", "TAG_AT_1B",  "TAG_AT_2B",  "TAG_AT_3B",   "TAG_AT_HOME", "RUN_DOWN",
        "<DUGOUT",    "HOLD_AT_1B",   "HOLD_AT_2B", "HOLD_AT_3B", "HOLD_AT_HOME"};
    return Names[action_];
}

void Fielder::setUp()
{
    resetFigure(OIF_SET);
    anim().playFlags().set(Anim::Looping);
    if (!takePart(theSituation.ids.fielders[slot_], theScoreboard.fieldingTeam()))
        return;
    anim().setMirrored(throwsLeft_);
    anim().setSpeedScale(100);
    setSpeedPercent(isPitcher() ? RecoveringSpeedPercent : FieldingSpeedPercent);
    anim().setPosition(theSituation.fielderPositions[slot_]);
    anim().setHeading(readyHeading());
    target_ = point();
    catchPoint_ = {point(), 0};

    const PositionTuning& tuning = theFieldTeam.tuning(slot_);
    // Skill shifts the base delay by a percentage: base 10, skill 50 and -10 percent give 10 - 5 =
    // 5 ticks. A sum below zero counts as no wait.
    waitTimer_.start(MaxInt(tuning.delayBase + PercentOf(fieldingSkill(), tuning.delaySkillPercent), 0));
    // update() returns at once for an invisible fielder, so hiding the others also keeps them from
    // acting.
    if (theGameSet.isBattingPractice())
        anim().setVisible(isPitcher() || isCatcher());
}

int Fielder::reactionTicks() const
{
    // The estimate shrinks as the wait runs down: with 12 ticks left and a slop of 3 it is 15, and
    // later only the slop remains.
    return waitTimer_.remaining() + tuned(Tune::generalSlop);
}

void Fielder::resetPursuit()
{
    pursuit_ = Pursuit::Unplanned;
    isCatchArmed_ = isTurningAway_ = isAimingAtReceiver_ = false;
    actionTimer_.start(0);
}

void Fielder::setLogic(LogicCode logic)
{
    // With DO_LOGIC in place first, changeLogic() is sure to drop the old plan.
    action_ = DO_LOGIC;
    changeLogic(logic);
}

void Fielder::changeLogic(LogicCode logic)
{
    logic_ = logic;
    // During any other action the plan belongs to that action, perhaps with a catch already armed,
    // and must survive the new job.
    if (action_ == DO_LOGIC)
        resetPursuit();
}

void Fielder::swapLogic(LogicCode logic)
{
    Fielder* other = theFieldTeam.fielderWithLogic(logic);
    if (!other) {
        AssertionFailed();
    } else if (other != this) {
        // The other man must get logic_ before it is overwritten. If this one has COVER_2B and
        // wants COVER_1B, the opposite order would leave both with COVER_1B.
        other->changeLogic(logic_);
        changeLogic(logic);
    }
}

void Fielder::setAction(ActionCode action)
{
    // Asking again for the current action must not throw away its plan or restart its timer.
    if (action == action_)
        return;
    action_ = action;
    resetPursuit();
}

void Fielder::update()
{
    if (!isVisible())
        return;
    anim().update();
    if (moveByAnimation())
        return;
    if (isSelected() && !isLetGo())
        humanStep();
    else
        doAction();
}

void Fielder::doAction()
{
    switch (action_) {
    case DO_LOGIC: return doLogic();
    case GET_READY: return getReady();
    case CHASE_BALL: return chaseBall();
    case FIELD_BALL: return fieldBall();
    case TO_DUGOUT: return toDugout();
    default: break;
    }

    // Everything left needs the ball. The range tests rely on the order of the codes and on
    // THROW_BALL and RUN_DOWN being taken out first; subtracting the first code of a group gives
    // the base, so TAG_AT_3B is 2 past TAG_AT_1B, which is third.
    if (!hasBall())
        AssertionFailed("A fielder makes a play without the ball.");
    else if (action_ == THROW_BALL)
        throwBall();
    else if (action_ == RUN_DOWN)
        runDown();
    else if (action_ <= STEP_ON_HOME)
        stepOnBase(static_cast<Base>(action_ - STEP_ON_1B));
    else if (action_ <= TAG_AT_HOME)
        tagAtBase(static_cast<Base>(action_ - TAG_AT_1B));
    else
        holdAtBase(static_cast<Base>(action_ - HOLD_AT_1B));
}

void Fielder::doLogic()
{
    switch (logic_) {
    case COVER_1B:
    case COVER_2B:
    case COVER_3B:
    case COVER_HOME: return coverBase(coveredBase());
    case BACKUP_1B:
    case BACKUP_2B:
    case BACKUP_3B:
    case BACKUP_HOME: return backUpBase(static_cast<Base>(logic_ - BACKUP_1B));
    case BACKUP_RF: return backUpFielder(theFieldTeam.rightFielder());
    case BACKUP_CF: return backUpFielder(theFieldTeam.centerFielder());
    case BACKUP_LF: return backUpFielder(theFieldTeam.leftFielder());
    case BACKUP_BOTH: return backUpBoth();
    case CUTOFF: return cutOff();
    case RELAY: return relay();
    }
}

bool Fielder::saveFrame(MemBuf& stream) const
{
    return anim().save(stream) && stream.put(logic_, action_);
}

bool Fielder::loadFrame(MemBuf& stream)
{
    if (!anim().load(stream))
        return false;
    Transfer io(stream, Transfer::Direction::Load);
    // The codes come in the order in which saveFrame() puts them, and are held to their enums
    // because the name tables are indexed by them.
    return io.within(logic_, COVER_1B, RELAY).within(action_, DO_LOGIC, HOLD_AT_HOME).ok();
}

} // namespace ballpark
