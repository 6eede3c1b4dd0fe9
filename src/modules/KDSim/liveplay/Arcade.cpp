#include "modules/KDSim/liveplay/Arcade.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/random/Random.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/liveplay/CutOffNotice.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Sync.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/liveplay/view/Marks.h"
#include "modules/KDSim/liveplay/view/Views.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/TurnAtBat.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/HitRecord.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "modules/KDSim/state/replay/Vcr.h"

#include <utility>

namespace ballpark {

Arcade theArcade;

namespace {

/// However little happens, a play stays on the screen this long.
constexpr int ShortestPlayTicks = 60;
/// A play that nobody is waiting on, to field or to run, stops after a minute: nobody could tell that it is stuck, or
/// end it himself.
constexpr int LongestUnattendedTicks = 1800;

void switchLiveParts(bool on)
{
    for (Switchable* part :
         std::initializer_list<Switchable*>{&theFieldTeam, &theRunnerTeam, &theUmpireCalls, &theBall})
        on ? part->switchOn() : part->switchOff();
}

void startAction(BpiExitCode start)
{
    using enum BpiExitCode;
    if (theGameSet.isBattingPractice()) {
        theBall.hitIntoPlay(start == Bunt);
        theRunnerTeam.allGoBack();
        theFieldTeam.reactBattingPractice();
        return;
    }

    switch (start) {
    case Swing:
    case Bunt:
        theBall.hitIntoPlay(start == Bunt);
        theRunnerTeam.startBallInPlay();
        theFieldTeam.reactBattedBall();
        theRunnerTeam.reactAfterContact();
        thePlayResult.creditByTiming();
        break;
    case Strikeout:
        theBall.placeAtRest();
        theRunnerTeam.startStrikeout();
        theFieldTeam.reactStrikeout();
        break;
    case Walk:
    case IntentionalWalk:
    case HitByPitchLow:
    case HitByPitchHigh: {
        const bool isHitBatter = start == HitByPitchLow || start == HitByPitchHigh;
        theBall.placeAtRest();
        theRunnerTeam.startWalk(isHitBatter, start == HitByPitchHigh);
        theFieldTeam.reactWalk(isHitBatter, start == IntentionalWalk);
        thePlayResult.creditForcedAdvances();
        break;
    }
    case Pickoff:
        theBall.placeAtRest();
        theRunnerTeam.startPickoffOrSteal(false);
        theFieldTeam.reactPickoff();
        break;
    case PassedBall:
    case WildPitch:
        theBall.pitchGetsAway();
        theRunnerTeam.startWildPitch();
        theFieldTeam.reactWildPitch();
        break;
    case Steal:
    case DoubleSteal:
        theBall.placeAtRest();
        theRunnerTeam.startPickoffOrSteal(start == DoubleSteal);
        theFieldTeam.reactSteal();
        break;
    default: AssertionFailed("unknown bpi exit code");
    }
}

/// Strike three, ball four and a hit batter are called in the broadcast view, and what follows them in the park is the
/// batter walking away. Such a call keeps the replay of the last play that happened on the field.
bool isCalledAtThePlate(BpiExitCode start)
{
    using enum BpiExitCode;
    return start == Strikeout || start == Walk || start == IntentionalWalk || start == HitByPitchLow ||
           start == HitByPitchHigh;
}

/// A simulated game has no instant replay, and keeps only a league's batted balls for its highlights.
bool mayBeShownAgain(BpiExitCode start)
{
    const bool isBatted = start == BpiExitCode::Swing || start == BpiExitCode::Bunt;
    return !theBpi.isFindingPlay() && !isCalledAtThePlate(start) &&
           (!theGameSet.isSimMode() || (isBatted && !theGameSet.isExhibition()));
}

/// Whether a person takes part in the play, in whatever kind of game: then it is his to end. In batting practice his
/// button ends it.
bool isAttended()
{
    return theGameSet.isBattingPractice() || theFieldTeam.isHumanFielding() || !theRunnerTeam.isComputerRunning();
}

bool hasPlaySettled()
{
    if (theGameSet.isBattingPractice())
        return !BallIsPlayable() || theBall.isFoul() || !theBall.flight().inFlight();
    return theFieldTeam.isPlayOver();
}

} // namespace

Arcade::Arcade() : endDelay_(theLiveTicks) {}

int Arcade::liveTicks()
{
    return theLiveTicks.count();
}

void Arcade::setUp()
{
    theVcr.allocate();
    theStadiumModel.init();
    theSkyBackdrop.load();
    if (!theLabelFont.load("4x5.fon"))
        AssertionFailed();
    theLabelFont.setStyle(TextTransparent);
    theLabelFont.setColors(MarkColour, 0);
    Anim::loadData(theGameSet.isSimMode());
    theSyncTable.build(theMotionPaths.paths());

    theFieldTeam.createFielders();
    theRunnerTeam.createRunners();
    theUmpireCalls.create();
    theLens.watch(&camerasView());
    theLens.init();
    theTopViewMap.watch(&camerasView());
    theDisplayOptions.sendTrailLengthTo([](int length) { theBall.setTrailLength(length); });
    setDevices(input::AllDevices);
}

void Arcade::pullFieldersInside()
{
    theFieldTeam.pullInsideWalls();
}

bool Arcade::settleCallAtThePlate()
{
    if (!isCalledAtThePlate(theSituation.exitCode))
        return false;
    // As for a play that One Pitch Mode looks for: nobody sees it, waits for it or takes part.
    theGameSet.enterSimMode();
    theGameSound.pauseForGame(true);
    if (!isOn())
        switchOn();
    while (isOn())
        tick();
    theGameSet.leaveSimMode();
    return true;
}

void Arcade::switchOn()
{
    GameLoop::switchOn();
    theGame.showWindows(false);
    switchLiveParts(true);
    isSettling_ = false;
    theLiveTicks.reset();
    if (editPlaySetup_)
        theGame.showPlaySetup();

    theBall.reset();
    theFieldTeam.startPlay();
    theRunnerTeam.startPlay();
    theUmpireCalls.reset();
    thePlayResult.begin(scorersView());
    theTurnAtBat.addPlay();
    isRecorded_ = mayBeShownAgain(theSituation.exitCode);
    if (isRecorded_)
        theVcr.startRecording();
    theHighlights.describePlay();
    startAction(theSituation.exitCode);

    if (theGameSet.isDemoGame())
        theLens.selectPreset(theRandom.below(LensSettings::PresetCount));
    theLens.scheduleCut(1);
}

void Arcade::switchOff()
{
    if (!theGameSet.isBattingPractice())
        thePlayResult.scorePlay();
    switchLiveParts(false);
    GameLoop::switchOff();
    if (isRecorded_)
        theVcr.finishRecording();

    // One Pitch Mode plays its pitch twice. The log takes the first, and the highlights the one that is recorded.
    if (theBall.isBattedBall() && !theBpi.isPlayFound())
        theHitRecord.append("hit.log");
    if (theGame.isOver())
        return;
    if (isRecorded_ && theVcr.replayRequested() && !theGameSet.isSimMode())
        theVcr.playReplay();
    else if (isRecorded_ && theBall.isBattedBall() && !theBall.isFoul() && !theGameSet.isExhibition())
        theHighlights.considerClip();
}

void Arcade::step()
{
    isDrawDue_ = FrameTimer::pace(theGameSet.isSimMode() ? 0 : MsPerTick);
    // The game may have been left while the frame waited, and its play settled then.
    if (isOn())
        tick();
}

void Arcade::tick()
{
    update();
    if (isOn() && theGame.isOver())
        switchOff();
    if (!isOn())
        return;

    if (isRecorded_ && !theLens.isOn())
        theVcr.recordFrame();
    theBall.tick();
    theFieldTeam.tick();
    theRunnerTeam.tick();
    theUmpireCalls.tick();
    if (isShown() || isRecorded_)
        theLens.tick();
    if (isShown())
        theStadiumModel.animateCrowd();
    if (theFieldTeam.isOn())
        theLiveTicks.advance();
}

void Arcade::update()
{
    if (++ticksSinceUpdate_ < TicksPerFrame)
        return;
    ticksSinceUpdate_ = 0;
    theFieldTeam.readInput();
    theRunnerTeam.update();
    input().poll();

    // The play stands still while the user moves the camera.
    const bool isFrozen = theLens.isOn() && !theGameSet.isSimMode();
    switchLiveParts(!isFrozen);
    if (!isFrozen && isPlayOver())
        switchOff();
    if (!theGameSet.isSimMode())
        RequestInputPoll();
}

bool Arcade::isPlayOver()
{
    constexpr int EndDelayTicks = 30;
    const bool isSimulated = theGameSet.isSimMode();
    const bool hasBeenSeen = liveTicks() > ShortestPlayTicks;
    if (liveTicks() > LongestUnattendedTicks && !isAttended()) {
        theGameUpdates.add(UpdateCategory::Game, CutOffNotice);
        return true;
    }
    if (theGameSet.isBattingPractice() && hasBeenSeen && input().state().buttonBits() != 0)
        return true;

    const bool wasSettling = std::exchange(isSettling_, hasPlaySettled());
    if (!isSettling_)
        return false;
    if (!wasSettling) {
        // A person may still want to throw.
        endDelay_.start(theFieldTeam.selectedFielder() ? 2 * EndDelayTicks : EndDelayTicks);
        return false;
    }
    return isSimulated || (endDelay_.expired() && hasBeenSeen && !theUmpireCalls.isBusy());
}

bool Arcade::isShown() const
{
    return !theGameSet.isSimMode() || renderSim_;
}

void Arcade::paint()
{
    if (!isShown()) {
        if (!theBpi.isFindingPlay())
            drawPanels();
    } else if (isDrawDue_) {
        drawFrame();
        VmGraph::flipPages();
    }
}

} // namespace ballpark
