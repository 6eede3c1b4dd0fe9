/// "game.out" and its event streams, down to the statistics and the daily file that come of them.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "league/Events/Events.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/Gameout.h"
#include "modules/Tallyman/UpdateFailure.h"

namespace fuzz {
namespace {

league::GameRecordData theStart;

Seeds prepare()
{
    const Bytes results = playWholeGame();
    theStart = league::ReadGames("game.in").front();
    return {results};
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
