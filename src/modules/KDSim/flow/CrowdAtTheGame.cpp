/// What the crowd and its single voices see of the game that is being played. The rest of them needs no game.

#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

bool isRealGame()
{
    return theGameSet.isDemoGame() || theGameSet.isNormalOrArcade();
}

} // namespace

void CrowdSound::react(Side batting, CrowdEvent event)
{
    // Nothing is gathered from the scoreboard or the situation while no crowd sound is playing.
    if (!isPlaying_)
        return;
    react({.batting = batting,
           .inning = theScoreboard.inning(),
           .outs = theScoreboard.outs(),
           .balls = theScoreboard.balls(),
           .strikes = theScoreboard.strikes(),
           .isCloseAndLate = theSituation.isCloseAndLate(theScoreboard),
           .areBasesLoaded = theSituation.runnersOn() == 3,
           .hasRunnerOnThird = theSituation.hasRunnerOn(ThirdBase)},
          event);
}

void CrowdCueQueue::add(FanShout kind)
{
    // A cue is dropped, not kept for later, when the stands are empty or while a play is being
    // looked for.
    if (isRealGame() && !theBpi.isFindingPlay() && theGameSet.attendance() != 0)
        queue(kind);
}

// Hands the current inning to the overload that does the drifting. Batting practice is left out
// whatever the attendance is.
void Hecklers::drift()
{
    if ((isRealGame() || theGameSet.attendance() == 0) && !theGameSet.isBattingPractice())
        drift(theScoreboard.inning());
}

void Hecklers::shout()
{
    // The test for a point inside the ground is passed in as a function, so the overload needs no
    // knowledge of the stadium model.
    if (!theGameSet.isBattingPractice())
        shout([](LongVec2 point) { return theStadiumModel.insideGround(point); });
}

} // namespace ballpark
