#pragma once

/// The one ball of live play: who holds it, how it is released, and the rulings that depend on it alone, such as fair
/// or foul, a home run, and a throw into the stands.

#include "engine/Utility/Switchable.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/liveplay/ball/BallPictures.h"
#include "modules/KDSim/liveplay/ball/Projectile.h"

namespace ballpark {

class Fielder;

class Ball : public Switchable {
public:
    /// The values travel in replays.
    enum Flag : unsigned {
        CaughtOnFly = 0x1,
        Foul = 0x2,
        Fair = 0x4,
        PastCornerBase = 0x8,
        HomeRun = 0x10,
        BouncedOut = 0x20,
        LookedFoul = 0x40,
        ThrownOutOfPlay = 0x80,
        FirstRelease = 0x100,
        Batted = 0x200,
    };

    /// Before each play, and when a replay starts over.
    void reset();
    /// The three ways in which a play starts. The first two take the launch from the situation.
    void hitIntoPlay(bool isBunt);
    void pitchGetsAway();
    void placeAtRest();

    void giveTo(FielderSlot slot);
    /// Set the speed first.
    void throwTo(Vec2 target);
    void setSpeed(int feetPerSecond) { flight_.setSpeed(feetPerSecond); }
    void drop(BinAngle heading);
    void deflect(Deflection kind, BinAngle fielderHeading);
    /// A fielder has played the ball without holding it, which settles whether it is fair.
    void markPlayed();

    void tick();

    const Projectile& flight() const { return flight_; }
    Projectile& flight() { return flight_; }
    Vec3 position() const { return flight_.position(); }
    Vec2 catchPoint() const { return flight_.catchPoint(); }
    /// As the man who is to field it sees it.
    Vec2 catchPointAsJudged() const;
    /// Where to look for it: where it will come down, or once it has, where it is.
    Vec2 playPoint() const { return hasLanded() ? position().xy() : catchPoint(); }
    Vec3 pointAhead(int steps) const { return flight_.pointAt(flight_.currentStep() + steps); }
    bool landsWithin(int steps) const { return flight_.currentStep() + steps >= flight_.groundStep(); }
    bool hasLanded() const { return flight_.hasLanded(); }
    bool hasLeftField() const { return flight_.hasLeftField(); }
    /// It rises more than twenty feet, which gives everybody time to think.
    bool isHigh() const { return flight_.apexHeight() > 20 * UnitsPerFoot; }
    /// In fair ground, or no more than seven feet foul.
    bool isNearFoulLine() const;

    /// Null for nobody.
    Fielder* holder() const;
    Fielder* previousHolder() const;
    bool isHeld() const { return flight_.flags().test(Projectile::Held); }
    bool isLoose() const { return !isHeld(); }
    /// A batted ball that no fielder has held yet.
    bool isLive() const { return flight_.flags().test(Projectile::Live); }
    bool isNotLive() const { return !isLive(); }
    bool wasPlayed() const { return flight_.flags().test(Projectile::Played); }

    bool isBattedBall() const { return flags_.test(Batted); }
    bool isCaughtOnFly() const { return flags_.test(CaughtOnFly); }
    bool isFair() const { return flags_.test(Fair); }
    bool isFoul() const { return flags_.test(Foul); }
    bool isRuled() const { return flags_.anySet(Fair | Foul); }
    bool mayRollFoul() const { return flags_.test(LookedFoul); }
    bool isHomeRun() const { return flags_.test(HomeRun); }
    bool hasBouncedOut() const { return flags_.test(BouncedOut); }
    bool wasThrownOutOfPlay() const { return flags_.test(ThrownOutOfPlay); }
    /// The latest release was the pitch, or the fielders' first.
    bool isFirstRelease() const { return flags_.test(FirstRelease); }
    /// True if the flag was set during the latest tick.
    bool hasJustBecome(Flag flag) const { return flags_.test(flag) && !previousFlags_.test(flag); }
    bool hasJustLeftField() const { return hasLeftField() && !hadLeftField_; }
    /// How far from home plate it comes down.
    int carryInFeet() const { return catchPoint().length() / UnitsPerFoot; }

    void pushDrawables(ActorList& actors);
    /// The ring on the ground that closes in as a fly ball comes down.
    void drawCatchZone() const;
    void setTrailLength(int length);
    int spinFrame() const { return spinFrame_; }

    /// 38 bytes of each replay frame.
    bool saveFrame(MemBuf& stream) const;
    bool loadFrame(MemBuf& stream);

private:
    void loadLaunch();
    Fielder* release();
    void afterStep();
    void afterLeavingField();
    void callInfieldFly();
    void judgeFairOrFoul();
    void callFairOrFoul();
    void rememberLastTick();
    void extendTrails(bool isMoving);

    Projectile flight_;
    Flags16 flags_;
    Flags16 previousFlags_;
    bool hadLeftField_ = false;
    FielderSlot holder_ = NoFielder;
    FielderSlot previousHolder_ = NoFielder;
    std::uint16_t spinFrame_ = 0;
    bool isInfieldFlyCalled_ = false;

    BallSprite sprite_{*this, BallLayer::Air};
    BallSprite shadow_{*this, BallLayer::Ground};
    BallTrail trail_{*this, BallLayer::Air};
    BallTrail shadowTrail_{*this, BallLayer::Ground};
};

/// True while a fielder could still get to the ball.
inline bool BallIsPlayable()
{
    return theBall.isLoose() && !theBall.hasLeftField();
}

} // namespace ballpark
