/*
 * Opens, plays and ends a real game on global state that is set up once in a process. scheduleGame
 * writes the "game.in" that openStadium needs, and playPitches comes after that. playOpening and
 * playWholeGame open and play in a child, so that the parent's statics stay untouched and only
 * files are left behind.
 */
#include "fuzz/Stage.h"

#include "engine/Utility/Reporter.h"
#include "fuzz/Reader.h"
#include "league/Rowbase/Ctree/Ctree.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/WindowObjects.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "platform/headless/Headless.h"
#include "platform/windows/ModuleRecord.h"
#include "simgames/season/SeededGame.h"

#include <limits>

namespace fuzz {

using namespace ballpark;

void scheduleGame(league::GameType type, league::SeasonPhase phase)
{
    prefstore::open("PNTRY.9");
    league::GameRecord game = simgames::composeGame(1, type);
    game.data().phase = phase;
    simgames::writeGame(game);
}

bool openStadium()
{
    static const league::CTree database;
    engine::SetShutdownRoutine([](int) { QuitGame(platform::ModuleId::End); });
    theModule.desktop = simgames::createDesktop();
    if (!theGameSet.load(theRealism) || !theMainWindow.create())
        return false;
    setRequestHandlers(true);
    theGame.setup();
    return true;
}

void playPitches(int count)
{
    constexpr int MsForAPitch = 60'000;
    try {
        for (; count > 0 && !theGame.isOver(); --count) {
            // The limit is renewed for each pitch, so that a long game does not run into it, and
            // it is lifted below even after a Failure.
            platform::headless::setTimeLimit(MsForAPitch);
            theBpi.run();
            if (!theGame.isOver())
                theArcade.run();
        }
    } catch (const platform::headless::Failure&) {
        // The file has given a side to a person, or asks him something.
    }
    platform::headless::setTimeLimit(std::nullopt);
}

void playOpening()
{
    constexpr int Pitches = 12;
    inOwnProcess([] {
        // A game that is watched takes a hundred times as long.
        if (openStadium() && theGameSet.isSimMode())
            playPitches(Pitches);
    });
    // The files outlive the child, and the next input has to begin without them.
    for (const char* name : {"game.sav", "game.evt", "game.upd"})
        files::remove(name);
}

Bytes playWholeGame()
{
    scheduleGame(league::GameType::Simulated);
    inOwnProcess([] {
        openStadium();
        // The largest int stands for no limit on pitches; the end of the game stops the loop.
        playPitches(std::numeric_limits<int>::max());
        theGame.end();
    });
    return contentsOf("game.out");
}

} // namespace fuzz
