/// Where the rosters and the books meet the game that is being played.

#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/RosterSource.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Highlights.h"

namespace ballpark {
namespace {

// Answers each question of the records from the game's global objects, so that the records
// themselves need to know only GameHost.
class RunningGame final : public GameHost {
public:
    std::string teamName(Side side) const override { return theGameSet.teamName(side); }
    bool teamOption(Side side, unsigned option) const override { return theRealism.teamOption(side, option); }
    bool hasDarkColours(Side side) const override { return theGameSet.hasDarkColours(side); }
    bool isBattingPractice() const override { return theGameSet.isBattingPractice(); }
    bool isRemotePlay() const override { return theGame.isRemoteTeam(Visitors) || theGame.isRemoteTeam(HomeTeam); }
    bool isArcadeOnly() const override { return theGame.arcadeOnly(); }

    void post(UpdateCategory category, std::string_view text) override { theGameUpdates.add(category, text); }
    void addHighlightPoints(int points) override { theHighlights.addPoints(points); }
    void writeSaveFiles() override { theGame.writeSaveFiles(); }

    void crowdReacts(CrowdEvent event) override
    {
        // The side is read from the scoreboard at the time of the call, so an event sent after the
        // half has turned over would go to the other side.
        theCrowdSound.react(theScoreboard.battingTeam(), event);
        if (event == CrowdEvent::RunScores)
            theGameSound.reactionHook(theScoreboard.battingTeam());
    }
};

// A static object, so it outlasts its use as host, as setGameHost requires.
RunningGame runningGame;

// Gathers the settings anew at each call, so a reload sees them as they stand then. The designated
// initialisers must keep the order in which RosterSource declares its members.
RosterSource sourceFor(Side side)
{
    return {.side = side,
            .team = theGameSet.rosterBlock(side),
            .association = theGameSet.teamFileName(side),
            .isExhibition = theGameSet.isExhibition(),
            .isHighlights = theGameSet.isHighlights(),
            .month = theGameSet.month(),
            .temperature = theRealism.temperature()};
}

} // namespace

// Until this has run, gameHost() gives the plain host, whose posts and crowd reactions do nothing.
void hostRecordsInGame()
{
    setGameHost(&runningGame);
}

// Only collects the source; the overload that takes a RosterSource does the work.
void TeamRoster::setUp(Side side)
{
    setUp(sourceFor(side));
}

// Relies on side_, which must already name this roster's side.
void TeamRoster::reloadPlayers()
{
    reloadPlayers(sourceFor(side_));
}

} // namespace ballpark
