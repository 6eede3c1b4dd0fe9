/*
 * Takes the batter through one pitch, from making up his mind to the motion that shows it.
 * prepareForPitch() wipes the last pitch, think() fills swing_, and requests raised from outside
 * then wait as flags. update() advances the script and passes it to one handler, which answers the
 * flags by starting another script and reports back through state_ and phase_. think() has to run
 * before SwingNow is answered, since the swing and bunt scripts are picked from swing_.
 */
#include "modules/KDSim/pitchbat/batting/Batter2d.h"

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

/// A bunt offered sooner than this is no offer yet.
constexpr int BuntOfferTicks = 9;
/// How long a bunted ball is watched before live play takes it.
constexpr int BuntWatchTicks = 5;

// Relies on the order of the script ids: both families run from High to Middle without a gap, and
// an id put between them would count as a swing.
bool isSwingScript(ScriptId script)
{
    return (script >= SwingHigh && script <= SwingMiddle) || (script >= PowerSwingHigh && script <= PowerSwingMiddle);
}

// HitWhileBunting is kept out so that, once it has played, it reaches followScript() and he takes
// his base; standToBunt() would put him back in his stance.
bool isBuntScript(ScriptId script)
{
    return script >= BuntLowInside && script <= BuntStance && script != HitWhileBunting;
}

bool isHitScript(ScriptId script)
{
    return script == HitLow || script == HitHigh || script == HitWhileBunting;
}

bool isStepOutScript(ScriptId script)
{
    return script == BatterStepsOut || script == StepOutAfterSwing || script == StepOutAfterPowerSwing;
}

ScriptId swingScriptFor(const Swing& swing)
{
    // Indexed by SwingHeight, so the entries must stay in its order of low, middle, high.
    constexpr ScriptId Level[] = {SwingLow, SwingMiddle, SwingHigh};
    constexpr ScriptId Power[] = {PowerSwingLow, PowerSwingMiddle, PowerSwingHigh};
    const bool isLevel = swing.mode == SwingMode::Normal || swing.mode == SwingMode::Contact;
    return (isLevel ? Level : Power)[static_cast<int>(swing.height)];
}

ScriptId buntScriptFor(const Swing& swing)
{
    constexpr ScriptId Low[] = {BuntLowInside, BuntLowMiddle, BuntLowOutside};
    constexpr ScriptId High[] = {BuntHighInside, BuntHighMiddle, BuntHighOutside};
    return (swing.height == SwingHeight::Low ? Low : High)[static_cast<int>(swing.reach)];
}

} // namespace

// Sets the side he bats from and his unscaled ratings, using the throwing hand of the pitcher now
// on the fielding roster. That pitcher must therefore be in place first. adjustForMatchup()
// multiplies on top of what is stored here.
void Batter2d::attachPlayer(const RosterEntry& entry)
{
    RunnerActor::attachPlayer(entry);
    hitter_ = hitterFacing(entry, fieldingRoster().pitcher().player.throws);
    sprite_.wearNumber(entry.player.uniformNumber, theGameSet.hasDarkColours(entry.player.side));
}

void Batter2d::adjustForMatchup(const RosterEntry& pitcher)
{
    const Splits splits = {.batterAtHome = theOffence.side() == HomeTeam,
                           .scoringPosition =
                               theSituation.hasRunnerOn(SecondBase) || theSituation.hasRunnerOn(ThirdBase),
                           .closeAndLate = isCloseAndLate()};
    hitter_ = scaledBySplits(hitter_, entry().skills, pitcher, splits);
}

// Leaves swing_ and the person's choices alone; prepareForPitch() resets those. hitScript_ has to
// go, or the next update() would have him hit again.
void Batter2d::clearPitch()
{
    requests_.zero();
    state_.zero();
    hitScript_.reset();
    phase_ = SwingPhase::None;
}

void Batter2d::resetAnimation()
{
    RunnerActor::resetAnimation();
    clearPitch();
}

void Batter2d::prepareForPitch()
{
    clearPitch();
    swing_ = {};
    // Holds until a person picks another mode, and decides the step that locationCommand() uses
    // meanwhile.
    chosenMode_ = SwingMode::Power;
    chosenLocation_ = {};
    // He gets his own generator, started from the state of the shared one, so the draws made on
    // random_ do not move theRandom along.
    random_.seed(theRandom.state());
}

// The step depends on the mode at the time of the call: CellsPerLocation for a power swing,
// ZoneEdge otherwise. Changing the mode later does not move a location already chosen.
void Batter2d::locationCommand(unsigned directions)
{
    chosenLocation_ = aimToward(directions, chosenMode_ == SwingMode::Power ? CellsPerLocation : ZoneEdge);
}

