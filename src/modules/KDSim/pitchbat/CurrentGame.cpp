/*
 * Answers the phase's common questions about the running game and sends out its sounds, keeping no
 * state of its own. The count, the side at bat and the settings are looked up at the moment of the
 * call, so an answer holds only until the scoreboard next changes.
 */
#include "modules/KDSim/pitchbat/CurrentGame.h"

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

Count currentCount()
{
    return {theScoreboard.balls(), theScoreboard.strikes()};
}

bool isCloseAndLate()
{
    return theSituation.isCloseAndLate(theScoreboard);
}

bool isStealingAllowed()
{
    return theRealism.teamOption(theScoreboard.battingTeam(), BaseStealing);
}

void capturePitchOnPanels()
{
    theInfoPanel.capturePitch();
    thePitchPanel.capturePitch();
}

void clearPitchOnPanels()
{
    theInfoPanel.clearPitch();
    thePitchPanel.clearPitch();
}

void playSound(int sound, Vec3 from)
{
    theGameSound.playAt(sound, from, from.z);
}

void crowdReacts(CrowdEvent event)
{
    theCrowdSound.react(theScoreboard.battingTeam(), event);
}

bool happensOneTimeIn(int times)
{
    // With 4, one draw in four comes out as 0; with 1 it happens every time.
    return theShowRandom.below(times) == 0;
}

void maybeShout(FanShout shout)
{
    constexpr int StrikesPerShout = 10;
    constexpr int BattersPerShout = 5;
    // These three get one chance in 10. Other shouts, such as those at a walk or a home strikeout,
    // get one in 5.
    const bool isAtStrike = shout == FanShout::AtVisitorsMiss || shout == FanShout::AtCalledStrike ||
                            shout == FanShout::AtCalledThirdStrike;
    if (happensOneTimeIn(isAtStrike ? StrikesPerShout : BattersPerShout))
        theCrowdCueQueue.add(shout);
}

} // namespace ballpark
