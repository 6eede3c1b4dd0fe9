/// Bpi: what is said and done before a pitch, a batter and a half-inning.

#include "engine/Graphics/VmPalette.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/TurnAtBat.h"
#include "modules/KDSim/pitchbat/UmpireCrew.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "platform/Text.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

constexpr int StretchInning = 7;
constexpr int FullVolume = 100;

// Looks one place on in the order, to the batter dueUpText() would list first, because announce()
// calls this before beginTurnAtBat(). One skill above 65 is enough for a star; exactly 65 is not.
void greetBatter()
{
    constexpr int StarRating = 65;
    const PlayerSkills& skills = battingRoster().batter(1).skills;
    crowdReacts(CrowdEvent::NewBatter);
    if (skills.at(Skill::Contact) > StarRating || skills.at(Skill::Power) > StarRating)
        crowdReacts(CrowdEvent::StarBatter);
}

// Runs for both halves of an inning, and extra innings get no cue. The events must stay in
// unbroken order from SixthInning on, since the inning is added as an offset: the eighth gives
// SixthInning + 2.
void noteLateInning()
{
    constexpr int Sixth = 6;
    const int inning = theScoreboard.inning();
    if (inning >= Sixth && inning <= RegulationInnings)
        crowdReacts(static_cast<CrowdEvent>(static_cast<int>(CrowdEvent::SixthInning) + inning - Sixth));
}

// The park's file name decides first, in upper or lower case. Elsewhere one bit picks between two
// anthems, drawn from theShowRandom so that the choice of music does not advance theRandom.
BallparkMusic chooseAnthem()
{
    for (const std::string_view canadian : {"MONTREAL.DAT", "TORONTO.DAT"}) {
        if (platform::equalIgnoringCase(theStadiumList.fileName(), canadian))
            return BallparkMusic::CanadianAnthem;
    }
    return theShowRandom.bit() == 0 ? BallparkMusic::Anthem : BallparkMusic::SecondAnthem;
}

BallparkMusic chooseStretchMusic()
{
    constexpr BallparkMusic Tunes[] = {BallparkMusic::Jazz, BallparkMusic::Organ, BallparkMusic::Piano};
    return Tunes[theShowRandom.below(std::size(Tunes))];
}

std::string preGameText()
{
    // Arcade is tested first, so it wins if both modes hold; a game that is neither is titled with
    // its date.
    const std::string title = theGameSet.isArcade()       ? "Arcade"
                              : theGameSet.isExhibition() ? "Exhibition"
                                                          : theGameSet.formatDate();
    return fmt::format("Today's Game - {}:\r\n  {}\r\n   at\r\n  {}\r\n\r\nStadium:\r\n  {}\r\n  at {} feet\r\n\r\n"
                       "Weather conditions:\r\n  {} and {} degrees.\r\n  {} mph wind {}.\r\n",
                       title, theGameSet.teamName(Visitors), theGameSet.teamName(HomeTeam),
                       theStadiumList.displayName(), theRealism.altitude(), theRealism.skyName(),
                       theRealism.temperature(), theRealism.windSpeed(), theRealism.windDirectionName());
}

// Counts places on from the current batter, so it has to be written before the turn at bat begins.
// announceHalfInning() does so ahead of the sides' newHalfInning() and newBatter().
std::string dueUpText()
{
    std::string text = fmt::format("* * * {} inning * * *\r\n\r\nDue up for {}:\r\n", theScoreboard.inningText(),
                                   theGameSet.teamName(theScoreboard.battingTeam()));
    for (int placesOn = 1; placesOn <= OutsPerHalf; ++placesOn) {
        const RosterEntry& batter = battingRoster().batter(placesOn);
        text += fmt::format("  {} {} {}\r\n", batter.status.positionName(), batter.player.firstName, batter.lastName());
    }
    return text;
}

// Credits whoever theSituation has in BatterSlot, which is why announce() leaves it until the turn
// at bat and the pitch have begun.
void logPlateAppearance()
{
    theEventLog.addPlateAppearance(theSituation.ids);
    battingRoster().addBattingStat(theSituation.ids.runners[BatterSlot], &BattingLine::plateAppearances);
}

} // namespace

Bpi::News Bpi::takeNews() const
{
    // The scoreboard is asked before isFirstStep_, as the || would otherwise skip the call on a
    // first step. All three questions are put to it each time, whichever answer wins.
    const bool isNewPitch = theScoreboard.takeCountChanged() || isFirstStep_;
    const bool isNewBatter = theScoreboard.takeCountReset();
    const bool isNewHalf = theScoreboard.takeNewHalf();
    // The largest news wins: a half-inning that also reset the count is reported as HalfInning
    // alone, and announce() works out the smaller stages from that.
    return isNewHalf ? News::HalfInning : isNewBatter ? News::Batter : isNewPitch ? News::Pitch : News::None;
}