// Several sign flags may be up at once; the bunt beats the hit-and-run, which beats the take.
BattingSign Batter2d::sign() const
{
    if (requests_.test(BuntSign))
        return BattingSign::Bunt;
    if (requests_.test(HitAndRunSign))
        return BattingSign::HitAndRun;
    return requests_.test(TakeSign) ? BattingSign::Take : BattingSign::SwingAway;
}

void Batter2d::think()
{
    const Pitcher& pitcher = theDefence.pitcher();
    const PitchFaced pitch = {.hitter = hitter_,
                              .pitcher = pitcher.entry(),
                              .repertoire = pitcher.repertoire(),
                              .delivery = pitcher.delivery(),
                              .count = currentCount(),
                              .sign = sign(),
                              .scoringPosition = theOffence.hasRunnerInScoringPosition(),
                              .flyWouldScore = theOffence.runnerOnThird() && theScoreboard.outs() < OutsPerHalf - 1,
                              .pitchToCenter = theRealism.teamOption(theDefence.side(), PitchToCenter),
                              .level = theRealism.controlLevel(theOffence.side(), Role::Batting),
                              .chosenMode = chosenMode_,
                              .chosenLocation = chosenLocation_};
    // The whole of swing_ is replaced. PitchFaced holds references to hitter_ and to the pitcher's
    // data, so it serves for this call alone.
    swing_ = judgePitch(pitch, random_);
    // In sim mode the decision itself counts as the offer, without waiting for startSwing() to
    // raise the flag.
    if (theGameSet.isSimMode() && swing_.willSwing)
        state_.set(Swinging);
}

// His motions.

void Batter2d::draw()
{
    if (slot() == BatterSlot)
        sprite_.show();
}

void Batter2d::play(ScriptId script, unsigned flags, int startFrame)
{
    sprite_.startScript(script, static_cast<int>(side()), flags, {}, startFrame);
}

bool Batter2d::takeRequest(Request request)
{
    return takeFlag(requests_, request);
}

// The order of the tests matters: being hit overrides whatever script is running, and
// followScript() gets only finished scripts that no earlier handler claimed. The man on deck is
// left out altogether.
void Batter2d::update()
{
    if (slot() != BatterSlot)
        return;
    // A phase holds for one update; the handlers for swings and bunts set it anew.
    phase_ = SwingPhase::None;
    const ScriptId script = advanceScript();
    if (isStepOutScript(script))
        state_.set(Finishing);

    // hitScript_ stays set until the pitch is cleared, so the second test keeps the reaction from
    // restarting at each update.
    if (hitScript_ && !isHitScript(script))
        reactToHit(script);
    else if (script == NoScript)
        play(BatterAtRest, SpriteAnim::Ended);
    else if (script == BatterAtRest)
        standAtRest();
    else if (script == BatterReady)
        standReady();
    else if (isBuntScript(script))
        standToBunt();
    else if (isSwingScript(script))
        continueSwing(script);
    else if (sprite_.isDone())
        followScript(script);
}

/// Whatever he was doing: the pitch is gone, and only his reaction can end it.
void Batter2d::reactToHit(ScriptId script)
{
    const bool isSquared = isBuntScript(script) || script == SquareToBunt || script == PullBackBunt;
    // Must come before the sound, which is chosen from the script that the sprite is now playing.
    play(isSquared ? HitWhileBunting : hitScript_.value_or(HitLow));
    playSound(sprite_.scriptId() == HitHigh ? HitHighSound : HitLowSound,
              {hitter_.batsLeft() ? -position().x : position().x, 0, 0});
    capturePitchOnPanels();
}

void Batter2d::standAtRest()
{
    // Neither request is cleared here: standReady() drops StepIn once he is in, and followScript()
    // drops Fidget when the motion ends.
    if (requests_.test(StepIn))
        play(BatterStepsIn);
    else if (requests_.test(Fidget))
        play(BatterFidget);
}

void Batter2d::standReady()
{
    requests_.clear(StepIn);
    // Waiting is withdrawn first and given back only in the last branch, so he does not seem free
    // to swing in an update that starts another motion.
    state_.clear(Waiting);
    state_.set(Ready);

    // On the manager's sign he squares early. Bunting for a hit, he shows it as late as he can.
    const bool squares = (requests_.test(BuntSign) && theDefence.pitchUnderway()) ||
                         (swing_.isBunt() && theDefence.pitcher().isReleasing());
    // Stepping out comes before squaring, and squaring before a swing. Rocking and waggling are
    // idle motions and yield to all three.
    if (takeRequest(StepOut))
        play(BatterStepsOut);
    else if (squares)
        play(SquareToBunt);
    else if (takeRequest(SwingNow))
        startSwing();
    else if (requests_.test(Rock))
        play(BatterRocks);
    else if (requests_.test(Waggle))
        play(BatterWaggle);
    else
        state_.set(Waiting);
}

