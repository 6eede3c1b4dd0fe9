#pragma once

/// One defender in live play. He has a logic code, which is his job for the play, and an action, which is what he is
/// doing now. On every tick he runs the routine of his action; DO_LOGIC runs that of his job.
///
/// The routines are in units by their subject: Pursuit, Positioning, Catching, Throwing, Tag, SyncMoves and Selected.

#include "modules/KDSim/liveplay/fielding/ActionCode.h"
#include "modules/KDSim/liveplay/fielding/LogicRows.h"
#include "modules/KDSim/liveplay/people/Player.h"

#include <optional>

namespace ballpark {

class Runner;
struct FieldingCommand;

class Fielder : public Player {
public:
    /// The time of a play that cannot be made.
    static constexpr int NeverTicks = 9999;
    /// Nobody runs flat out with a glove on, and the pitcher has to come out of his follow-through first.
    static constexpr int FieldingSpeedPercent = 80;
    static constexpr int RecoveringSpeedPercent = 50;

    explicit Fielder(FielderSlot slot);

    void setUp() override;
    void update() override;
    void draw() override;
    void stand() override { anim().startLooping(OIF_SET); }
    void run() override { runAs(action_ == RUN_DOWN ? INF_RUN_DOWN : OIF_RUN); }
    void dive() override { anim().changeId(OIF_DIVE_TO_CATCH); }

    FielderSlot slot() const { return slot_; }
    bool isPitcher() const { return slot_ == SlotP; }
    bool isCatcher() const { return slot_ == SlotC; }
    /// One of the four who play the bases.
    bool isInfielder() const { return slot_ <= SlotSS; }
    bool isOutfielder() const { return ballpark::isOutfielder(slot_); }
    /// Beyond the infield, whoever he is.
    bool isDeep() const { return point().approxLength() >= feet(155); }
    bool hasBall() const;
    /// A person controls him.
    bool isSelected() const;

    LogicCode logic() const { return logic_; }
    ActionCode action() const { return action_; }
    std::string_view logicName() const;
    std::string_view actionName() const;
    /// Drops what he is doing for the new job.
    void setLogic(LogicCode logic);
    /// He turns to the new job when he has finished what he is doing.
    void changeLogic(LogicCode logic);
    /// He takes that job, and whoever had it takes his.
    void swapLogic(LogicCode logic);
    void setAction(ActionCode action);
    bool isCoveringBase() const { return logic_ <= COVER_HOME; }
    /// For one who covers a base.
    Base coveredBase() const { return static_cast<Base>(logic_ - COVER_1B); }
    /// Whether there can be a play at that base for him to think of.
    bool shouldCover(Base base) const;
    /// Whether the defence could get the n-th runner from the lead at that base.
    static bool possibleOutAt(Base base, int n);

    // Going for the ball.
    void resetPursuit();
    void planPursuit();
    /// He will run to meet the ball there, though another may be nearer.
    void joinChase(Vec3 meetingPoint, int meetingStep);
    void getJump();
    int reactionTicks() const;
    /// His run, and the time that he needs to start it.
    int ticksToReach(Vec2 place) const { return ticksTo(place) + reactionTicks(); }
    /// Where he means to meet the ball, and where his feet will be then.
    Vec2 catchPointOf() const { return catchPoint_; }
    Vec2 target() const { return target_; }
    bool isCatchArmed() const { return isCatchArmed_; }
    /// For the man who is to field a loose ball: until he has it, and has got it to the base.
    int ticksToFieldAndGetBallTo(Base base);
    static bool wouldBeatRunner(const Runner& runner);
    void takeBall();

    // With the ball.
    void decideThrow();
    /// A throw that was decided before the play began.
    void executeThrow(Fielder& receiver, Vec2 place);
    /// Skips the wind-up of a long throw.
    void releaseAtOnce();
    void stopThrowWithBall();
    /// Gets him ready for a throw that is about to come. True if he will take it at his base.
    bool expectThrow();
    /// In feet a second.
    int throwSpeed(int distance) const;
    int throwTime(Vec2 from, Vec2 to) const;
    int throwTimeTo(Vec2 place) const { return throwTime(point(), place); }
    bool isBeyondThrowRange(Vec2 place) const;
    /// How soon he can cut the runner off on foot.
    int runDownTime(const Runner& runner) const;

    // Under a person's control.
    /// A throw that was asked for comes before any other command.
    void readHumanInput(FieldingCommand& command, std::optional<Base>& askedThrow);
    void forgetHumanInput() { humanMove_ = HumanMove::Stand; }

    /// 18 bytes of each replay frame.
    bool saveFrame(MemBuf& stream) const;
    bool loadFrame(MemBuf& stream);

protected:
    /// How far out of his way he will go for a ball: a chaser flings himself even at one that he cannot get.
    enum class Reach { Usual, Effort };

