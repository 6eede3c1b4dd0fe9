/// Offence: its men, its manager's signs, and a person's commands.

#include "modules/KDSim/pitchbat/batting/Offence.h"

#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/BatterNumbers.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>
#include <functional>

namespace ballpark {

Offence theOffence;

namespace {

constexpr int SecondsToWalkUp = 10;

// The inclination scales the chance before the draw: a chance of 40 with an inclination of 50
// comes to 20, so draws of 0 to 19 call the play. A chance of 0 cannot pass, though it still uses
// up a draw.
bool managerCalls(int chance, Tune inclination)
{
    return theRandom.below(100) < PercentOf(chance, tuned(inclination));
}

} // namespace

void Offence::setup()
{
    theBatterNumbers.load();
}

ControlLevel Offence::level(Role role) const
{
    // The level is looked up at the moment of asking and not kept, so callers in the middle of a
    // pitch go by the settings as they stand then.
    return theRealism.controlLevel(side_, role);
}

void Offence::startPitch()
{
    prompt_ = Prompt::None;
    onDeck_.resetAnimation();
    batter_.resetAnimation();
    for (RunnerActor& runner : runners_)
        runner.resetAnimation();

    // The side has to be settled first, because the devices and the two batters are both looked up
    // by it.
    side_ = theScoreboard.battingTeam();
    setDevices(theBpi.isNormalPlay() ? theRealism.humanControl(side_) : NoHuman);
    placeBatters();
    questions_.rewind();
}

// Clearing the announced id makes announceBatter introduce the leadoff man even if he was the last
// one it named for this object.
void Offence::newHalfInning()
{
    theSituation.clearBatterIds();
    announcedBatter_ = 0;
}

void Offence::newBatter()
{
    clearSignals();
    // The order has to advance before placeFigures, which takes the batter and the man on deck
    // from the roster's current place in it.
    theRosters[side_].nextBatter();
    if (theGameSet.isBattingPractice())
        theRosters[side_].resetBatter();
    theScoreboard.addTime(SecondsToWalkUp);
    placeFigures();
    questions_.proposePinchPlayers(side_);
}

void Offence::newPitch()
{
    if (theBpi.isNormalPlay())
        clearSignals();
    batter_.prepareForPitch();
    for (RunnerActor& runner : runners_)
        runner.prepareForPitch();
    placeFigures();
    // An injury replacement changes who belongs in the figures just placed, so they are placed
    // again before anything below reads them.
    if (questions_.proposeInjuryReplacements(side_))
        placeFigures();
    // The id follows the current batter only until there are two strikes. A pinch hitter who comes
    // up with two strikes already against his predecessor therefore does not replace him here.
    if (!currentCount().hasTwoStrikes())
        theSituation.strikeoutBatter = batter_.playerId();

    state_ = State::NewPitch;
    requests_.clear(LineupAsked);
    // While a request is set, is() fails for whatever state is asked about, so outside normal play
    // they are dropped to let the pitch run through. In normal play, a person whose batting is
    // left to the computer gets the manager's menu first, since no swing prompt would stop for
    // him.
    if (!theBpi.isNormalPlay())
        requests_.zero();
    else if (level(Role::Batting) == ControlLevel::Computer && !isComputer())
        requests_.set(ManagerMenu);
    // This comes last because outlook() reads the batter, the man on deck and the runners from the
    // figures placed above.
    managerSignals();
}

void Offence::placeBatters()
{
    onDeck_.placeAt(true);
    batter_.placeAt(true);
    onDeck_.attachPlayer(theRosters[side_].batter(1));
    batter_.attachPlayer(theRosters[side_].batter());
    storeBatterIds();
    // The matchup depends on both men, so it follows the attaching of the new batter.
    batter_.adjustForMatchup(fieldingRoster().pitcher());
}

void Offence::storeBatterIds() const
{
    // An id of 0 stands for nobody, as it does for the bases in placeFigures; in batting practice
    // no one waits on deck.
    theSituation.ids.runners[OnDeckSlot] = theGameSet.isBattingPractice() ? std::int16_t{0} : onDeck_.playerId();
    theSituation.ids.runners[BatterSlot] = batter_.playerId();
}

void Offence::placeFigures()
{
    placeBatters();
    for (RunnerActor& runner : runners_) {
        // The situation's ids decide who is on base. For 0 no roster entry is looked up and the
        // figure is merely placed as absent.
        const int id = theSituation.ids.runners[runner.slot()];
        if (id != 0)
            runner.attachPlayer(theRosters[side_].entryById(id));
        runner.placeAt(id != 0);
    }
    theBackdrop.setFirstBaseInset(runnerOnFirst() && !theGameSet.isSimMode());
    theBackdrop.setThirdBaseInset(runnerOnThird() && !theGameSet.isSimMode());
}

Outlook Offence::outlook() const
{
    const Pitcher& pitcher = theDefence.pitcher();
    Outlook game = {.count = currentCount(),
                    .outs = theScoreboard.outs(),
                    .inning = theScoreboard.inning(),
                    .lead = theScoreboard.lead(side_),
                    .homeBats = side_ == HomeTeam,
                    .isCloseAndLate = isCloseAndLate(),
                    .isStealingAllowed = isStealingAllowed(),
                    .batter = batter_.hitter(),
                    .onDeck = onDeck_.hitter(),
                    .pitcherIsUp = theRosters[side_].pitcherIsUp(),
                    .pitcherHand = pitcher.hand(),
                    .pitcherHold = pitcher.entry().skills.at(Skill::HoldRunners),
                    .pitcherFielding = pitcher.fieldingRating(),
                    .pitcherInStretch = pitcher.worksFromStretch(),
                    .pitcherIsWild = fieldingRoster().pitcherLosingControl()};
    // Empty bases keep the default entry of the outlook, so only men who are really there carry a
    // speed and a lead.
    for (const RunnerActor& runner : runners_) {
        if (runner.isPresent())
            game.runners[runner.base()] = Outlook::Runner{runner.speed(), runner.leadState()};
    }
    return game;
}

void Offence::managerSignals()
{
    if (theGameSet.isBattingPractice()) {
        clearSignals();
        return;
    }
    // Where a person manages, the signs are left exactly as he has given them.
    if (level(Role::Managing) != ControlLevel::Computer)
        return;

    const Outlook game = outlook();
    // Both bases are tried independently, so one pitch can carry both steal signs. A speed of 70
    // passes the first test on draws of 30 to 99, which is 70 times in 100.
    for (const Base base : {FirstBase, SecondBase}) {
        // The faster the man, the more often his manager so much as thinks of it.
        const bool thinksOfIt = theRandom.below(100) >= 100 - game.runner(base).speed;
        if (managerCalls(thinksOfIt ? stealChance(game, base) : 0, Tune::offManStealChancePct))
            addSignals((base == FirstBase ? StealSecond : StealThird) | Take);
    }
    // The sacrifice is weighed only if the hit and run was not called, so this method does not
    // give both. The squeeze below has its own draw and may join either.
    if (managerCalls(hitAndRunChance(game), Tune::offManHNRChancePct))
        addSignals(HitAndRun);
    else if (managerCalls(sacrificeChance(game), Tune::offManSacChancePct))
        addSignals(SacrificeBunt);
    if (managerCalls(squeezeChance(game), Tune::offManSqueezeChancePct))
        addSignals(Squeeze);
}

/// Nobody is there to take off a sign that would strike the batter out.
void Offence::adoptSignals()
{
    // In normal play the current signs also become the standing ones. Otherwise the standing ones
    // are reused, and what two strikes remove stays removed for later pitches: HitAndRun with
    // Take, 80, becomes 16.
    if (theBpi.isNormalPlay())
        standingSignals_ = signals_;
    else if (currentCount().hasTwoStrikes())
        standingSignals_.clear(Squeeze | Take | SacrificeBunt);
    // Outside normal play this overwrites whatever managerSignals has just added.
    signals_ = standingSignals_;
}

void Offence::applySignals()
{
    if (signals_.test(Take))
        batter_.request(Batter2d::TakeSign);
    // Without a man on third the squeeze is ignored altogether, bunt included, whereas the
    // sacrifice below has the batter bunt even with the bases empty.
    if (signals_.test(Squeeze) && runnerOnThird()) {
        runners_[ThirdBase].order(RunnerActor::Squeeze);
        batter_.request(Batter2d::BuntSign);
    }
    if (signals_.test(SacrificeBunt)) {
        // leadRunner() gives NoBase when nobody is on, which must not be used as an index.
        if (hasRunners())
            runners_[leadRunner()].order(RunnerActor::Sacrifice);
        batter_.request(Batter2d::BuntSign);
    }
    if (signals_.test(HitAndRun) && hasRunners()) {
        runners_[leadRunner()].order(RunnerActor::HitAndRun);
        batter_.request(Batter2d::HitAndRunSign);
    }
    sendRunners();
}

void Offence::sendRunners()
{
    const auto send = [](RunnerActor& runner) {
        runner.order(RunnerActor::GoOnPitch);
        runner.chooseLead();
    };
    for (RunnerActor& runner : runners_) {
        // With men on the corners, the one on third waits for the throw to second.
        const bool goes = isFirstAndThirdDoubleSteal() ? runner.base() == FirstBase : runner.isPresent();
        if (signals_.test(DoubleSteal) && goes)
            send(runner);
    }
    for (RunnerActor& runner : runners_) {
        // The steal signs are consecutive bits in the order of the bases: shifting by 0, 1 or 2
        // gives StealSecond, StealThird or StealHome.
        if (signals_.test(StealSecond << runner.base())) {
            runner.chooseLead();
            runner.order(RunnerActor::StealCalled);
        }
    }
    // These men go whatever the signs say.
    for (RunnerActor& runner : runners_) {
        if (isForcedToRun(runner.base()))
            send(runner);
    }
}

/// With two out and a full count, a man who would be forced has nothing to lose.
bool Offence::isForcedToRun(Base base) const
{
    // The range ends just past the runner's own base, so he and the men behind him must all be
    // there. For SecondBase, which is 1, first and second have to be occupied.
    return theScoreboard.outs() == OutsPerHalf - 1 && currentCount().isFull() &&
           std::all_of(runners_.begin(), runners_.begin() + base + 1, std::mem_fn(&RunnerActor::isPresent));
}

Base Offence::leadRunner() const
{
    return runnerOnThird() ? ThirdBase : runnerOnSecond() ? SecondBase : runnerOnFirst() ? FirstBase : NoBase;
}

bool Offence::isStealOn() const
{
    return isStealingAllowed() && std::ranges::any_of(runners_, &RunnerActor::isStealing);
}

bool Offence::isFirstAndThirdDoubleSteal() const
{
    return signals_.test(DoubleSteal) && runnerOnFirst() && runnerOnThird();
}

bool Offence::allReady() const
{
    return batter_.isReady() && std::ranges::all_of(runners_, &RunnerActor::isReady);
}

// A person's commands.

void Offence::openManagerMenu()
{
    // The open menu stalls the pitch, because is() fails while the request stands. The state
    // itself is untouched, so closing the menu resumes the pitch where it was.
    requests_.set(ManagerMenu);
    prompt_ = Prompt::None;
}

void Offence::closeManagerMenu()
{
    requests_.clear(ManagerMenu);
    prompt_ = Prompt::None;
}

void Offence::openLineupCard()
{
    requests_.set(LineupOpen | LineupAsked);
    prompt_ = Prompt::None;
}

bool Offence::takeLineupRequest()
{
    return takeFlag(requests_, LineupAsked);
}

void Offence::closeLineupCard()
{
    // LineupAsked is not cleared here. It holds up the pitch just as LineupOpen does, so the
    // request also has to be taken through takeLineupRequest().
    requests_.clear(LineupOpen);
    prompt_ = Prompt::None;
}

void Offence::chooseSwing(SwingMode mode)
{
    batter_.setMode(mode);
    // From here chooseApproach carries on at the next update, either asking for a location or
    // stepping in once the pitch is decided.
    state_ = State::ModeChosen;
    prompt_ = Prompt::None;
}

void Offence::chooseLocation(int location)
{
    constexpr unsigned Rows[] = {AimUp, AimMiddle, AimDown};
    constexpr unsigned Columns[] = {AimLeft, AimMiddle, AimRight};
    if (location < 0 || location >= LocationCount)
        return;
    // The row is the quotient and the column the remainder: location 5 gives row 1 and column 2,
    // so AimMiddle with AimRight. Numbers outside the grid have been turned away before they could
    // index the tables.
    batter_.locationCommand(Rows[location / 3] | Columns[location % 3]);
    prompt_ = Prompt::None;
    stepIn();
}

void Offence::runnerCommand(int command)
{
    const int bases = static_cast<int>(runners_.size());
    // With three bases, command 5 gives index 1 and lies above 3, so the man on second is told to
    // retreat. Numbers outside 1 to 6 do nothing.
    if (command >= 1 && command <= 2 * bases)
        runners_[(command - 1) % bases].order(command <= bases ? RunnerActor::Advance : RunnerActor::Retreat);
}

void Offence::startSwing()
{
    prompt_ = Prompt::None;
    // The batter makes up his mind before the swing is requested, since watchBall leaves that to
    // the person at these levels.
    batter_.think();
    swingNow();
}

} // namespace ballpark