void Batter2d::standToBunt()
{
    // Unlike in standReady(), he counts as waiting throughout, because the bat can be offered from
    // any bunt script.
    state_.set(Waiting);
    if (theBall2d.isInFlight() && theBall2d.flightTicks() > BuntWatchTicks)
        theBpi.requestEnd(BpiExitCode::Bunt);

    // With no request he falls back to the plain stance, so an offered bat position is held only
    // until the next update.
    if (takeRequest(StepOut)) {
        play(PullBackBunt);
    } else if (takeRequest(SwingNow)) {
        play(buntScriptFor(swing_), SpriteAnim::Ended);
        phase_ = SwingPhase::InZone;
        // At 8 ticks from the plate the bunt counts as an offer; at 9 the bat moves and the phase
        // is set, but Swinging is not.
        if (theDefence.flight().ticksToPlate() < BuntOfferTicks)
            state_.set(Swinging);
    } else {
        play(BuntStance);
    }
}

void Batter2d::startSwing()
{
    play(swingScriptFor(swing_), 0, swing_.startFrame());
    state_.set(Swinging);
    CheckInjuryById(InjuryKind::Batting, theOffence.side(), playerId());
}

// Follows the bat by frame. A check that holds turns the sprite round while the swing is still
// starting and withdraws the offer; one that fails turns it round only after the bat has gone
// through the zone, so the offer stands.
void Batter2d::continueSwing(ScriptId script)
{
    if (!sprite_.isDone()) {
        phase_ = swing_.phaseAt(sprite_.currentFrame());
        if (phase_ == SwingPhase::Starting && swing_.check == CheckSwing::Held) {
            sprite_.setBackward();
            state_.clear(Swinging);
        } else if (phase_ == SwingPhase::Past && swing_.check == CheckSwing::Failed) {
            sprite_.setBackward();
        }
        // A swing played backward is over once it is back at the frame where swings start, even if
        // the sprite is not done. SwingLow is the exception and runs until the sprite itself is
        // done.
        const bool isTakenBack =
            sprite_.isBackward() && script != SwingLow && sprite_.currentFrame() == Swing::StartFrame;
        if (!isTakenBack)
            return;
    }

    // A ball in flight ends the phase. Otherwise a bat taken back leaves him ready in the box, and
    // a full swing makes him step out.
    if (theBall2d.isInFlight())
        theBpi.requestEnd();
    else if (sprite_.isBackward())
        play(BatterReady, SpriteAnim::Ended);
    else
        play(script >= PowerSwingHigh ? StepOutAfterPowerSwing : StepOutAfterSwing);
}

void Batter2d::takeHisBase(ScriptId script)
{
    crowdReacts(CrowdEvent::HitBatter);
    fieldingRoster().recordPitchResult(PitchResult::Ball);
    theScoreboard.resetCount();
    theBpi.requestEnd(script == HitLow ? BpiExitCode::HitByPitchLow : BpiExitCode::HitByPitchHigh);
}

// Links the scripts into chains: a bunt pulled back leads to stepping out, and that to rest with
// Finished set. From rest he moves again only on a request or when hit.
void Batter2d::followScript(ScriptId finished)
{
    switch (finished) {
    case BatterStepsIn: play(BatterReady, SpriteAnim::Ended); break;
    case BatterFidget:
        play(BatterAtRest, SpriteAnim::Ended);
        requests_.clear(Fidget);
        break;
    case BatterRocks:
    case BatterWaggle:
        play(BatterReady, SpriteAnim::Ended);
        // Either motion answers both requests, so asking for the two together yields one motion.
        requests_.clear(Rock | Waggle);
        break;
    case SquareToBunt: play(BuntStance); break;
    case PullBackBunt: play(BatterStepsOut); break;
    case BatterStepsOut:
    case StepOutAfterSwing:
    case StepOutAfterPowerSwing:
        play(BatterAtRest, SpriteAnim::Ended);
        state_.set(Finished);
        break;
    case HitLow:
    case HitHigh:
    case HitWhileBunting: takeHisBase(finished); break;
    default: break;
    }
}

} // namespace ballpark
