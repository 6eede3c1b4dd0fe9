/*
 * Gives the catcher his own animations for the catches, tags and throws that Fielder asks for
 * through its virtual methods. Most overrides just name the animation to try; the tag at the
 * plate, the collision and the stepping of the animations have logic of their own.
 */
#pragma once

/// The catcher thinks like any fielder, but has moves of his own, and blocks the plate.

#include "modules/KDSim/liveplay/fielding/Fielder.h"

namespace ballpark {

class Catcher : public Fielder {
public:
    Catcher() : Fielder(SlotC) {}

    void setUp() override;
    void stand() override { anim().startLooping(CHR_SET); }
    void run() override { runAs(action() == RUN_DOWN ? CHR_RUN_DOWN : CHR_RUN); }
    void dive() override { anim().changeId(CHR_CATCH_DIVE); }
    /// He is half out of his crouch already when the play begins.
    void comeUpWithPitch();

private:
    Vec2 scoopCatchPoint(BinAngle facing) const override { return catchOffsetFor(CHR_SCOOP, facing); }
    Vec2 popupCatchPoint(BinAngle facing) const override { return catchOffsetFor(CHR_CATCH_POPUP, facing); }
    void leap() override { anim().changeId(CHR_LEAP_TO_CATCH); }
    bool tryScoop() override { return trySyncCatch(CHR_SCOOP); }
    bool tryLongPopup() override { return trySyncCatch(CHR_LONG_CATCH_POPUP); }
    bool tryPopup() override { return trySyncCatch(CHR_CATCH_POPUP); }
    bool tryLeap(Reach reach) override { return trySyncCatch(CHR_LEAP_TO_CATCH, reach); }
    bool tryDive(Reach reach) override { return trySyncCatch(CHR_CATCH_DIVE, reach); }
    // He has no such move, and moveByAnimation has no case for one, so this refuses every time.
    bool tryRunningScoop() override { return false; }
    void throwAnimation() override;
    bool tryRunningTag(Runner& runner) override { return trySyncTag(CHR_RUNNING_TAG, runner); }
    bool tryTagSlide(Runner& runner) override { return tryPlateTag(runner); }
    bool holdsOnAfterCollision(const Runner& runner) override;
    bool moveByAnimation() override;

    bool tryPlateTag(Runner& runner);
    void dropBall();

    // Carries a drop from holdsOnAfterCollision, which sets it, to moveByAnimation, which acts on
    // it through dropBall. setUp clears it too, so that none is left over for the next play.
    bool isBallKnockedLoose_ = false;
};

} // namespace ballpark
