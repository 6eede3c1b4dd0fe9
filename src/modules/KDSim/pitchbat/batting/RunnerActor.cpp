#include "modules/KDSim/pitchbat/batting/RunnerActor.h"

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

constexpr int ShortLead = 2;
constexpr Vec2 BattersBox = {-60, 0};

struct BasePath {
    Vec2 start;
    int heading;
    Vec2 step; ///< In each animation frame of his lead.
    ScriptId leadScript;
    ScriptId runScript;
};

/// By Base.
constexpr BasePath BasePaths[] = {
    {{1849, 1909}, angleFromDegrees(135), {-9, 9}, LeadOffFirst, RunFromFirst},
    {{-30, 3758}, angleFromDegrees(-135), {-15, -15}, LeadOffSecond, RunFromSecond},
    {{-1879, 1849}, angleFromDegrees(-45), {9, -9}, LeadOffThird, RunFromThird},
};

/// In animation frames: before his first step off the base, and between steps.
constexpr int LongestFirstDelay = 10;
constexpr int LongestStepDelay = 5;

/// The frame of the run scripts at which he is in full stride.
constexpr int StrideFrame = 3;

/// How soon he reads the pitcher's motion: mostly at once.
constexpr int JumpFrames[] = {1, 1, 1, 1, 1, 1, 2, 3};

/// The jump that is too late to go on.
int hopelessJump(int runnerSpeed, int pitcherSpeed)
{
    constexpr int Grades = 5;
    constexpr int Table[Grades][Grades] = {
        {4, 4, 3, 2, 1}, {4, 4, 3, 2, 1}, {4, 4, 4, 3, 2}, {4, 4, 4, 4, 3}, {4, 4, 4, 4, 3}};
    const auto grade = [](int rating) { return ClampInt(rating / 20, 0, Grades - 1); };
    return Table[grade(runnerSpeed)][grade(pitcherSpeed)];
}

int pitchersQuickness()
{
    return theDefence.pitcher().entry().skills.at(Skill::Speed);
}

bool isRunningCount(Count count)
{
    return count.hasThreeBalls() || (count.strikes == 0 && count.balls > 0);
}

} // namespace

void RunnerActor::attachPlayer(const RosterEntry& entry)
{
    SpritePerson::attachPlayer(entry);
    speed_ = entry.skills.at(Skill::Speed);
}

void RunnerActor::placeAt(bool isPresent)
{
    isPresent_ = isPresent;
    leadState_ = 0;
    if (!isPresent || slot_ == OnDeckSlot) {
        setPose({theStadiumModel.onDeckSpot(theOffence.side()), 0}, angleFromDegrees(-45));
        sprite_.reset();
    } else if (slot_ == BatterSlot) {
        setPose({BattersBox, 0}, -QuarterTurn);
    } else {
        setPose({BasePaths[base()].start, 0}, BasePaths[base()].heading);
        leadSize_ = leadSize();
    }
}

int RunnerActor::leadSize() const
{
    if (theRealism.controlLevel(theOffence.side(), Role::Running) >= ControlLevel::Standard)
        return ShortLead;
    const bool thinksOfSecond =
        base() == FirstBase && !theSituation.hasRunnerOn(SecondBase) && isRunningCount(currentCount());
    return thinksOfSecond || speed_ >= tuned(Tune::longLeadSpeed) ? LongestLead : ShortLead;
}

void RunnerActor::prepareForPitch()
{
    orders_.zero();
    hasLead_ = false;
    jumpFrame_.reset();
    leadCounter_ = 0;
}

void RunnerActor::startLead()
{
    order(LeadOff);
    delay_ = theShowRandom.below(LongestFirstDelay);
}

void RunnerActor::startSecondaryLead()
{
    order(SecondaryLead);
    delay_ = theShowRandom.below(LongestFirstDelay);
}

void RunnerActor::chooseLead()
{
    jumpFrame_.reset();
    leadCounter_ = 0;
    const int frame = JumpFrames[theRandom.below(std::size(JumpFrames))];
    if (!isStealingAllowed() || (!hasOrder(GoOnPitch) && frame >= hopelessJump(speed_, pitchersQuickness())))
        return;

    jumpFrame_ = frame;
    leadSize_ = LongestLead;
    startLead();
    if (theGameSet.isSimMode()) {
        leadState_ = Running;
        leadCounter_ = jumpAt(frame);
    }
}

void RunnerActor::leadUnseen(bool isThrowOver)
{
    // A man who means to steal has his long lead when the pitcher throws over, and has not gone yet.
    if (!isPresent_ || (isStealing() && !isThrowOver))
        return;
    if (isThrowOver) {
        leadState_ = leadSize_;
    } else if (hasOrder(HitAndRun) && canGo()) {
        // Going at the release, he has no jump beyond his lead.
        leadState_ = Running;
        leadCounter_ = 0;
    } else {
        leadState_ = LongestLead;
    }
}