// Runs as the phase switches on and after each completed pitch. The stages go from large to small
// and rest on the order of News: HalfInning runs all three, Batter the last two, Pitch only the
// last.
void Bpi::announce()
{
    const News news = takeNews();
    if (!theGameSet.isSimMode())
        theScoreboard.update();
    if (theScoreboard.isFinal())
        theGame.stop();

    // An exact match, not >=, so the first batter of a half-inning is not greeted here; the crowd
    // reacts to the new half instead.
    if (news == News::Batter)
        greetBatter();
    else if (news == News::HalfInning)
        crowdReacts(CrowdEvent::NewHalfInning);
    announceRainDelay(news);
    if (news == News::None)
        return;

    // One step for each announcement, however large: a new half-inning advances the warm-ups once,
    // not three times.
    for (const Side side : BothSides)
        theRosters[side].advanceWarmups();
    if (news >= News::HalfInning)
        beginHalfInning();
    if (news >= News::Batter)
        beginTurnAtBat();
    beginPitch();
    // A final score does not cut this method short, so the stages above still run; only the plate
    // appearance is held back, as nobody will bat.
    if (news >= News::Batter && !theScoreboard.isFinal())
        logPlateAppearance();
}

void Bpi::announceRainDelay(News news) const
{
    // The tarpaulin waits for the end of a turn at bat.
    if (news < News::Batter)
        return;
    // Asked before the tests below, so in batting practice or while a found play is shown the
    // answer is fetched and then dropped.
    const int minutes = theRealism.nextRainDelay(theScoreboard.outsPlayed());
    if (minutes <= 0 || theGameSet.isBattingPractice() || isPlayFound())
        return;
    constexpr std::string_view Banner = "* * * R A I N * D E L A Y * * *\r\n";
    // The {0} stands twice, which puts the banner both above and below the minutes.
    theGameUpdates.add(UpdateCategory::Game, fmt::format("{0}Rain Delay\r\n  {1} minutes.\r\n{0}", Banner, minutes));
    for (const Side side : BothSides)
        theRosters[side].rainDelay(minutes);
}

// The announcement comes before the sides change over, since dueUpText() reads the batting order
// as the last half left it.
void Bpi::beginHalfInning()
{
    noteLateInning();
    if (!theGameSet.isBattingPractice() && !isPlayFound())
        announceHalfInning();
    theEarnedRuns.reset();
    theDefence.newHalfInning();
    theOffence.newHalfInning();
    clearPitchOnPanels();
}

void Bpi::announceHalfInning()
{
    // The opening is the top of the first, the stretch the break before the bottom of the seventh.
    // A simulated game skips the field and the music but still gets the texts, and a game with a
    // remote team shows the field without music.
    const bool isOpening = theScoreboard.inning() == 1 && theScoreboard.isTopHalf();
    const bool isStretch = theScoreboard.inning() == StretchInning && theScoreboard.isBottomHalf();
    if ((isOpening || isStretch) && !theGameSet.isSimMode()) {
        showEmptyField();
        if (!theGame.isRemoteTeam(Visitors) && !theGame.isRemoteTeam(HomeTeam))
            theCrowdSound.playMusic(FullVolume, isOpening ? chooseAnthem() : chooseStretchMusic());
    }

    if (isOpening)
        theGameUpdates.add(UpdateCategory::Game, preGameText());
    theGameUpdates.add(UpdateCategory::Game, dueUpText());
    // Stopped only once the texts have been added, and ahead of the umpire's call, so that the two
    // do not sound together.
    theGameSound.stopMusic();
    if (isOpening)
        playSound(PlayBallCall, UmpiresVoice);
}

// Clears the last pitch from the panels before painting, so that it is not seen beside the empty
// field. The redraw flag is set twice: once for this picture, and again so that the frame after it
// is drawn whole too.
void Bpi::showEmptyField()
{
    VmPalette::restore();
    theBackdrop.restore();
    clearPitchOnPanels();
    isRedrawDue_ = true;
    paint();
    theGame.idle();
    isRedrawDue_ = true;
}

void Bpi::beginTurnAtBat()
{
    theTurnAtBat.begin();
    theDefence.newBatter();
    theOffence.newBatter();
    if (theGameSet.isBattingPractice() || theGameSet.isSimMode())
        return;
    // No fade on the first step, when the phase has only just switched on, nor while a search runs
    // unseen.
    if (!isFirstStep_ && !isUnseen_)
        VmPalette::fadeToColour(Black, FadeSpeed);
    requestRedraw();
}

void Bpi::beginPitch() const
{
    // During a search the line keeps saying that a play is being found; writing Normal at every
    // pitch would wipe that out.
    if (!isFindingPlay())
        theGame.statusMessage(StatusMessage::Normal);
    theDefence.newPitch();
    theOffence.newPitch();
    theUmpireCrew.newPitch();
    theHecklers.drift();
    theInfoPanel.markChanged();
    thePitchPanel.markChanged();
}

} // namespace ballpark
