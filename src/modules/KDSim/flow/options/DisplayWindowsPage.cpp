/// Which of the windows round the stadium view are shown, and when.

#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/MessageWindow.h"
#include "modules/KDSim/state/GameSet.h"
#include "platform/Files.h"
#include "platform/Ini.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// Chooses when the windows round the stadium view are shown, and puts windows back in their
// default places. load() reads the choices from the configuration by each window's key, and
// apply() writes them to the preference store, commits, and then rearranges the windows. Resetting
// the positions does not wait for apply(): it changes the store and moves the windows at once. Sim
// mode offers fewer choices and no full-screen box.
constexpr int ResetPositionsId = 3037;
constexpr int FullScreenId = 3047;

struct WindowChoice {
    int id;
    std::string_view name;
    // The name under which the window's Visibility is stored as a number.
    std::string_view key;
};

constexpr WindowChoice Windows[] = {{3043, "Top View", "TopViewVisible"},
                                    {3044, "Scoreboard", "ScoreboardVisible"},
                                    {3045, "Player Info", "InfoVisible"},
                                    {3048, "Pitch Info", "PitchVisible"},
                                    {3046, "Game Updates", MessageWindow::VisibilityKey}};

/// The stores that hold the places which the game came with, one for each size of screen. None is ever written.
std::string defaultPositionsFile()
{
    // Widths from 800 to 1023 take the middle store: 800 itself gives "PNTRY.4" and 1024 gives
    // "PNTRY.7".
    const int width = systemInfo().screen.width;
    return files::programFolder() + (width >= 1024 ? "PNTRY.7" : width < 800 ? "PNTRY.1" : "PNTRY.4");
}

void resetWindowPositions()
{
    const Ini& defaults = Ini::of(defaultPositionsFile());
    const auto copy = [&](std::string_view section, std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            // A key without a default is removed rather than skipped, so that no place the user
            // stored under it remains.
            if (const std::string value = defaults.text(section, key); value.empty())
                prefstore::removeKey(section, key);
            else
                prefstore::writeText(section, key, value);
        }
    };
    // Only places and sizes are listed. The visibility keys are not among them, so a reset does
    // not change which windows are chosen.
    copy(theModule.section,
         {"MainX", "MainY", "MainW", "MainH", "TopViewX", "TopViewY", "TopViewW", "TopViewH", "InfoX", "InfoY",
          "PitchX", "PitchY", "MessagesX", "MessagesY", "MessagesW", "MessagesH", "ScoreboardX", "ScoreboardY"});
    copy("Menu", {"VisitorX", "VisitorY", "HomeX", "HomeY"});
    prefstore::removeSection("DialogPositions");
    // The store is complete before the windows are told to restore themselves, as the calls below
    // hand them no places.
    prefstore::commit();

    for (const BitmapWindow* window : bitmapWindows())
        window->restorePlacement();
    theMainWindow.restorePlacement();
    theMessageWindow.reposition();
}

class DisplayWindowsPage : public OptionsPage {
public:
    std::string_view title() const override { return "Display Windows"; }

    Layout layout() const override
    {
        std::vector<Layout> cells;
        // The grid has two columns, so a label and its list must be added in turn.
        for (const WindowChoice& window : Windows) {
            cells.push_back(label(window.name));
            cells.push_back(dropList(window.id).width(150));
        }
        return column({group("Windows", {grid(2, std::move(cells)).align(Align::Start),
                                         checkBox(FullScreenId, "Full-Screen in 3D")}),
                       button(ResetPositionsId, "Reset Positions").align(Align::End)});
    }

private:
    void load() override
    {
        using enum Visibility;
        using Choices = std::vector<std::pair<std::string_view, Visibility>>;
        // Sim mode drops the two choices that tell 2D from 3D.
        const Choices choices =
            theGameSet.isSimMode()
                ? Choices{{"On", Always}, {"Off", Never}}
                : Choices{
                      {"Always On", Always}, {"On in 2D only", In2D}, {"On in 3D only", In3D}, {"Always Off", Never}};
        for (const WindowChoice& window : Windows) {
            const List list = page_.list(window.id);
            // The visibility goes along as the item's data because rows differ between the two
            // sets: Never is row 1 in sim mode and row 3 otherwise.
            for (const auto& [text, visibility] : choices)
                list.add(text, static_cast<int>(visibility));
            list.select(list.findData(MainWindow::configInt(window.key, 0)));
        }
        page_.setChecked(FullScreenId, MainWindow::configInt(MainWindow::FullScreenKey, 0) != 0);
        // The box is hidden under the same condition that keeps apply() from storing it.
        page_.setVisible(FullScreenId, !theGameSet.isSimMode());
    }

    bool react(const msg::Command& command) override
    {
        if (command.id == ResetPositionsId)
            resetWindowPositions();
        // False for the reset keeps the page from being marked as changed, since nothing is left
        // to apply.
        return command.id != ResetPositionsId;
    }

    void apply() override
    {
        for (const WindowChoice& window : Windows) {
            // A list without a selection is passed over, and the value stored for its window stays
            // as it was.
            if (const List list = page_.list(window.id); list.selection() != List::NoItem)
                prefstore::writeInteger(theModule.section, window.key, static_cast<int>(list.selectedData()));
        }
        if (!theGameSet.isSimMode())
            prefstore::writeInteger(theModule.section, MainWindow::FullScreenKey, page_.isChecked(FullScreenId));
        // The choices are committed before the windows are arranged by them.
        prefstore::commit();

        arrangeChildWindows(isView2D());
        // In the 2D view the full-screen choice is only stored, and the main window is left as it
        // is.
        if (!isView2D())
            theMainWindow.fillDesktop(page_.isChecked(FullScreenId));
    }
};

} // namespace

OptionsPagePtr makeDisplayWindowsPage()
{
    return std::make_unique<DisplayWindowsPage>();
}

} // namespace ballpark