/// A slow man on the mound, an early start and a slow pitch all help.
int RunnerActor::jumpAt(int deliveryFrame) const
{
    constexpr int SlowestMotionFrames = 4;
    constexpr int QuicknessPerFrame = 16;
    constexpr int FlightFramesAtOneMph = 400;
    const int motion = SlowestMotionFrames - pitchersQuickness() / QuicknessPerFrame;
    const int flight = FlightFramesAtOneMph / MaxInt(theDefence.pitcher().pitchSpeed(), 1);
    return motion + flight - deliveryFrame;
}

void RunnerActor::update()
{
    if (!isPresent_)
        return;
    if (orders_.anySet(HitAndRun | Squeeze | Sacrifice))
        leadSize_ = LongestLead;

    const BasePath& path = BasePaths[base()];
    const ScriptId script = advanceScript();
    if (script == NoScript)
        sprite_.startScript(path.leadScript, 0, SpriteAnim::Ended);
    else if (script == path.runScript)
        run();
    else if (sprite_.isEnded())
        standOffBase();
    else if (sprite_.isDone())
        finishStep();
    else
        setPosition(position() + Vec3(sprite_.isBackward() ? -path.step : path.step, 0));
}

bool RunnerActor::canGo() const
{
    const RunnerActor* const ahead = base() == ThirdBase ? nullptr : theOffence.runnerOn(nextBase(base()));
    return (!ahead || ahead->isStealing()) && isStealingAllowed();
}

bool RunnerActor::isTimeToBreak() const
{
    const Pitcher& pitcher = theDefence.pitcher();
    // On a sacrifice he goes once the ball is down, and is no base stealer if it never is.
    const bool hasCue = jumpFrame_ == pitcher.deliveryFrame() || (hasOrder(Squeeze) && pitcher.deliveryFrame() != 0) ||
                        (hasOrder(HitAndRun) && pitcher.hasReleased()) ||
                        (hasOrder(Sacrifice) && theBall2d.isInFlight());
    return hasCue && leadState_ == LongestLead && canGo();
}

bool RunnerActor::isDelayOver()
{
    if (delay_-- > 0)
        return false;
    delay_ = theShowRandom.below(LongestStepDelay);
    return true;
}

/// Between steps, he obeys the most pressing of his orders.
void RunnerActor::standOffBase()
{
    if (isTimeToBreak()) {
        breakForNextBase(jumpAt(theDefence.pitcher().deliveryFrame()));
    } else if (hasOrder(ReturnToBase)) {
        orders_.clear(Advance | LeadOff | SecondaryLead);
        stepBack(ReturnToBase);
    } else if (hasOrder(LeadOff)) {
        if (isDelayOver() && !stepOutTo(leadSize_)) {
            hasLead_ = true;
            orders_.clear(LeadOff);
        }
    } else if (hasOrder(Advance)) {
        if (!stepOutTo(LongestLead))
            obeyAdvance();
    } else if (hasOrder(Retreat)) {
        stepBack(Retreat);
    } else if (hasOrder(SecondaryLead) && isDelayOver() && !stepOutTo(LongestLead)) {
        orders_.clear(SecondaryLead);
    }
}

/// Sent from his longest lead. If he goes before the pitcher moves, it helps to be behind the pitcher's back.
void RunnerActor::obeyAdvance()
{
    const Pitcher& pitcher = theDefence.pitcher();
    const Base faced = pitcher.hand() == Hand::Left ? FirstBase : ThirdBase;
    if (!theDefence.aboutToDeliver() || !canGo())
        orders_.clear(Advance);
    else if (pitcher.deliveryFrame() > 0)
        breakForNextBase(jumpAt(pitcher.deliveryFrame()));
    else
        breakForNextBase(base() == faced ? 1 : 2);
}

bool RunnerActor::stepOutTo(int lead)
{
    if (leadState_ >= lead)
        return false;
    ++leadState_;
    sprite_.startScript(BasePaths[base()].leadScript);
    return true;
}

void RunnerActor::stepBack(Order order)
{
    if (leadState_ == 0)
        orders_.clear(order);
    else
        sprite_.startScript(BasePaths[base()].leadScript, 0, SpriteAnim::Backward);
}

void RunnerActor::finishStep()
{
    if (sprite_.isBackward())
        --leadState_;
    sprite_.startScript(BasePaths[base()].leadScript, 0, SpriteAnim::Ended);
    orders_.clear(Advance | Retreat);
}

void RunnerActor::breakForNextBase(int jump)
{
    leadCounter_ = jump;
    leadState_ = Running;
    sprite_.startScript(BasePaths[base()].runScript);
}

/// A pitch that is slowed for the batter slows him as much.
void RunnerActor::run()
{
    const BasePath& path = BasePaths[base()];
    orders_.clear(Advance | SecondaryLead);
    if (sprite_.isDone())
        sprite_.startScript(path.runScript, 0, 0, {}, StrideFrame);

    const auto stride = [](int step) {
        const int length = MaxInt(PercentOf(2 * AbsInt(step), theRealism.pitchSpeed(theOffence.side())), 1);
        return step < 0 ? -length : length;
    };
    setPosition(position() + Vec3(stride(path.step.x), stride(path.step.y), 0));
}

} // namespace ballpark
