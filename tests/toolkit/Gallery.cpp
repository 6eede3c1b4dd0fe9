/*
 * Builds a small shell screen, dialog and menu bar for the toolkit tests and runs scripts against
 * them. The layouts below are compiled into the files that the shell loads, written to the test's
 * program folder. run() then stages the shell and plays a script beside it. Callbacks on the
 * gadgets and menu choices add to one shared list of events, which happened() hands to the test
 * and empties.
 */
#include "toolkit/Gallery.h"

#include "content/shell/layouts/Layouts.h"
#include "support/Home.h"
#include "toolkit/Dugout/Stuff/FormatValue.h"
#include "toolkit/Dugout/Stuff/Shell.h"
#include "toolkit/stage/ShellStage.h"

#include <utility>

namespace gallery {

using namespace toolkit;

// The ids must agree with the names that the tests and the callbacks use. One entry with a count
// makes several gadgets with rising ids: the radio entry gives 22 to 24, and the twoPart entry,
// with an idStep of 2, gives 31, 33 and 35. The columns are 182 high, room for 15 rows of 12, and
// the scrolling tests rely on that.
const std::string_view Screen = R"(
screen = 31
gadgets = [
    { kind = "panel", at = [8, 188, 392, 262] },
    { kind = "panel", at = [408, 188, 224, 262], dividers = [112, 196] },
    { kind = "label", at = [18, 192, 200, 10], label = "Boston Lamplighters", ink = "gold" },
    { kind = "rightLabel", at = [290, 192, 100, 10], label = "This Season", ink = "silver" },
    { kind = "caption", at = [18, 214, 180, 15], label = "Player" },
    { kind = "centredCaption", at = [198, 214, 56, 15], labels = ["Pos", "HR", "AVG"], step = [56, 0] },
    { id = 9, kind = "column", at = [18, 229, 180, 182] },
    { id = 10, kind = "centredColumn", at = [198, 229, 56, 182] },
    { id = 11, kind = "rightColumn", at = [254, 229, 56, 182] },
    { id = 12, kind = "decimalColumn", at = [310, 229, 56, 182] },
    { id = 6, kind = "arrow", points = "up", at = [372, 229, 14, 14] },
    { id = 8, kind = "slider", at = [372, 243, 14, 154] },
    { id = 7, kind = "arrow", points = "down", at = [372, 397, 14, 14] },
    { id = 21, kind = "button", at = [18, 424, 110, 13], label = "Team Details..." },
    { id = 20, kind = "key", at = [286, 417, 100, 27], label = "Play Ball" },

    { kind = "centredLabel", at = [408, 192, 224, 10], label = "Batting Order", ink = "gold" },
    { id = 31, kind = "twoPart", at = [418, 214, 204, 15], room = 33, count = 3, idStep = 2, step = [0, 15] },
    { id = 37, kind = "tagged", at = [418, 263, 204, 15], room = 20 },
    { kind = "tinted", at = [418, 278, 204, 15], label = "Designated hitter", fill = "white" },
    { id = 22, kind = "radio", at = [418, 310, 90, 12], count = 3, step = [0, 17] },
    { kind = "label", at = [436, 312, 70, 10], labels = ["Hitting", "Pitching", "Fielding"], step = [0, 17], ink = "white" },
    { id = 25, kind = "checkBox", at = [520, 310, 100, 12], label = "Night game", ink = "white", activeInk = "white" },
    { id = 26, kind = "lamp", at = [520, 327, 12, 12], on = true },
    { kind = "ball", at = [520, 344, 12, 12] },
    { kind = "label", at = [537, 329, 80, 10], labels = ["Lights", "Game ball"], step = [0, 17], ink = "white" },
    { id = 28, kind = "slider", at = [418, 365, 204, 12], maximum = 100, page = 10 },
    { kind = "field", at = [418, 394, 130, 13], label = "Lamplight Yard" },
    { kind = "centredField", at = [552, 394, 70, 13], label = "7:05 pm" },
    { kind = "swatch", at = [418, 415, 27, 26], labels = ["H", "H", "-", "A", "A", "A", "H"], step = [29, 0] },
    { kind = "caption", at = [8, 459, 624, 15], label = "Saturday, April 4, 1998" },
    { id = 49, kind = "label", at = [0, 0, 1, 1], label = "Fielders", hidden = true },
]
scrollLists = [{ slider = 8, up = 6, down = 7, columns = [9, 10, 11, 12] }]
radioGroups = [[22, 23, 24]]
)";

