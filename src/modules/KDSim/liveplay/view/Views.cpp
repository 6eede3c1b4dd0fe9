/*
 * Gives the scorer and the cameras their own interfaces to live play, so that neither handles its
 * objects directly. Both views hold no data: each call goes to the ball, the teams or the umpires'
 * calls as they stand at that moment. The scorer's view can also act on play, by putting runners
 * out, completing awards and setting off calls, while the cameras' view only reads. What it reads
 * comes back as copies, and people who may be absent as optionals.
 */
#include "modules/KDSim/liveplay/view/Views.h"

#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/liveplay/umpires/UmpireVoice.h"
#include "modules/KDSim/records/scoring/PlayField.h"
#include "modules/KDSim/stadium/park/Scenes.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/replay/Vcr.h"

namespace ballpark {
namespace {

class ScorersView final : public PlayField {
public:
    // A snapshot: a retire() or completeAwards() that follows does not alter a RunnerView already
    // handed out, so ask again after either.
    RunnerView runner(RunnerSlot slot) const override
    {
        const Runner& runner = at(slot);
        return {.id = runner.id(),
                .tookPart = runner.wasInPlay(),
                .isActive = runner.isActive(),
                .isOut = runner.isOut(),
                .isForced = runner.isForced(),
                .startBase = runner.startBase(),
                .base = runner.base()};
    }

    BallView ball() const override
    {
        return {.isBatted = theBall.isBattedBall(),
                .isFoul = theBall.isFoul(),
                .isCaughtOnFly = theBall.isCaughtOnFly(),
                .isHomeRun = theBall.isHomeRun()};
    }

    // Measured from where the ball is now, not from where it will land.
    FielderSlot fielderNearestBall() const override { return theFieldTeam.nearestFielder(theBall.position()).slot(); }
    bool isForcedTo(RunnerSlot slot, Base base) const override { return at(slot).isForcedTo(base); }
    int ticksToGetBallTo(Base base) const override { return theFieldTeam.ticksToBase(base); }
    int ticksToRunLeg(RunnerSlot slot, Base to) const override { return at(slot).ticksToRunLeg(to); }

    void retire(RunnerSlot slot) override { at(slot).putOut(); }
    void completeAwards() override { theRunnerTeam.completeAwards(); }
    // The call is placed at the point where the fielder stands as it is made; the overload below
    // does the same for a runner.
    void signalOutAt(FielderSlot fielder) override { theUmpireCalls.callOutAt(theFieldTeam.fielder(fielder).point()); }
    void signalOutAt(RunnerSlot runner) override { theUmpireCalls.callOutAt(at(runner).point()); }

    void playCatchSound(FielderSlot fielder) override
    {
        (theFieldTeam.fielder(fielder).isDiving() ? DivingCatchCall : CatchCall).shoutAt();
    }

private:
    // Static, so the const queries and the methods that change a runner can share it. The
    // reference is to the live runner, not a copy.
    static Runner& at(RunnerSlot slot) { return theRunnerTeam.runner(slot); }
};

class CamerasView final : public LiveScene {
public:
    bool isRunning() const override { return theArcade.isOn(); }
    bool isReplaying() const override { return theVcr.isOn(); }

    // This slot, like the batter, the runner on deck and the nth runner, is reached through a
    // reference, so the result is never empty. The holder, the selected fielder and the chaser
    // come as pointers and may be missing.
    MaybePerson fielder(FielderSlot slot) const override { return seen(&theFieldTeam.fielder(slot)); }
    MaybePerson batter() const override { return seen(&theRunnerTeam.batter()); }
    MaybePerson onDeck() const override { return seen(&theRunnerTeam.runner(OnDeckSlot)); }
    MaybePerson nthRunner(int n) const override { return seen(&theRunnerTeam.nthRunner(n)); }
    MaybePerson ballHolder() const override { return seen(theBall.holder()); }
    MaybePerson selectedFielder() const override { return seen(theFieldTeam.selectedFielder()); }
    MaybePerson chasingFielder() const override { return seen(theFieldTeam.fielderWithAction(FIELD_BALL)); }

    // Empty while no fielder has the FIELD_BALL action. Otherwise it is the judged catch point,
    // which is asked for separately from the catchPoint() that ball() reports as the landing
    // point.
    std::optional<Vec2> chaserCatchPoint() const override
    {
        return chasingFielder() ? std::optional(theBall.catchPointAsJudged()) : std::nullopt;
    }

    SeenBall ball() const override
    {
        return {.position = theBall.position(),
                .heading = theBall.flight().angles().heading,
                .landingPoint = theBall.catchPoint(),
                .held = theBall.isHeld(),
                .loose = theBall.isLoose(),
                .landed = theBall.hasLanded(),
                .leftField = theBall.hasLeftField(),
                .ruledFair = theBall.isFair(),
                .homeRun = theBall.isHomeRun(),
                .justLeftField = theBall.hasJustLeftField(),
                .justRuledFair = theBall.hasJustBecome(Ball::Fair),
                .justBatted = theBall.hasJustBecome(Ball::Batted)};
    }

private:
    // Null becomes an empty optional. Somebody who is there but not visible still gives a value,
    // with the flag false, so callers must look at both.
    static MaybePerson seen(const Person* person)
    {
        return person ? MaybePerson({person->point(), person->heading(), person->isVisible()}) : std::nullopt;
    }
};

} // namespace

// Not const, unlike camerasView(), since the scorer's methods change play. The single instance is
// made on the first call.
PlayField& scorersView()
{
    static ScorersView view;
    return view;
}

const LiveScene& camerasView()
{
    static const CamerasView view;
    return view;
}

} // namespace ballpark
