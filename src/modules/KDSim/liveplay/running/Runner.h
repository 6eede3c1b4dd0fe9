#pragma once

/// One man of the batting side in live play. On every tick he plays out his logic state: he runs, slides, touches a
/// base, goes back, walks off, or waits and watches the ball.

#include "modules/KDSim/liveplay/people/Player.h"

namespace ballpark {

/// The values travel in replays.
enum RunnerLogic : int {
    NOTHING,
    I_AM_OUT, ///< Finishes his run, and then walks off.
    GO_TO_DUGOUT,
    GO_BACK, ///< Base by base, the ball being dead.
    WALK,
    TAKE_BASE, ///< Base by base, as an award.
    RUN_THRU,  ///< The batter overruns first and comes back.
    ON_BASE,
    // From here on he counts as running, and can be put out.
    RETREAT,
    ADVANCE,
    WAIT_AND_SEE, ///< Leads off until he knows whether the ball will be caught.
    PART_WAY,     ///< Edges off his base by the time that he can spare.
    TAG_UP,
    DOUBLE_STEAL, ///< Goes when the catcher throws on another runner.
};
constexpr int RunnerLogicCount = DOUBLE_STEAL + 1;

class Runner : public Player {
public:
    explicit Runner(RunnerSlot slot);

    void setUp() override;
    void update() override;
    void draw() override;
    void stand() override;
    void run() override { runAs(RUN_RUN); }
    void dive() override { anim().changeId(RUN_DIVE); }

    RunnerSlot slot() const { return slot_; }
    bool isBatter() const { return slot_ == BatterSlot; }
    /// The last base that he touched.
    Base base() const { return base_; }
    Base nextBase() const { return ballpark::nextBase(base_); }
    Base startBase() const { return startBase_; }
    /// The base that he is running to, forward or back.
    Base destination() const { return isAdvancing() ? nextBase() : base_; }
    bool hasReached(Base base) const { return base_ >= base; }
    /// To his next base from where he stands, and to a later one from the base before it.
    int ticksToRunLeg(Base to) const
    {
        return anim().ticksBetween(to == nextBase() ? point() : BasePoint(previousBase(to)), BasePoint(to));
    }
    /// The way that the base path leads to that base.
    static BinAngle headingToBase(Base base);

    RunnerLogic logic() const { return logic_; }
    bool isRunning() const { return logic_ > ON_BASE; }
    bool isOnBase() const { return logic_ == ON_BASE; }
    bool isAdvancing() const { return logic_ == ADVANCE; }
    bool hasBasesToGo() const { return logic_ >= GO_BACK && logic_ <= RUN_THRU && base_ != targetBase_; }
    std::string_view logicName() const;
    std::string_view baseName() const;

    bool isActive() const { return has(Active); }
    bool isOut() const { return has(Out); }
    bool wasInPlay() const { return has(TookPart); }
    /// By the batted ball that began the play.
    bool isForced() const { return has(Forced); }
    bool isForcedTo(Base base) const;
    bool isLeadRunner() const;
    bool isLeadRunnerInCloseGame() const;
    /// A tag would put him out.
    bool isOffBag() const;

    /// For every state but TAKE_BASE, RETREAT and ADVANCE, which are decisions and are set raw.
    void setLogic(RunnerLogic logic);
    void setLogicRaw(RunnerLogic logic);
    void putOut();
    void collideWithCatcher() { anim().changeId(RUN_COLLIDE_CATCHER); }

    bool shouldAdvance() const;
    bool canAdvanceTo(Base base) const;
    /// These two tell whether he goes.
    bool startAdvance();
    bool retreat();

    /// 26 bytes of each replay frame.
    bool saveFrame(MemBuf& stream) const;
    bool loadFrame(MemBuf& stream);

private:
    friend class RunnerTeam;

    /// They share the figure's word of flags, and so travel in replays.
    enum Flag : unsigned {
        Active = 0x100,
        OutMarker = 0x200,
        Forced = 0x400,
        Out = 0x800,
        TookPart = 0x1000,
        Sent = 0x2000,      ///< He ran with the pitch.
        Commanded = 0x4000, ///< A person told him to.
    };
    /// How far he has got with a state: choosing a waypoint, on his way to it, and beyond it.
    enum Step : int { Planning, ToWaypoint, PastWaypoint };

    bool has(Flag flag) const { return anim().playFlags().test(flag); }
    void mark(unsigned flags) { anim().playFlags().set(flags); }
    void unmark(unsigned flags) { anim().playFlags().clear(flags); }
    bool isForcedOn() const { return isForcedTo(nextBase()); }
    /// A point on the way to the next base.
    Vec2 leadPoint(int lead) const { return BasePoint(base_) + Vec2::polar(lead, headingToBase(nextBase())); }

    void startFromBox();
    void startFromGround();
    bool startWithPitch();
    void holdBase();
    void countAsComingFromBehind();

    void finishRunAndWalkOff();
    void goToDugout();
    void goBack();
    void walk();
    void takeBase();
    void runThrough();
    void stayOnBase();
    void runBack();
    void runOn();
    void waitAndSee();
    void goPartWay();
    void tagUp();
    void awaitThrow();

    void standFacingNextBase();
    void watchBallFromWaypoint();
    void score();
    int leadToWaitAt() const;
    bool isBeatenTo(Base base) const;
    bool mayGoPartWay() const;

    bool playSpecialAnimation();
    bool reachNextBase();
    bool trySlide();
    bool isSlideNeededAt(Base base) const;

    RunnerSlot slot_;
    RunnerLogic logic_ = NOTHING;
    int step_ = Planning; ///< PART_WAY counts its second thoughts here.
    Base base_ = NoBase;
    Base startBase_ = NoBase;
    Base targetBase_ = NoBase;
    Base baseAtThrow_ = NoBase;
    TickTimer outTimer_;
    BinAngle slideHeading_ = 0;
    Vec2 slideOffset_; ///< How far the slide carries his leading hand or foot.
};

} // namespace ballpark