    // The catcher has his own moves for all of these.
    virtual Vec2 scoopCatchPoint(BinAngle facing) const { return catchOffsetFor(OIF_RUNNING_SCOOP, facing); }
    virtual Vec2 popupCatchPoint(BinAngle facing) const { return catchOffsetFor(OIF_CATCH_POPFLY, facing); }
    virtual void leap() { anim().changeId(INF_LEAP_TO_CATCH); }
    virtual bool tryScoop() { return trySyncCatch(OIF_SCOOP); }
    virtual bool tryLongPopup() { return trySyncCatch(OIF_LONG_CATCH_POPFLY); }
    virtual bool tryPopup() { return trySyncCatch(OIF_CATCH_POPFLY); }
    virtual bool tryLeap(Reach reach) { return tryForTheCrowd(INF_LEAP_TO_CATCH, reach); }
    virtual bool tryDive(Reach reach) { return tryForTheCrowd(OIF_DIVE_TO_CATCH, reach); }
    virtual bool tryRunningScoop() { return trySyncCatch(OIF_RUNNING_SCOOP); }
    virtual void throwAnimation();
    virtual bool tryRunningTag(Runner& runner) { return trySyncTag(OIF_RUNNING_TAG, runner); }
    virtual bool tryTagSlide(Runner& runner) { return trySyncTag(INF_TAG_SLIDE, runner); }
    virtual bool holdsOnAfterCollision(const Runner&) { return true; }
    /// True while a move owns him.
    virtual bool moveByAnimation();

    Vec2 catchOffsetFor(AnimId id, BinAngle facing) const;
    /// These start the move only if his glove will meet the ball, or the runner.
    bool trySyncCatch(AnimId id, Reach reach = Reach::Usual);
    bool trySyncTag(AnimId id, const Runner& runner);
    void catchAtCatchFrame();
    void tagAtTagFrame();
    void releaseAtReleaseFrame();
    void lieStillAtLastFrame();
    /// The ends of a move, each of which gives what moveByAnimation does.
    bool playThenStand(int turn = 0);
    bool playThenGetUp(AnimId getUp);

private:
    /// The values are those of the debugging label.
    enum class Pursuit { Unplanned, WaitingUnder, MustIntercept, Intercepting, Closing };
    enum class HumanMove { Stand, Run, Jump, Dive, Turn };

    void doAction();
    void doLogic();

    void coverBase(Base base);
    void backUpBase(Base base);
    void backUpFielder(const Fielder& other);
    void backUpPoint(Vec2 place);
    void backUpBoth();
    void cutOff();
    void relay();
    void getReady();
    void toDugout();
    void leaveBallAtMound();
    Vec2 readySpot() const;
    BinAngle readyHeading() const;
    void goToReadySpot();
    void goAndWatch(Vec2 place, Vec2 watched);
    void standWatchingBall();
    bool isTimeToReconsider();

    void fieldBall();
    void chaseBall();
    bool isChaseOver(const Fielder& fielding) const;
    static bool shouldLetRollFoul();
    bool tryCatchOnSpot();
    bool tryCatchAtBase();
    bool tryCatchOnTheRun();
    void choosePursuit();
    void planApproach();
    int reachStep();
    bool findCatchNear();
    void closeIn();
    bool hasLetBallBy() const;
    void pickUpAtWall();
    void stopAtWall();

    void attemptCatch();
    bool catchRoll();
    void chargeMissedCatch() const;

    void throwBall();
    void throwWithoutPlay();
    bool readyToThrow(Fielder& receiver, Vec2 place);
    bool turnToThrow(Vec2 place);
    int longestThrow() const;
    Vec2 aimAt(const Fielder& receiver, Vec2 place) const;
    void releaseThrow();

    void stepOnBase(Base base);
    void tagAtBase(Base base);
    void holdAtBase(Base base);
    void runDown();
    bool throwAheadOf(const Runner& runner, Base base);
    void chaseRunner(const Runner& runner, Base behind);
    bool tryTagPlanRunner();
    bool applyTag();
    void checkForceAtBase();

    bool tryForTheCrowd(AnimId id, Reach reach);
    bool isWorthDiving(int ticksToCatch) const;
    /// His heading for a move that is to bring his glove to that place, as far as he can turn for it.
    BinAngle headingToBring(Vec2 gloveOffset, Vec2 place) const;
    void catchAndTag();

    void humanStep();
    bool isLetGo() const;
    void orderThrow(Base base);
    /// Who takes a throw at that base, given that this man has the ball.
    Fielder& receiverAt(Base base);
    void steer(const FieldingCommand& command);
    bool isSteeredFromBehind() const;

    FielderSlot slot_;
    LogicCode logic_ = COVER_1B;
    ActionCode action_ = DO_LOGIC;
    Pursuit pursuit_ = Pursuit::Unplanned;
    Vec3 catchPoint_;
    BinAngle catchHeading_ = 0;
    bool isCatchArmed_ = false;
    bool isTurningAway_ = false;      ///< He spins the long way round to throw.
    bool isAimingAtReceiver_ = false; ///< And not at a base that the man is making for.
    HumanMove humanMove_ = HumanMove::Stand;
    BinAngle moveHeading_ = 0;
};

} // namespace ballpark
