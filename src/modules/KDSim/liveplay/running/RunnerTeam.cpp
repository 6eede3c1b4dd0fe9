/*
 * Gives the runners their logic states and target bases, and leaves the running itself to
 * Runner::update. One of the start methods hands out the states when a play opens; then update
 * carries out a person's command, tick applies the dead-ball rules before the runners move, and
 * completeAwards puts the bases in order. Decisions go from the lead runner back, because the man
 * ahead limits the one behind. No table of occupied bases is kept: queries work from the last base
 * that each active runner touched, so a change to it shows at once. createRunners must come before
 * anything that looks at a runner.
 */
#include "modules/KDSim/liveplay/running/RunnerTeam.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/Count.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <algorithm>
#include <iterator>

namespace ballpark {

RunnerTeam theRunnerTeam;

namespace {

// The man on deck is not listed, so neither of the two helpers below ever meets him.
constexpr RunnerSlot FromTheLead[] = {FromThirdSlot, FromSecondSlot, FromFirstSlot, BatterSlot};

} // namespace

// Defined here, where Runner is a complete type, because the header only declares it and
// unique_ptr needs the whole type to delete one.
RunnerTeam::RunnerTeam() = default;
RunnerTeam::~RunnerTeam() = default;

// The test is run on active runners only, and no further than the first match. nthActive relies on
// this, as its test counts its own calls.
template <class Test>
Runner* RunnerTeam::firstFromLead(Test test) const
{
    for (const RunnerSlot slot : FromTheLead) {
        if (runner(slot).isActive() && test(runner(slot)))
            return &runner(slot);
    }
    return nullptr;
}

template <class Action>
void RunnerTeam::forEachFromLead(Action action) const
{
    for (const RunnerSlot slot : FromTheLead) {
        if (runner(slot).isActive())
            action(runner(slot));
    }
}

void RunnerTeam::createRunners()
{
    for (int slot = 0; slot < RunnerSlotCount; ++slot)
        runners_[slot] = std::make_unique<Runner>(static_cast<RunnerSlot>(slot));
}

ControlLevel RunnerTeam::runningControl() const
{
    return theRealism.controlLevel(theScoreboard.battingTeam(), Role::Running);
}

// A command left from before is dropped. isHumanRunning_ keeps the answer of this moment, while
// isComputerRunning asks the settings anew on each call.
void RunnerTeam::resetControl()
{
    command_ = {};
    isHumanRunning_ = !isComputerRunning();
    input().setDevices(theRealism.humanControl(theScoreboard.battingTeam()));
}

void RunnerTeam::startPlay()
{
    resetControl();
    for (const auto& runner : runners_)
        runner->setUp();
}

void RunnerTeam::update()
{
    if (!isOn())
        return;
    input().poll();
    handleCommands();
}

void RunnerTeam::tick()
{
    if (!isOn())
        return;
    // The rules come first, so that a runner plays this tick in the state that they have just
    // given him.
    applyDeadBallRules();
    for (const auto& runner : runners_)
        runner->update();
}

void RunnerTeam::startBallInPlay()
{
    batter().startFromBox();
    startWithBatterRunning();
}

void RunnerTeam::startWithBatterRunning()
{
    // A man is forced on when those behind him leave him no base, so with men on first and third
    // the batter forces only the man from first.
    forEachFromLead([](Runner& runner) {
        if (runner.isForcedOn())
            runner.mark(Runner::Forced);
        if (runner.isBatter())
            runner.setLogicRaw(ADVANCE);
        else if (!runner.startWithPitch())
            runner.holdBase();
    });
}

// Under advanced control the person decides for himself, and nothing is done here.
void RunnerTeam::reactAfterContact()
{
    if (isAdvancedRunning())
        return;
    const bool isCatchable = theFieldTeam.couldBeCaught();
    forEachFromLead([&](Runner& runner) {
        if (runner.isAdvancing()) {
            // With two out a catch ends the half inning, so turning back would gain nothing. With
            // fewer, a runner off his base could be put out there after the catch.
            if (!areTwoOut() && isCatchable && theBall.isHigh())
                runner.retreat();
        } else if (areTwoOut()) {
            // A man on second does not run into a ball that is hit in front of him.
            if (runner.base() != SecondBase || !theFieldTeam.isGrounderToLeftSide())
                runner.startAdvance();
        } else if (runner.base() == ThirdBase) {
            // The defence must choose between him and the double play.
            if (theFieldTeam.isGrounderOrBunt() && !isCatchable && leadingRunnerAt(FirstBase))
                runner.startAdvance();
        }
    });
}

void RunnerTeam::startWalk(bool isHitBatter, bool isBatterDown)
{
    if (isBatterDown)
        batter().startFromGround();
    forEachFromLead([&](Runner& runner) {
        // The ball is dead once it hits the batter, so nobody goes on with a steal and all take
        // WALK. After ball four it is live, and a man who is not forced may still run with the
        // pitch.
        if (isHitBatter || runner.isForcedOn())
            runner.setLogic(WALK);
        else if (!runner.startWithPitch())
            runner.holdBase();
    });
}

void RunnerTeam::startStrikeout()
{
    startWithoutBatter();
}

void RunnerTeam::startWithoutBatter()
{
    forEachFromLead([](Runner& runner) {
        if (runner.isBatter())
            runner.setLogic(GO_BACK);
        else if (!runner.startWithPitch())
            runner.holdBase();
    });
}

void RunnerTeam::startPickoffOrSteal(bool isDoubleSteal)
{
    forEachFromLead([&](Runner& runner) {
        // Those who did not go with the pitch either wait for the throw on another runner, in a
        // double steal, or make for their base.
        if (runner.isBatter())
            runner.setLogic(GO_BACK);
        else if (!runner.startWithPitch())
            runner.setLogicRaw(isDoubleSteal ? DOUBLE_STEAL : RETREAT);
    });
}

void RunnerTeam::startWildPitch()
{
    if (theScoreboard.strikes() < StrikesForOut) {
        // Two out lifts the bar: the batter may then run even with first base taken, as the double
        // play would no longer matter.
        startWithoutBatter();
    } else if (runner(FromFirstSlot).isActive() && !areTwoOut()) {
        // With first base taken he may not run on a third strike, or the catcher would drop it for a double play.
        thePlayResult.strikeout();
        startWithoutBatter();
    } else {
        thePlayResult.uncaughtThirdStrike();
        theScoreboard.resetCount();
        startWithBatterRunning();
    }
}

void RunnerTeam::allGoBack()
{
    forEachFromLead([](Runner& runner) { runner.setLogic(GO_BACK); });
}

// A runner in TAG_UP is named by forcedRunner at the base he started from, and handleCommands
// passes him over.
void RunnerTeam::startTagUp()
{
    forEachFromLead([](Runner& runner) { runner.setLogic(TAG_UP); });
}

void RunnerTeam::noteThrowBases()
{
    forEachFromLead([](Runner& runner) { runner.baseAtThrow_ = runner.base(); });
}

void RunnerTeam::sendBack(Base base)
{
    Runner* trailing = trailingRunnerAt(base);
    Runner* leading = leadingRunnerAt(base);
    // A man forced to this base needs it himself, so nobody ahead can come back to it.
    if (!leading || forcedRunner(base)) {
        AssertionFailed();
        return;
    }
    if (trailing != leading)
        trailing->countAsComingFromBehind();
    // When the base has no room for him, the men behind are turned first, one base further down
    // with each call, and he turns last.
    if (!leading->canAdvanceTo(base))
        sendBack(previousBase(base));
    leading->setLogicRaw(RETREAT);
}

void RunnerTeam::handleCommands()
{
    constexpr int SentBackPercent = 25;
    if (command_.kind == Command::None || isComputerRunning() || theBall.isFoul() || theBall.hasLeftField())
        return;

    // The command is cleared only after it has been used to find the runner, and before it is
    // known whether he will go. It gets one try, whereas the early return above leaves it pending.
    Runner* runner = runnerCommanded();
    const bool isRetreat = command_.kind == Command::Retreat;
    command_ = {};
    if (!runner || !runner->isReadyOrRunning() || runner->logic() == TAG_UP || runner->logic() == WALK)
        return;
    if (!(isRetreat ? runner->retreat() : runner->startAdvance()))
        return;
    runner->mark(Runner::Commanded);
    // Percentage points, not a quarter of his speed: 100 becomes 75, and 80 becomes 55.
    if (isRetreat)
        runner->setSpeedPercent(runner->speedPercent() - SentBackPercent);
}

Runner* RunnerTeam::runnerCommanded() const
{
    // To advance, the base named is the one ahead of the runner, so second means the man who last
    // touched first. The batter's run to first cannot be commanded.
    const Base base = command_.base;
    if (command_.kind == Command::Advance)
        return base > FirstBase ? leadingRunnerAt(previousBase(base)) : nullptr;

    // To retreat to first, a man standing on second is chosen before one who is caught between the
    // two. Nobody is fetched back from home, hence the limit at third.
    Runner* ahead = base < ThirdBase ? trailingRunnerAt(nextBase(base)) : nullptr;
    if (ahead && ahead->isOnBase())
        return ahead;
    Runner* between = leadingRunnerAt(base);
    return between && !between->isOnBase() ? between : nullptr;
}

/// Each of these holds on every tick once it holds, and changes nothing after the first.
void RunnerTeam::applyDeadBallRules()
{
    // The first rule that fits wins, so an award still stands when the side is out. The test for a
    // ball that has left the field comes after the known ways of leaving it, and catches what they
    // do not explain.
    if (theBall.isFoul())
        allGoBack();
    else if (theBall.hasBouncedOut())
        awardBases(2, AwardFrom::Pitch);
    else if (theBall.isHomeRun())
        awardBases(BaseCount, AwardFrom::Pitch);
    else if (theBall.wasThrownOutOfPlay())
        awardForOverthrow();
    else if (theBall.hasLeftField())
        AssertionFailed("Ball over wall, don't know how.");
    else if (theScoreboard.isSideOut())
        forEachFromLead([](Runner& runner) { runner.setLogic(GO_TO_DUGOUT); });
}

void RunnerTeam::awardForOverthrow()
{
    // Order matters: an infielder's first throw earns two bases even when the ball was not batted.
    // Only later throws, and an outfielder's first on a batted ball, are paid for from the bases
    // in noteThrowBases.
    const Fielder* thrower = theBall.previousHolder();
    if (!thrower)
        AssertionFailed();
    else if (theBall.isFirstRelease() && thrower->isInfielder())
        awardBases(2, AwardFrom::Pitch);
    else if (theBall.isFirstRelease() && !theBall.isBattedBall())
        awardBases(1, AwardFrom::Pitch);
    else
        awardBases(2, AwardFrom::Throw);
}

void RunnerTeam::awardBases(int count, AwardFrom from)
{
    // Two runners between the same bases are due the same award, and the second has to stop a base short of it.
    Base furthestFree = HomePlate;
    forEachFromLead([&](Runner& runner) {
        // The rules call this on every tick, and a runner already under way to his award keeps his
        // target. He still limits those behind him below.
        if (runner.logic() != TAKE_BASE) {
            const Base held = from == AwardFrom::Throw ? runner.baseAtThrow_ : runner.startBase();
            // Two bases from the throw, with two men who had both last touched first: the lead man
            // gets third, which leaves second as the furthest free, and the other stops there.
            runner.targetBase_ = static_cast<Base>(MinInt(held + count, furthestFree));
            runner.setLogicRaw(TAKE_BASE);
        }
        // Home has room for everybody, so a man sent there does not hold back the next.
        if (runner.targetBase_ != HomePlate)
            furthestFree = previousBase(runner.targetBase_);
    });
}

void RunnerTeam::completeAwards()
{
    for (const RunnerSlot slot : FromTheLead) {
        Runner& due = runner(slot);
        // Goes by state and not by isActive. Anybody in another state keeps the base that he last
        // touched.
        if (due.logic() != GO_BACK && due.logic() != WALK && due.logic() != TAKE_BASE)
            continue;
        due.base_ = due.targetBase_;
        if (due.base() == HomePlate)
            thePlayResult.recordRun(slot);
    }
    // Has to follow the loop, since it compares the bases that the awards have just filled.
    settleSharedBases();
}

/// A play cut off while a runner is on his way can leave him sharing the last base that he touched with those who
/// have reached it behind him. One man holds a base: a man forced on by those behind him gives it up and takes the
/// next; otherwise it stays his, and the man behind him goes back to the base before. A batter still on his way to
/// first was forced to it, and his turn is over, so first is his.
void RunnerTeam::settleSharedBases()
{
    Runner& hitter = batter();
    if (hitter.isActive() && hitter.isRunning() && hitter.base() == NoBase && !theScoreboard.isSideOut())
        hitter.base_ = FirstBase;

    constexpr Base FromTheTop[] = {ThirdBase, SecondBase, FirstBase};
    // Each step moves a man one base, and nobody has more than four to go either way.
    for (int step = 0; step < RunnerSlotCount * BaseCount; ++step) {
        // With nobody or one man at a base, leading and trailing are the same pointer; they differ
        // only when it is shared.
        const auto* shared = std::ranges::find_if(
            FromTheTop, [&](Base base) { return leadingRunnerAt(base) != trailingRunnerAt(base); });
        if (shared == std::end(FromTheTop))
            return;
        Runner* ahead = leadingRunnerAt(*shared);
        // Two men share second. With a batter on first, three have not reached third and only two
        // bases lie before it, so the lead man moves up. With first empty they are two for two
        // bases, and the rear man drops back to first.
        if (forcedRunner(nextBase(*shared)) == ahead) {
            ahead->base_ = nextBase(*shared);
            if (ahead->base() == HomePlate)
                thePlayResult.recordRun(ahead->slot());
        } else {
            Runner* behind = trailingRunnerAt(*shared);
            behind->base_ = previousBase(*shared);
        }
    }
}

Runner& RunnerTeam::nthRunner(int n) const
{
    RunnerSlot found = OnDeckSlot;
    for (const RunnerSlot slot : FromTheLead) {
        // Zero gives the lead man. A number beyond the last visible runner gives that last one,
        // and the man on deck stands in when none is visible.
        if (runner(slot).isVisible() && n-- >= 0)
            found = slot;
    }
    return runner(found);
}

Runner* RunnerTeam::nthActive(int n) const
{
    // Unlike nthRunner, this gives null when the number is too high.
    return firstFromLead([&](const Runner&) { return n-- == 0; });
}

Runner* RunnerTeam::leadingRunnerAt(Base base) const
{
    return firstFromLead([&](const Runner& runner) { return runner.base() == base; });
}

Runner* RunnerTeam::trailingRunnerAt(Base base) const
{
    Runner* last = nullptr;
    forEachFromLead([&](Runner& runner) { last = runner.base() == base ? &runner : last; });
    return last;
}

Runner* RunnerTeam::forcedRunner(Base base) const
{
    Runner* foremost = nullptr;
    int behind = 0;
    for (const auto& runner : runners_) {
        if (!runner->isActive())
            continue;
        // He must get back to his starting base before the ball does, however many runners are
        // behind him.
        if (runner->logic() == TAG_UP && runner->startBase() == base)
            return runner.get();
        if (!runner->hasReached(base)) {
            foremost = runner.get();
            ++behind;
        }
    }
    // There is room for one runner on each base before this one.
    return behind > base ? foremost : nullptr;
}

Runner* RunnerTeam::runnerToPlayAt(Base base) const
{
    // A man coming up from the base before is preferred to one who is off this base and has to
    // return to it.
    Runner* coming = leadingRunnerAt(previousBase(base));
    if (coming && coming->isAdvancing())
        return coming;
    Runner* returning = trailingRunnerAt(base);
    return returning && returning->isRunning() && !returning->isAdvancing() ? returning : nullptr;
}

Runner* RunnerTeam::leadRunning() const
{
    return firstFromLead([](const Runner& runner) { return runner.isRunning(); });
}

Runner* RunnerTeam::nearestRunner(Vec2 point) const
{
    Runner* nearest = nullptr;
    forEachFromLead([&](Runner& runner) {
        // On equal distance the runner further back is chosen, since he is looked at later.
        if (!nearest || runner.distanceTo(point) <= nearest->distanceTo(point))
            nearest = &runner;
    });
    return nearest;
}

RunnerState RunnerTeam::occupiedBases() const
{
    RunnerState bases = 0;
    forEachFromLead([&](const Runner& runner) { bases |= runner.base() == NoBase ? 0 : runnerOn(runner.base()); });
    return bases;
}

bool RunnerTeam::anyAdvancing() const
{
    return firstFromLead([](const Runner& runner) { return runner.isAdvancing(); }) != nullptr;
}

bool RunnerTeam::anyOtherRunning(const Runner* except) const
{
    return firstFromLead([&](const Runner& runner) { return &runner != except && runner.isRunning(); }) != nullptr;
}

bool RunnerTeam::anyBasesToGo() const
{
    return firstFromLead([](const Runner& runner) { return runner.hasBasesToGo(); }) != nullptr;
}

void RunnerTeam::pushDrawables(ActorList& actors) const
{
    for (const auto& runner : runners_)
        runner->pushOnto(actors);
}

bool RunnerTeam::saveFrames(MemBuf& stream) const
{
    // Stops at the first runner that fails. Frames and players alike are written and read in slot
    // order, so the two sides must change together.
    return std::ranges::all_of(runners_, [&](const auto& runner) { return runner->saveFrame(stream); });
}

bool RunnerTeam::loadFrames(MemBuf& stream)
{
    return std::ranges::all_of(runners_, [&](const auto& runner) { return runner->loadFrame(stream); });
}

bool RunnerTeam::savePlayers(MemBuf& stream) const
{
    return std::ranges::all_of(runners_, [&](const auto& runner) { return runner->save(stream); });
}

bool RunnerTeam::loadPlayers(MemBuf& stream)
{
    // The side is the one at bat when this is called, so the scoreboard must already show the
    // right half inning.
    const Side side = theScoreboard.battingTeam();
    return std::ranges::all_of(runners_, [&](const auto& runner) { return runner->load(stream, side); });
}

} // namespace ballpark
