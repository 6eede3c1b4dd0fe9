/*
 * Plays mouse and keyboard scripts against the gallery's screen, dialog and menu bar, and checks
 * what they report, hold and draw. Each test hands its script to run(), which starts the shell
 * afresh. happened() returns the gadget ids and menu choices noted since it was last asked and
 * forgets them, so each check on it covers just the input since the one before. Points are worked
 * out from the requester that is current at that moment, so a dialog must be open before a script
 * aims at its gadgets.
 */
#include "support/Contrast.h"
#include "support/Home.h"
#include "toolkit/Gallery.h"
#include "toolkit/Gui/Gadget/kinds/DGadBool.h"
#include "toolkit/Gui/Gadget/kinds/GadSlide.h"
#include "toolkit/stage/ShellStage.h"

#include <gtest/gtest.h>

namespace gallery {
namespace {

using namespace toolkit;
using platform::Key;
using platform::headless::Script;

void click(Script& player, Point at)
{
    player.moveMouse(at);
    player.mouseDown();
    player.mouseUp();
}

void shoot(Script& player, const std::string& name)
{
    player.screenshot(support::previewPath("shell/" + name), ShellWindow());
}

bool isOn(int id)
{
    return theScreenRequester.findGadget(id)->state().test(GadgetState::On);
}

// Rows are 12 pixels high, so row 13 is aimed at 12 * 13 + 6 = 162 pixels below the column's top.
// The row counts from the top of the view, not of the list.
Point rowOf(int column, int row)
{
    return within(column, {20, 12 * row + 6});
}

// The item shown in the first visible row tells how far list 0 has scrolled.
int top()
{
    return theScreenRequester.scrollListItem(0, 0);
}

int selection()
{
    return theScreenRequester.scrollListSelection(0);
}

TEST(Gadgets, AButtonFiresWhenItIsLetGoInside)
{
    run([](Script& player) {
        // The press starts on the button but ends 30 pixels to the left of it, which must cancel
        // it.
        player.drag(middleOf(Play), within(Play, {-30, 0}));
        EXPECT_EQ(happened(), "");
        EXPECT_EQ(platform::currentCursor(), platform::Cursor::Arrow);

        click(player, middleOf(Play));
        player.press(Key::Enter);
        // One 20 is from the click and the other from Enter, which works the same button.
        EXPECT_EQ(happened(), "20 20");
        EXPECT_NE(platform::currentCursor(), platform::Cursor::Arrow);

        theScreenRequester.enableGadget(Play, false);
        click(player, middleOf(Play));
        EXPECT_EQ(happened(), "");
    });
}

TEST(Gadgets, AGadgetHoldsBothOfItsEdges)
{
    run([](Script& player) {
        const platform::Size size = theScreenRequester.findGadget(Play)->bounds().size();
        // An offset equal to the width or height still hits, though it is one past the last pixel.
        // For a gadget of 100 by 27 that makes {100, 13} a hit and {101, 28} a miss.
        for (const Point edge : {Point{size.width, size.height / 2}, {size.width / 2, size.height}, {0, 0}}) {
            click(player, within(Play, edge));
            EXPECT_EQ(happened(), "20") << "a click at " << edge.x << ", " << edge.y;
        }
        click(player, within(Play, {size.width + 1, size.height + 1}));
        EXPECT_EQ(happened(), "");
    });
}

TEST(Gadgets, TogglesFlipAndARadioGroupKeepsOneOn)
{
    run([](Script& player) {
        // Night starts off and Lamp on, so one click on each swaps them. The second click on
        // Pitcher is reported like the first but must not turn it off, or the group would have
        // none on.
        for (const int id : {Night, Lamp, Fielder, Pitcher, Pitcher})
            click(player, middleOf(id));
        EXPECT_EQ(happened(), "25 26 24 23 23");
        EXPECT_TRUE(isOn(Night) && isOn(Pitcher));
        EXPECT_FALSE(isOn(Lamp) || isOn(Hitter) || isOn(Fielder));
    });
}

TEST(Gadgets, ASliderPagesAndIsDragged)
{
    run([](Script& player) {
        GadSlide& volume = *theScreenRequester.find<GadSlide>(Volume);
        // A click on the track beside the thumb moves the slider by one page, here from 0 to 10.
        click(player, middleOf(Volume));
        EXPECT_EQ(volume.getValue(), 10);
        // At 10 of 100 the thumb covers roughly pixels 20 to 41 of the 204, so a press at 30
        // catches it. The drag runs past the track's end, where the value stops at 100 less the
        // page of 10.
        player.drag(within(Volume, {30, 5}), within(Volume, {215, 5}));
        EXPECT_EQ(volume.getValue(), 90);
        EXPECT_EQ(volume.thumbRect()->right(), volume.bounds().right());

        // With everything in view the thumb fills its track, and has nowhere to go.
        theScreenRequester.setupScrollList({Slider, Up, Down, Names, 3});
        player.drag(middleOf(Slider), within(Slider, {5, 150}));
        EXPECT_EQ(top(), 0);
        click(player, rowOf(Names, 7));
        EXPECT_EQ(selection(), 0) << "an empty row cannot be selected";
    });
}

TEST(Gadgets, AScrollListSelectsPicksAndScrolls)
{
    run([](Script& player) {
        click(player, rowOf(Averages, 13));
        // The first click on a row selects it, and a click on the row already selected picks it.
        EXPECT_EQ(selection(), 13);
        EXPECT_EQ(theScreenRequester.takeScrollListPick(0), ScrollList::NoItem);
        click(player, rowOf(Averages, 13));
        EXPECT_EQ(theScreenRequester.takeScrollListPick(0), 13);

        click(player, middleOf(Down));
        // Scrolling by one carries the selection along, so it stays on the same visible row: 13
        // becomes 14.
        EXPECT_EQ(std::pair(top(), selection()), std::pair(1, 14));

        // The pointer still rests on the down arrow from the click above, so holding the button
        // repeats it.
        player.mouseDown();
        player.runFor(8000);
        player.mouseUp();
        // Of the 24 players 15 fit in the column, so the top stops at 9. Keeping its visible row
        // would leave the selection at 22, but the arrow goes on moving it to the last player, 23.
        EXPECT_EQ(std::pair(top(), selection()), std::pair(9, PlayerCount - 1)) << "the arrow repeats to the end";

        // With 15 of 24 rows in view the thumb takes up about the lower 96 of the slider's 154
        // pixels, so 140 is on it.
        player.drag(within(Slider, {7, 140}), within(Slider, {7, 10}));
        EXPECT_EQ(std::pair(top(), selection()), std::pair(0, 0));
    });
}

TEST(Gadgets, TheArrowKeysMoveAHeldSelection)
{
    run([](Script& player) {
        player.moveMouse(rowOf(Names, 4));
        player.mouseDown();
        // The button is still down over row 4, and must not pull the selection back there.
        player.keyDown(Key::Down);
        EXPECT_EQ(selection(), 5);
    });
}

TEST(Gadgets, AreSetByTheirIds)
{
    run([](Script& player) {
        theScreenRequester.setSliderValue(Volume, 200, Redraw::Yes);
        // The slider's highest value is its maximum of 100 less its page of 10, so 200 is cut to
        // 90.
        EXPECT_EQ(theScreenRequester.find<GadSlide>(Volume)->getValue(), 90);

        const platform::Bytes screen = support::shellPixels();
        theScreenRequester.highlightButton(Tools, true, Redraw::Yes);
        EXPECT_NE(support::shellPixels(), screen);
        theScreenRequester.highlightButton(Tools, false, Redraw::Yes);
        EXPECT_EQ(support::shellPixels(), screen);

        DrawBlock(theScreenRequester.findGadget(Names)->bounds(), colour::Red); // The screen is the requester.
        // Without a visible change here, the comparison after the redraw would prove nothing.
        ASSERT_NE(support::shellPixels(), screen);
        theScreenRequester.redrawScrollList(0);
        EXPECT_EQ(support::shellPixels(), screen);

        // Naming one column disables the whole list, so its three neighbours are checked as well.
        theScreenRequester.setListItems(Averages, false, 0, Redraw::Yes);
        for (const int column : {Names, Positions, HomeRuns, Averages})
            EXPECT_TRUE(theScreenRequester.findGadget(column)->state().test(GadgetState::Disabled));
        click(player, rowOf(Names, 5));
        EXPECT_EQ(happened(), "");
    });
}

TEST(Gadgets, LabelsKeepToTheirRoom)
{
    run([](Script&) {
        const auto& slot = *theScreenRequester.find<DGadBoolSplit>(Slot);
        theScreenRequester.setGadgetText(Slot, std::string(40, 'x'));
        // The layout gives the slot room for 33 characters, so 7 of the 40 are dropped.
        EXPECT_EQ(slot.label(), std::string(33, 'x'));
        EXPECT_EQ(slot.secondLabel(), "");
        // Gadget 49 is a hidden label in the layout, there to be copied from.
        theScreenRequester.copyButtonLabel(Night, 49);
        EXPECT_EQ(theScreenRequester.getGadgetText(Night), "Fielders");
    });
}

TEST(Gadgets, FieldsAreTypedInAndTheDialogLeavesNoTrace)
{
    run([](Script& player) {
        const auto text = [](int id) { return theDialogRequester.getGadgetText(id); };
        const auto before = support::shellPixels();
        click(player, middleOf(Tools));

        click(player, within(Nickname, {105, 8}));
        // The field opens with "Lamplighters", which this typing must replace. Left then puts the
        // caret before the y, p goes in, and the x is taken out again by the backspace.
        player.type("Jumy");
        player.press(Key::Left);
        player.type("px\b");
        EXPECT_EQ(text(Nickname), "Jumpy");
        // Backspace straight after Home empties the whole field instead of doing nothing at its
        // start.
        player.press(Key::Home);
        player.type("\b");
        EXPECT_EQ(text(Nickname), "");
        // Each tab moves on one field, and each field filters what it gets. Uniform takes two
        // digits, so 4x-27 becomes 42. Rating takes a sign but no point, so -.3 becomes -3. File
        // drops the space and turns to capitals.
        player.type("Mighty Lamplighters\tsecret\t4x-27\t-.3\tmy set_1\r");
        EXPECT_EQ(text(Password) + text(Uniform) + text(Rating) + text(File), "secret42-3MYSET_1");
        // 21 is the button that opened the dialog and 44 the Enter in the last field. Moving on by
        // tab reports nothing.
        EXPECT_EQ(happened(), "21 44");

        click(player, within(Sets, {30, 20}));
        click(player, middleOf(Uniform));
        player.press(Key::Tab, {.shift = true});
        EXPECT_EQ(Gadget::active()->id(), Password);
        shoot(player, "dialog");

        click(player, middleOf(Ok));
        EXPECT_EQ(happened(), "59 55");
        // Skips 16 rows of 640 pixels, the menu bar. Closing the dialog enables the File menu that
        // the gallery had disabled, so the bar need not look as it did before.
        const auto belowBar = [](const auto& pixels) { return std::vector(pixels.begin() + 640 * 16, pixels.end()); };
        EXPECT_TRUE(belowBar(support::shellPixels()) == belowBar(before));
    });
}

// The point can be asked for while the menu is still closed, as the drag in the next test does.
Point choiceOf(int menu, int choice)
{
    return support::onShell(theMenuBar.menu(menu)->choices()[choice].bounds().center());
}

TEST(MenuBar, IsWorkedByTheMouse)
{
    run([](Script& player) {
        const auto before = support::shellPixels();
        const auto title = [](int menu) { return support::onShell(theMenuBar.menu(menu)->bounds().center()); };

        click(player, title(0));
        // The gallery disables the whole of menu 0, so its title must not open it.
        EXPECT_FALSE(theMenuBar.menu(0)->isOpen());
        // One drag opens the menu and chooses on release. The clicks after it do the same in two
        // steps.
        player.drag(title(2), choiceOf(2, 1));
        click(player, title(1));
        click(player, choiceOf(1, 2));
        EXPECT_TRUE(theMenuBar.menu(1)->isOpen()) << "a disabled choice does nothing";
        click(player, choiceOf(1, 3));
        EXPECT_EQ(happened(), "Fielde Revert");

        click(player, title(1));
        click(player, middleOf(Play));
        EXPECT_EQ(happened(), "") << "the click only closes the menu";
        EXPECT_TRUE(support::shellPixels() == before);
    });
}

TEST(MenuBar, RenamesOnlyWhatMayBeRenamedAndNoLonger)
{
    run([](Script&) {
        Menu& view = *theMenuBar.menu(2);
        view.setChoiceText(EveryItem, std::string(40, 'V'));
        // EveryItem in place of a choice's number means the menu's own title, which holds 32
        // characters.
        EXPECT_EQ(view.text(), std::string(32, 'V'));
        view.setChoiceText(0, "Lineup Card for Today");
        EXPECT_EQ(view.choices()[0].text(), "Lineup Card f") << "no longer than \"Batting Order\"";
        // The layout does not mark this choice or the Lineup menu as renamable, so both keep their
        // names.
        view.setChoiceText(1, "Outfield");
        EXPECT_EQ(view.choices()[1].text(), "Fielders");
        theMenuBar.menu(1)->setChoiceText(EveryItem, "Roster");
        EXPECT_EQ(theMenuBar.menu(1)->text(), "Lineup");
    });
}

TEST(MenuBar, IsWorkedByTheKeys)
{
    run([](Script& player) {
        click(player, middleOf(Night));
        click(player, rowOf(Names, 3));
        // Control works the choice with no menu open, while alt and a letter open a menu, where a
        // plain letter then chooses.
        player.press(Key::A, {.control = true});
        player.press(Key::V, {.alt = true});
        player.press(Key::Down);
        player.press(Key::Down);
        shoot(player, "menu");
        player.press(Key::S);
        EXPECT_EQ(happened(), "25 9 Accept Starti");

        // Right wraps past the disabled menu, and Down passes the divider and the disabled choice.
        player.press(Key::V, {.alt = true});
        for (const Key key : {Key::Right, Key::Down, Key::Down})
            player.press(key);
        shoot(player, "screen");
        player.press(Key::Enter);
        player.press(Key::L, {.alt = true});
        // L stands for the disabled Load and does nothing, Escape closes the menu, and E then has
        // no menu to choose from. Just the Enter before them is reported.
        for (const Key key : {Key::L, Key::Escape, Key::E})
            player.press(key);
        EXPECT_EQ(happened(), "Revert");
    });
}

/// Text on a face of the shell's screen, which lies where the requester puts it.
void expectReads(const platform::Image& screen, Rect onShell, const std::string& what)
{
    // The picture starts at the window's corner, so the shell's place on the host's screen has the
    // window's taken off.
    const Rect area = onShell.moved(support::onShell({}) - ShellWindow().screenBounds().origin());
    // An area where no text is found counts as 0 and fails, so a label that was not drawn is
    // caught.
    EXPECT_GE(support::textContrast(screen, area).value_or(0), support::ReadableContrast) << what;
}

TEST(Faces, EveryTextReadsOnItsFace)
{
    run([](Script& player) {
        click(player, middleOf(Night));
        click(player, rowOf(Names, 3));
        // The Lineup menu is left open so that its choices are in the picture too.
        player.press(Key::L, {.alt = true});
        player.press(Key::Down);
        player.press(Key::Down);
        player.press(Key::Down);
        const platform::Image screen = platform::headless::screenshot(ShellWindow());
        for (int index = 0; const Menu* menu = theMenuBar.menu(index); ++index)
            expectReads(screen, menu->bounds().inset(1), menu->text());
        for (const MenuChoice& choice : theMenuBar.menu(1)->choices())
            if (choice.isEnabled() && !choice.text().empty()) // A disabled choice is meant to stand back.
                expectReads(screen, choice.bounds().inset(0, 1), choice.text());

        // Gadgets are placed from the requester's corner and need moving, unlike the menus above.
        // The insets keep frames out of the colour count.
        const Point origin = theScreenRequester.bounds().origin();
        for (const int id : {Play, Tools, Hitter, Pitcher, Fielder, Night})
            expectReads(screen, theScreenRequester.findGadget(id)->bounds().moved(origin).inset(2), std::to_string(id));
        // Each row is measured alone, since the selected one has its own face. Of its 12 pixels
        // the middle 10 are taken: row 3 is 37 to 46 below the column's top.
        const Rect names = theScreenRequester.findGadget(Names)->bounds().moved(origin);
        for (const int row : {3, 4}) // the selected row and the next
            expectReads(screen, {names.x + 2, names.y + 12 * row + 1, names.width - 4, 10},
                        "row " + std::to_string(row));
    });
}

TEST(InputJournal, RepeatsARun)
{
    std::string recorded;
    std::vector<std::uint8_t> picture;
    // The same rectangle as the dialog in the layout, so the picture shows the typed text.
    const auto showsWhat = [] { return vm_saveArea({150, 130, 340, 190}).pixels; };
    run(
        [&](Script& player) {
            player.moveMouse(middleOf(Down));
            player.mouseDown();
            // Long enough for the held arrow to fire three times, the 7 7 7 below.
            player.runFor(1200);
            player.mouseUp();
            player.press(Key::A, {.control = true});
            click(player, middleOf(Tools));
            click(player, middleOf(File));
            player.type("abc\r");
            recorded = happened();
            picture = showsWhat();
        },
        {"-r"});
    // A wrong recording ends the test here, as a replay of it would tell nothing.
    ASSERT_EQ(recorded, "7 7 7 Accept 21 44");

    run(
        [&](Script& player) {
            // The script presses nothing in this run, so whatever is noted comes from the journal.
            // Both runs belong to one test and so share its program folder.
            player.moveMouse(middleOf(Play));
            player.runFor(30'000);
            EXPECT_EQ(happened(), recorded);
            EXPECT_TRUE(showsWhat() == picture);
        },
        {"/Pio0.dat"});
}

} // namespace
} // namespace gallery