// Gadgets are placed from the dialog's own corner at 150, 130. The two labels of the last entry
// make two buttons, 55 and the next id. The kind, room and upperCase of a field decide which typed
// characters it keeps.
const std::string_view Dialog = R"(
dialog = 20
at = [150, 130, 340, 190]
rectangles = [{ at = [1, 1, 338, 24], fill = "navy" }, { at = [1, 25, 338, 2], fill = "red" }]
texts = [
    { at = [12, 6], text = "Team Details", font = 2, ink = "white" },
    { at = [12, 42], text = "Nickname" }, { at = [12, 64], text = "Password" }, { at = [12, 86], text = "Uniform" },
    { at = [12, 108], text = "Run margin" }, { at = [12, 130], text = "File" },
]
gadgets = [
    { id = 40, kind = "text", at = [80, 38, 110, 16], room = 30 },
    { id = 41, kind = "password", at = [80, 60, 110, 16], room = 8 },
    { id = 42, kind = "number", at = [80, 82, 40, 16], room = 2 },
    { id = 43, kind = "signedNumber", at = [80, 104, 40, 16], room = 3 },
    { id = 44, kind = "name", at = [80, 126, 110, 16], room = 8, upperCase = true },
    { id = 59, kind = "list", at = [202, 38, 126, 104], rowHeight = 13 },
    { id = 55, kind = "button", at = [178, 162, 70, 13], labels = ["OK", "Cancel"], step = [80, 0] },
]
tabOrders = [[40, 41, 42, 43, 44]]
)";

// The letter after an ampersand is the one that works the item from the keyboard, and "-" is a
// divider, which counts as a choice: Load is number 2 of its menu. What is not marked renamable
// keeps its text.
const std::string_view Bar = R"(
menuBar = 23
at = [0, 0]
width = 640
menus = [
    { title = "&File", choices = ["&Open"] },
    { title = "&Lineup", choices = ["&Edit Stat Set", "-", "&Load", "&Revert", { text = "&Accept", ctrl = "A" }] },
    { title = "&View", renamable = true, choices = [{ text = "&Batting Order", renamable = true }, "&Fielders",
      "&Starting Pitcher"] },
]
)";

namespace {

// A player's place here is his item number in the scroll list, and playerCell() works out his
// figures from it.
constexpr std::string_view Players[PlayerCount] = {
    "Abbott, Quincy", "Barrow, Jay",   "Castillo, Hugo", "Dwyer, Max",    "Eckert, Walt",   "Fujita, Ken",
    "Greer, Otis",    "Hale, Zack",    "Ibarra, Pepe",   "Judd, Vic",     "Kowal, Ned",     "Lyle, Gus",
    "Moss, Rex",      "Nagy, Tibor",   "O'Dell, Sam",    "Pruitt, Cy",    "Quill, Benny",   "Rojas, Lalo",
    "Stroud, Duke",   "Tharp, Irving", "Usher, Floyd",   "Vega, Ernesto", "Whitlow, Arlen", "Yoder, Xavier"};

// Shared by the callbacks and the tests. run() clears it first, so nothing is left over from an
// earlier run.
std::string events;

void note(std::string_view event)
{
    // The space goes before each event but the first, so two clicks on 20 read "20 20".
    events.append(events.empty() ? "" : " ").append(event);
}

std::optional<ListItem> playerCell(int row, int column)
{
    // The row counts from the top of the view. With the list scrolled by 9, row 3 is player 12.
    const int player = theScreenRequester.scrollListItem(0, row);
    // Rows beyond the last player have no cell and stay empty.
    if (player < 0 || player >= PlayerCount)
        return std::nullopt;
    FormatCell cell{.text = std::string(Players[player])};
    // The name column matches none of these and keeps the name. The figures follow from the
    // player's number and so are the same in each run: player 3 gets position 5, 10 home runs and
    // an average of 221 + 111 = 332.
    if (column == Positions)
        FormatValue(cell, ValueType::Position, player % 9 + 2);
    else if (column == HomeRuns)
        FormatValue(cell, ValueType::Number, player * 17 % 41);
    else if (column == Averages)
        FormatValue(cell, ValueType::Average, 221 + player * 37 % 120);
    return ListItem{cell.text};
}

void onDialogGadget(int id)
{
    // The handler can be called with 0, which is no gadget and is not noted.
    if (id != 0)
        note(std::to_string(id));
    if (id == Ok || id == Cancel) {
        // The dialog goes first, then the screen takes over again, and the menus come back last.
        // They are all enabled, even those that showScreen() had disabled.
        theDialogRequester.close();
        theScreenRequester.activate();
        EnableMenuItems(EveryItem, EveryItem, true);
        SetMenuBarActive(true);
    }
}

void openDialog()
{
    // The text and the list's callback are set between opening and showing, so the dialog has its
    // content when it is first shown.
    OpenDialogRequester(DialogNumber, true, onDialogGadget);
    theDialogRequester.setGadgetText(Nickname, "Lamplighters");
    theDialogRequester.setListCallback(Sets, [](int row, int) -> std::optional<ListItem> {
        // Row 2 is a divider in place of the third player, rows 0, 1 and 3 to 5 are names, and the
        // rest are empty.
        if (row == 2)
            return ListItem{{}, ListItem::Divider, colour::Coral};
        return row < 6 ? std::optional(ListItem{std::string(Players[row])}) : std::nullopt;
    });
    ShowDialogRequester();
}

void onScreenGadget(int id)
{
    if (id != 0)
        note(std::to_string(id));
    // The press is noted before the dialog opens, so 21 comes ahead of anything from the dialog.
    if (id == Tools)
        openDialog();
}

void showScreen()
{
    OpenScreenRequester(ScreenNumber, ScreenNumber, true, onScreenGadget);
    // The four columns share one callback, which tells them apart by id. Callbacks, list and first
    // radio button are set before draw(), so the first picture is complete.
    for (const int column : {Names, Positions, HomeRuns, Averages})
        theScreenRequester.setListCallback(column, playerCell);
    theScreenRequester.setupScrollList({Slider, Up, Down, Names, PlayerCount});
    for (int slot = 0; slot < 4; ++slot) {
        theScreenRequester.setGadgetText(Slot + 2 * slot, Players[slot]);
        theScreenRequester.setGadgetText(Slot + 2 * slot, slot % 2 ? "L" : "R");
    }
    theScreenRequester.setButtonChecked(Hitter, true);
    theScreenRequester.draw();

    // The bar can be null, and the loop over its menus ends at the first number that has none.
    if (MenuBar* bar = ShowMenuBar(BarNumber, true)) {
        for (int menu = 0; bar->menu(menu); ++menu) {
            for (MenuChoice& choice : bar->menu(menu)->choices())
                choice.setCallback([](const MenuChoice& chosen) { note(chosen.text().substr(0, 6)); });
        }
        // The tests count on these: the whole File menu and the Load choice are disabled, and
        // Batting Order is checked.
        bar->enableChoice(0, EveryItem, false);
        bar->enableChoice(1, 2, false);
        bar->checkChoice(2, 0, true);
    }
    SetMenuBarActive(true);
    DrawShow();
}

} // namespace

