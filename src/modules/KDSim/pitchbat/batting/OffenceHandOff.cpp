/// Offence: where live play finds its men.

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

struct Lead {
    Vec2 direction;
    std::array<int, RunnerActor::Running + 1> feetByState;
};

/// By Base.
constexpr Lead Leads[] = {{{-1, 1}, {0, 6, 9, 12, 15}}, {{-1, -1}, {0, 8, 13, 18, 21}}, {{1, -1}, {0, 6, 9, 12, 15}}};

/// The base paths run at this angle to the axes, and a way along one is split between them.
constexpr int BasePathAngle = angleFromDegrees(45);

/// The man on second sees the pitcher turn, and mostly gets a step back; all but always before the first pitch.
bool readsPickoff(const RunnerActor& runner)
{
    constexpr int LeastChance = 69;
    constexpr int AllButSure = 99;
    if (theSituation.exitCode != BpiExitCode::Pickoff || runner.base() != SecondBase ||
        runner.leadState() != RunnerActor::LongestLead)
        return false;
    const int hold = theDefence.pitcher().entry().skills.at(Skill::HoldRunners);
    const int edge = (runner.speed() + 100 - hold) / 2;
    const int chance =
        theDefence.pitchesToBatter() == 0 ? AllButSure : LeastChance + PercentOf(edge, 100 - LeastChance);
    return theRandom.below(100) < chance;
}

/// The ground that he has gained since he broke, along each axis. The further the first baseman is from the bag, the
/// more the man on first can take.
int headStart(const RunnerActor& runner)
{
    constexpr int BestJump = 12;
    // He runs 20 units a tick, and a tenth of his speed more.
    constexpr int LeastUnitsPerTick = 20;
    constexpr int SpeedPerUnit = 10;
    constexpr int JumpAngle = angleFromDegrees(35);
    // Half the time he gets twice the jump.
    constexpr int GoodJumpChance = 50;
    constexpr int PastTheFirstBasemanAngle = angleFromDegrees(40);
    const int unitsPerTick = runner.speed() / SpeedPerUnit + LeastUnitsPerTick;
    int gained = MulSin(TicksPerFrame * unitsPerTick * ClampInt(runner.leadCounter(), 0, BestJump), JumpAngle);
    if (theRandom.chance(GoodJumpChance))
        gained *= 2;
    if (runner.base() == FirstBase) {
        const int offTheBag = theSituation.fielderPositions[Slot1B].approxDistanceTo(BasePoint(FirstBase));
        gained += MulSin(offTheBag / 2, PastTheFirstBasemanAngle);
    }
    return gained;
}

/// A man who runs with the pitch is on his way, whether he was seen to break or not.
Vec2 startingPoint(const RunnerActor& runner, bool runs)
{
    const Lead& lead = Leads[runner.base()];
    const int state = runs ? RunnerActor::Running : runner.leadState() - (readsPickoff(runner) ? 1 : 0);
    int gained = MulSin(feet(lead.feetByState[state]), BasePathAngle);
    if (runs)
        gained += headStart(runner);
    return BasePoint(runner.base()) + lead.direction * gained;
}

} // namespace

bool Offence::runsWithPitch(const RunnerActor& runner) const
{
    if (!runner.isPresent() || !isStealingAllowed())
        return false;
    const bool isBatted = isBattedBall(theSituation.exitCode);
    if (isBatted && isForcedToRun(runner.base()))
        return true;
    // He was only going on the bunt: he goes if there is one.
    if (runner.hasOrder(RunnerActor::Sacrifice) && !runner.hasOrder(RunnerActor::StealCalled))
        return isBatted;
    return runner.isStealing() || (signals_.test(DoubleSteal) && !isFirstAndThirdDoubleSteal());
}

void Offence::handOff()
{
    theSituation.runsWithPitch = {};
    theSituation.runnerPositions[OnDeckSlot] = onDeck_.position();
    theSituation.runnerPositions[BatterSlot] = batter_.position();
    for (const RunnerActor& runner : runners_) {
        const bool runs = runsWithPitch(runner);
        theSituation.runsWithPitch[runner.slot()] = runs;
        theSituation.runnerPositions[runner.slot()] =
            runner.isPresent() ? Vec3(startingPoint(runner, runs), 0) : runner.position();
    }
    storeBatterIds();
    theSituation.batsLeft = batter_.hitter().batsLeft();
}

} // namespace ballpark
