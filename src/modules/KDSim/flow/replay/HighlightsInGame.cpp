/// What the highlights take from the running game: the title of a play, and its recording.

#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "modules/KDSim/state/replay/Vcr.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

// The three bases make a number from 0 to 7, with first as 1, second as 2 and third as 4. Runners
// on first and third give 5, which is "1st+3rd", so the texts must stay in this order.
std::string_view basesText(const Situation& situation)
{
    constexpr std::string_view Texts[] = {"None", "1st", "2nd", "1st+2nd", "3rd", "1st+3rd", "2nd+3rd", "Loaded"};
    return Texts[situation.hasRunnerOn(FirstBase) + 2 * situation.hasRunnerOn(SecondBase) +
                 4 * situation.hasRunnerOn(ThirdBase)];
}

std::string_view inningSuffix(int inning)
{
    return inning == 1 ? "st" : inning == 2 ? "nd" : inning == 3 ? "rd" : "th";
}

} // namespace

// With the home side ahead 4 to 3 in the bottom of the ninth, two out, the bases loaded and a full
// count, the part from the inning to the bases reads "B-9th O-2 Loaded"; the names of pitcher and
// batter and "3-2" follow. Everything is read at the moment of the call.
void Highlights::describePlay()
{
    const Scoreboard& board = theScoreboard;
    beginPlay(fmt::format(
        "{} {} {}, {} {} {}-{}{} O-{} {} {}-{} {}-{}", theGameSet.formatShortDate(), theGameSet.teamShortName(HomeTeam),
        board.runs(HomeTeam), theGameSet.teamShortName(Visitors), board.runs(Visitors),
        board.isBottomHalf() ? "B" : "T", board.inning(), inningSuffix(board.inning()), board.outs(),
        basesText(theSituation), fieldingRoster().entryById(theSituation.ids.fielders[SlotP]).lastName(),
        battingRoster().entryById(theSituation.ids.runners[BatterSlot]).lastName(), board.balls(), board.strikes()));
}

// The other overload is handed the means to save and supplies the path. What gets saved is the
// recording that theVcr holds at that moment, so this has to come before the next play is
// recorded.
void Highlights::considerClip()
{
    considerClip([&](std::string_view path) { return theVcr.saveTape(path, description_); });
}

} // namespace ballpark