void compile(const std::vector<std::string_view>& sources)
{
    std::vector<content::Toml> layouts;
    layouts.reserve(sources.size());
    for (const std::string_view source : sources)
        layouts.push_back(content::Toml::parse(source, "gallery.toml"));
    // Text is measured at a fixed 5 pixels a character, so no font is needed: "Play Ball" is 45
    // wide.
    const content::LayoutFiles files =
        content::compileLayouts(layouts, [](int, std::string_view text) { return 5 * static_cast<int>(text.size()); });
    support::writeFile("menu.req", files.screens);
    support::writeFile("dial.req", files.dialogs);
    support::writeFile("menu.dat", files.menus);
}

std::string happened()
{
    // Takes the events and leaves the list empty in one step.
    return std::exchange(events, {});
}

void run(const std::function<void(platform::headless::Script&)>& script, std::vector<std::string> arguments)
{
    // The files must be in the program folder before the shell starts and loads them.
    compile();
    events.clear();
    // Both functions passed to headless::run() work while this frame is alive, and the record is
    // used by reference, so it must outlive them.
    platform::RQ_INFO record = support::stageShell(std::move(arguments));
    // The screen's function is registered before the screen is run. The message loop then holds
    // the module until it is ended, and its result is the module's.
    const auto work = [] {
        SetScreenFunction(ScreenNumber, showScreen);
        RunScreen(ScreenNumber);
        return platform::ModuleId{ShellMessageLoop()};
    };
    platform::headless::run(
        [&] {
            RunShellModule(record, {{InitScreens, GadgetLoadButtonImages}, {GadgetFreeButtonImages}}, work);
        },
        [&](platform::headless::Script& player) {
            // Input sent before the window exists would reach nothing.
            player.waitForWindow("FrontOffice");
            script(player);
            // Ends the message loop, so a script need not close the shell itself. A failed ASSERT
            // returns from the script alone, and the shell is still ended here.
            EndModule(0);
            player.waitForEnd();
        });
    record.desktopWindow.destroy();
}

platform::Point middleOf(int id)
{
    // The centre is taken from the size alone, so it is an offset from the gadget's corner, as
    // within() wants.
    return within(id, Rect::of(Requester::current()->findGadget(id)->bounds().size()).center());
}

// The offset may lie outside the gadget, as when a test lets go beside a button. The id must
// belong to the current requester, since the gadget found is used unchecked.
platform::Point within(int id, platform::Point offset)
{
    const Requester& requester = *Requester::current();
    // The corners add up: in the dialog at 150, 130 the OK button at 178, 162 with an offset of
    // 35, 6 gives 363, 298 on the shell, which onShell() turns into a point for the script's
    // mouse.
    return support::onShell(requester.bounds().origin() + requester.findGadget(id)->bounds().origin() + offset);
}

} // namespace gallery
