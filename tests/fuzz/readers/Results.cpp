/// "game.out" and its event streams, down to the statistics and the daily file that come of them.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "league/Events/Events.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/Gameout.h"
#include "modules/Tallyman/UpdateFailure.h"
#include "modules/KDSim/flow/Game.h"

namespace fuzz {
namespace {

league::GameRecordData theStart;

Seeds prepare()
{
    constexpr int Pitches = 40;
    scheduleGame(league::GameType::Simulated);
    theStart = league::ReadGames("game.in").front();
    inOwnProcess([] {
        openStadium();
        playPitches(Pitches);
        ballpark::theGame.end();
    });
    return {contentsOf("game.out")};
}

void read(ByteView input)
{
    for (const ByteView events : league::SplitResults(input)) {
        league::readExitGame(events);
        try {
            tallyman::EncodeDailyFile(tallyman::ReplayGame(theStart, events));
        } catch (const tallyman::UpdateFailure&) {
            // No game could have had these events.
        }
    }
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
