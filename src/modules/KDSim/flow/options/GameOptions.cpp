/// The Game Options sheet, and what its pages share.

#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/flow/windows/Commands.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "platform/drawing/Art.h"

#include <utility>

namespace ballpark {

using namespace platform;

namespace {

// Builds the Game Options sheet and passes its messages on to the pages. makePages() picks the
// pages, with fewer in sim mode, and runGameOptions() gives the sheet a layout and a procedure for
// each. The procedures lead to OptionsPage::handleMessage, which turns messages into the calls
// load, react, scrolled, apply and cancel. The sheet's own procedure handles help, and on an apply
// reloads the rosters whose rules have changed.
std::vector<OptionsPagePtr> makePages()
{
    const bool isWatched = !theGameSet.isSimMode();
    std::vector<OptionsPagePtr> pages;
    if (isWatched) {
        pages.push_back(makePlayModesPage());
        pages.push_back(makeDifficultyPage(HomeTeam));
        pages.push_back(makeDifficultyPage(Visitors));
    }
    pages.push_back(makeGroundRulesPage());
    pages.push_back(makeWeatherPage());
    pages.push_back(makeDisplayWindowsPage());
    pages.push_back(makeStadiumGraphicsPage());
    if (isWatched) {
        pages.push_back(makePlayerGraphicsPage());
        pages.push_back(makeBallGraphicsPage());
        pages.push_back(makeSoundsPage());
    }
    return pages;
}

/// The two rules that a roster is built by.
std::pair<bool, bool> rosterRules(Side side)
{
    return {theRealism.teamOption(side, UseRatings), theRealism.teamOption(side, DhRule)};
}

} // namespace

bool OptionsPage::handleMessage(const Message& message)
{
    return message.match(
        [&](const msg::InitDialog&) {
            // page_ must be set before load(), which fills the controls through it.
            page_ = Dialog(message.window);
            load();
        },
        [&](const msg::Command& command) {
            // react() sees every command except a gain of focus. The page is then marked as
            // changed unless react() returns false or the command was a loss of focus.
            if (command.notice != Notice::FocusGained && react(command) && command.notice != Notice::FocusLost)
                page_.markChanged();
            return false;
        },
        [&](const msg::Scroll& scroll) {
            scrolled(scroll);
            page_.markChanged();
        },
        [&](const msg::PageApply&) { apply(); }, [&](const msg::PageCancel&) { cancel(); });
}

bool OptionsPage::mayChangePlay()
{
    return !theGameSet.isSimMode() && Game::isBetweenPitches();
}

bool OptionsPage::areConditionsFree()
{
    return theGameSet.isExhibition() && !theGame.isRemotePlay();
}

Layout numberBar(int id, int least, int most)
{
    constexpr int Page = 10;
    // A scroll bar with a page stops at its maximum less the page plus one, so the range is
    // widened by that much. For 0 to 256 the range ends at 265, and the thumb at 265 - 10 + 1 =
    // 256.
    return layout::scrollBar(id).range(least, most + Page - 1, Page);
}

bool runGameOptions(Window owner)
{
    // The rules as they were before the sheet opened. They are indexed by Side, so the order here
    // must follow its values.
    std::array rules{rosterRules(Visitors), rosterRules(HomeTeam)};
    const auto reloadRosters = [&] {
        for (const Side side : BothSides) {
            // The new rules are kept as the old are compared, so a second apply without a further
            // change reloads nothing. The pages must have stored their settings before this runs,
            // or the change is not seen.
            if (std::exchange(rules[side], rosterRules(side)) != rosterRules(side))
                theRosters[side].reloadPlayers();
        }
    };

    SheetSpec sheet{
        .title = "Game Options", .icon = loadArt("windows\\options"), .procedure = [&](const Message& message) {
            return message.match([](const msg::Help&) { theMainWindow.window().send(msg::Command{HelpCommand}); },
                                 [&](const msg::PageApply&) { reloadRosters(); });
        }};
    const std::vector<OptionsPagePtr> pages = makePages();
    for (const OptionsPagePtr& page : pages) {
        // The procedure holds a reference to the element of pages, so that vector must stay
        // unchanged until the sheet has closed.
        sheet.pages.push_back({std::string(page->title()), page->layout(),
                               [&page](const Message& message) { return page->handleMessage(message); }});
    }
    return runPropertySheet(sheet, owner) != Dialog::Aborted;
}

} // namespace ballpark
