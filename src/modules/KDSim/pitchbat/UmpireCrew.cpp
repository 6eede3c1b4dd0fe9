/*
 * Moves the umpires and calls the pitches that are not batted. The crew waits for the delivery,
 * sends its figures down, and once the pitch has arrived lets them rise and makes the call, which
 * updates the count, the fielding side's records, the sounds and the panels. The state allows one
 * call per pitch, so newPitch() or resetForPitch() has to come before the next.
 */
#include "modules/KDSim/pitchbat/UmpireCrew.h"

#include "modules/KDSim/UmpirePosts.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

UmpireCrew theUmpireCrew;

namespace {

constexpr int RegularCount = 4;
static_assert(std::size(UmpirePosts) == UmpireCrew::MaxCount);

/// Now and then he leaves out the number, but never on the call that ends a turn at bat.
bool callsWithoutNumber(bool isDeciding)
{
    // In batting practice the count is wiped after every pitch, so a number would mean nothing.
    // Otherwise one call in four lacks it.
    return theGameSet.isBattingPractice() || (!isDeciding && happensOneTimeIn(4));
}

void callStrike(bool wasSwungAt)
{
    // Taken before the strike is added: both the choice of call and the test for strike three need
    // the old count.
    const Count before = currentCount();
    const bool isThird = before.hasTwoStrikes();
    const bool homeBats = theScoreboard.battingTeam() == HomeTeam;
    TeamRoster& roster = fieldingRoster();

    theScoreboard.addStrike();
    if (wasSwungAt) {
        roster.recordPitchResult(PitchResult::SwingingStrike);
        // The numbered calls lie two places apart: with no strikes yet it is 150, with one 152,
        // and with two 154.
        playSound(callsWithoutNumber(isThird) ? StrikeCall : StrikeOneCall + 2 * before.strikes, UmpiresVoice);
        if (!homeBats)
            maybeShout(FanShout::AtVisitorsMiss);
        crowdReacts(CrowdEvent::SwingingStrike);
    } else {
        roster.recordPitchResult(PitchResult::CalledStrike);
        playSound(CalledStrikeCall, UmpiresVoice);
        if (homeBats)
            maybeShout(isThird ? FanShout::AtCalledThirdStrike : FanShout::AtCalledStrike);
        crowdReacts(CrowdEvent::CalledStrike);
    }

    if (isThird) {
        crowdReacts(CrowdEvent::StrikeThree);
        if (homeBats)
            maybeShout(FanShout::AtHomeStrikeout);
    }
    theEventLog.addPitching(roster.side(), roster.pitcher().id(), PitchingCode::StrikeThrown);
}

void callBall()
{
    const Count before = currentCount();
    const bool isFourth = before.hasThreeBalls();

    theScoreboard.addBall();
    fieldingRoster().recordPitchResult(PitchResult::Ball);
    // These calls lie side by side: the first ball is 138 and the fourth 141.
    playSound(callsWithoutNumber(isFourth) ? BallCall : BallOneCall + before.balls, UmpiresVoice);
    if (isFourth) {
        crowdReacts(CrowdEvent::BallFour);
        const bool homeBats = theScoreboard.battingTeam() == HomeTeam;
        maybeShout(homeBats ? FanShout::AtWalkToHomeBatter : FanShout::AtWalkToVisitor);
    }
    crowdReacts(CrowdEvent::Ball);
}

void callPitch()
{
    const bool wasSwungAt = theOffence.batter().isSwinging();
    // A swing is a strike wherever the pitch went; the zone matters only if he let it go by.
    if (wasSwungAt || isAimedAtZone(theDefence.pitcher().aimOffset()))
        callStrike(wasSwungAt);
    else
        callBall();

    // Cleared before the panels take the pitch, so the count starts from nothing again.
    if (theGameSet.isBattingPractice())
        theScoreboard.reset();
    capturePitchOnPanels();
}

} // namespace

void UmpireFigure::reset()
{
    sprite_.reset();
    clearRequests();
}

// Plays one stance script by turns forward, to go down, and backward, to rise. Each run is held
// until the request that fits its direction comes in.
void UmpireFigure::update()
{
    if (theGameSet.isBattingPractice())
        return;
    if (advanceScript() == NoScript) {
        sprite_.startScript(UmpireStance, 0, SpriteAnim::Ended);
    } else if (sprite_.isDone()) {
        sprite_.startScript(UmpireStance, 0,
                            sprite_.isBackward() ? SpriteAnim::Ended : SpriteAnim::Ended | SpriteAnim::Backward);
        // Requests left from the run just finished must not release the next one early.
        clearRequests();
    } else if (sprite_.isBackward() ? isToRise_ : isToGoDown_) {
        sprite_.releaseHold();
    }
}

void UmpireCrew::setUp()
{
    // Until this has run the count is 0, and there are no umpires to move.
    count_ = theGameSet.isPostseason() ? MaxCount : RegularCount;
}

void UmpireCrew::resetForPitch()
{
    for (int index = 0; index < count_; ++index) {
        figures_[index].reset();
        figures_[index].setPose({UmpirePosts[index].spot, 0}, UmpirePosts[index].heading);
    }
    state_ = State::AwaitingDelivery;
}

void UmpireCrew::newPitch()
{
    for (UmpireFigure& figure : figures())
        figure.clearRequests();
    state_ = State::AwaitingDelivery;
    crowdReacts(CrowdEvent::NewPitch);
}

void UmpireCrew::step()
{
    const bool isSimulated = theGameSet.isSimMode();
    if (!isSimulated) {
        for (UmpireFigure& figure : figures())
            figure.takeTurn();
    }

    // A simulated game does not wait for the pitcher's delivery. The pitch can then be under way
    // and called within this one step, which is why the next test is not an else.
    if (state_ == State::AwaitingDelivery && (isSimulated || theDefence.pitcher().deliveryFrame() > 0)) {
        for (UmpireFigure& figure : figures())
            figure.goDown();
        state_ = State::PitchUnderWay;
    }
    // In a simulated game the bat's last chance at the ball comes in the very tick in which the pitch arrives.
    if (state_ == State::PitchUnderWay && theDefence.hasPitchArrived() && !isBattedBall(theSituation.exitCode)) {
        for (UmpireFigure& figure : figures())
            figure.rise();
        // After a swing or bunt that put the ball in play this is not reached, and hasCalled()
        // stays false.
        callPitch();
        state_ = State::Called;
    }
}

} // namespace ballpark
