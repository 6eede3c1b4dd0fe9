/*
 * Plays a user with scripted mouse and keys against dialogs, menus, message boxes, file boxes and
 * help, and checks both what they return and how they look. Most tests give headless::run two
 * functions: one shows something that holds control until it is closed, the other drives it
 * through a Script and has to close it. The gallery tests share playGallery, which hands back the
 * summary of what the dialog held. Layout faults and text contrast are checked on the way, while
 * the window is still up.
 */
#include "libraries/Prefstore/WarningBox.h"
#include "platform/Files.h"
#include "platform/controls/Menu.h"
#include "platform/dialogs/FileBox.h"
#include "platform/dialogs/Help.h"
#include "platform/dialogs/PropertySheet.h"
#include "platform/gallery/Gallery.h"
#include "platform/headless/Script.h"
#include "platform/windows/MessageLoop.h"
#include "support/Contrast.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace platform::layout;
using headless::Script;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The summary is assigned once gallery::run returns, so the steps must end the dialog, by OK,
// Enter or Escape. They start when the "Game Setup" window is there.
std::string playGallery(const std::function<void(Script&, Dialog)>& steps)
{
    std::string summary;
    headless::run([&] { summary = gallery::run(gallery::openDesktop()); },
                  [&](Script& player) { steps(player, player.waitForWindow("Game Setup")); });
    return summary;
}

// Fails on any layout fault and also saves a picture under the preview path, so each name has to
// be different or one picture replaces another.
void review(Script& player, Window window, const std::string& name)
{
    EXPECT_THAT(headless::layoutFaults(window), IsEmpty());
    player.screenshot(support::previewPath("platform/" + name));
}

/// The text of every control, and that of a list's selected row, against the face that it stands on.
void expectEveryTextReads(Window dialog)
{
    // One picture serves both passes, so nothing may change on the screen while they run.
    const Image screen = headless::screenshot();
    for (const Window control : dialog.children()) {
        if (control.text().empty() || !control.isEnabled()) // A disabled control is meant to stand back.
            continue;
        // The inset keeps the outer two pixels of the control out of the measurement. Where no
        // contrast can be measured, the value counts as 0 and fails.
        const auto measured = support::textContrast(screen, control.screenBounds().inset(2));
        EXPECT_GE(measured.value_or(0), support::ReadableContrast) << control.text();
    }
    // The second pass treats each child as a list; those without rows are skipped by their count
    // of 0.
    for (const Window control : dialog.children()) {
        const List list(control);
        // A selection above the first visible row is scrolled out of sight, and its rectangle
        // would lie above the control.
        if (list.count() == 0 || list.selection() == List::NoItem || list.selection() < list.topIndex())
            continue;
        const Rect inside = control.screenBounds().inset(2);
        // Rows are counted from the first visible one: with topIndex 3, selection 5 and rows 16
        // high, the row starts 32 below the inside edge. The rightmost 16 pixels are left out.
        const Rect row{inside.x, inside.y + (list.selection() - list.topIndex()) * list.itemHeight(), inside.width - 16,
                       list.itemHeight()};
        EXPECT_GE(support::textContrast(screen, row.inset(0, 1)).value_or(0), support::ReadableContrast)
            << list.selectedText();
    }
}

TEST(Controls, AllAnswerToTheMouse)
{
    using namespace gallery;
    // The summary at the end proves most of these steps, so a changed step usually needs a changed
    // summary too.
    const std::string summary = playGallery([](Script& player, Dialog dialog) {
        // The field keeps 16 characters, so the summary shows "A name that is f".
        player.fill("Name:", "A name that is far too long");
        player.choose(ParkId, "Quarry");
        player.click("Turf");
        player.click("Designated hitter");
        player.clickAt(dialog.child(DirtId), {8, 8});

        const Window innings = dialog.child(InningsId);
        // The drag ends far beyond the track, so the position must stop at its highest value, 9.
        player.drag(innings.toScreen({20, 8}), innings.toScreen({900, 8}));
        EXPECT_EQ(dialog.slider(InningsId).position(), 9) << "maximum - page + 1";
        // A click near the left end of the track takes the position from 9 back to 8, which is the
        // "innings 8" of the summary.
        player.clickAt(innings, {5, 8});
        player.click(CrowdId);

        // The wheel is turned with the pointer resting over the list; a negative turn scrolls
        // towards the later rows.
        player.moveTo(PlayersId);
        player.turnWheel(-1);
        EXPECT_GT(dialog.list(PlayersId).topIndex(), 0);
        player.choose(PlayersId, "Hale");

        const Point ball = dialog.child(BallId).screenBounds().center();
        // Pressed on the ball but released 100 pixels below it, this must not count as a click.
        // Only the click that follows does, hence "balls 1".
        player.drag(ball, ball + Point{0, 100});
        player.click("Play ball");
        // The pointer leaves the button and comes back, then rests there long enough for the
        // tooltip to appear.
        player.moveTo(NameId);
        player.moveTo(BallId);
        player.runFor(600);
        EXPECT_EQ(Window::find("ToolTip").text(), "Play ball");
        review(player, dialog, "gallery");
        expectEveryTextReads(dialog);
        // Opens the drop-down list for its own picture. The Escape after it must close just the
        // list: had it cancelled the dialog, the summary would read "cancelled".
        player.click(ParkId);
        review(player, dialog, "dropped");
        player.press(Key::Escape);
        player.click("OK");
    });
    EXPECT_EQ(summary, "A name that is f, Quarry Grounds, turf true, hitter true, errors true, innings 8, crowd 5, "
                       "player 507, balls 1");
}

TEST(Controls, AllAnswerToTheKeys)
{
    const std::string summary = playGallery([](Script& player, Dialog) {
        // Left puts the caret before the "l", Backspace takes out the "e" and A fills the gap, so
        // "Finel" becomes "Final".
        player.type("Finel");
        for (const Key key :
             {Key::Left, Key::Backspace, Key::A, Key::Tab, Key::Space, Key::Down, Key::Enter, Key::Tab, Key::Down,
              Key::Tab, Key::Space, Key::E, Key::Tab, Key::End, Key::Tab, Key::PageDown, Key::Right})
            player.press(key);
        player.press(Key::L, {.alt = true});
        // The "s" goes to the list that Alt+L reached; the tab moves on, the space presses the
        // button there, and the last tab leaves it again.
        player.type("s\t \t");
        // Going back to the button lets Enter press it a second time, giving "balls 2", instead of
        // ending the dialog. After Alt+N has moved the focus away, the next Enter does end it.
        player.press(Key::Tab, {.shift = true});
        player.press(Key::Enter);
        player.press(Key::N, {.alt = true});
        player.press(Key::Enter);
    });
    EXPECT_EQ(summary,
              "Final, Harbor Field, turf true, hitter true, errors false, innings 9, crowd 3, player 507, balls 2");
    EXPECT_EQ(playGallery([](Script& player, Dialog) { player.press(Key::Escape); }), "cancelled");
}

TEST(Controls, AnOwnerDrawnButtonIsDrawnOnEveryPressAndRelease)
{
    std::vector<bool> drawn;
    const Dialog dialog = Dialog::open({"Camera", ownerDrawnButton(7, {24, 24})}, {}, [&](const Message& message) {
        return message.match([&](const msg::DrawItem& item) { drawn.push_back(item.selected); });
    });
    // Lets the first drawing happen and then forgets it, so that drawn holds nothing but what the
    // press and the release cause.
    dispatchPending();
    drawn.clear();
    headless::moveMouse(dialog.child(7).screenBounds().center());
    // No dispatchPending stands between press and release. If the two drawings were merged into
    // one, the pressed state would be missing from the list.
    headless::mouseDown();
    headless::mouseUp();
    dispatchPending();
    EXPECT_THAT(drawn, ElementsAre(true, false));
}

TEST(Dialog, EndsWhenDestroyedOrOnTheQuitAndGivesTheFocusBack)
{
    const Window desktop = gallery::openDesktop();
    // Runs a modal dialog over the desktop and interrupts it from a timer, by which time the
    // dialog is up and the desktop must be disabled. Gives the result of Dialog::run.
    const auto runUntil = [&](const std::function<void(Window)>& interruption) {
        return Dialog::run({"Wait", okCancel()}, desktop, [&](const Message& message) {
            return message.match([&](const msg::InitDialog&) { message.window.setTimer(1, 100); },
                                 [&](const msg::Timer&) {
                                     EXPECT_FALSE(desktop.isEnabled());
                                     interruption(message.window);
                                 });
        });
    };
    EXPECT_EQ(runUntil([](Window dialog) { dialog.destroy(); }), Dialog::Aborted);
    EXPECT_TRUE(desktop.hasFocus() && desktop.isEnabled());
    // A quit posted inside the dialog's own loop ends the dialog with the same result as its
    // destruction.
    EXPECT_EQ(runUntil([](Window) { postQuit(7); }), Dialog::Aborted);
    EXPECT_TRUE(desktop.hasFocus() && desktop.isEnabled());
    // The dialog must not swallow the quit: the next loop still ends with its code, 7.
    EXPECT_EQ(runMessageLoop(), 7);
}

TEST(Dialog, TheLayoutCheckFindsWhatAPlayerWouldSee)
{
    const Dialog dialog =
        Dialog::open({"Faults", row({label(10, "Runs"), button(11, "Left"), button(12, "Right")})}, {}, {});
    // Each of the three changes after opening causes one kind of fault: a text longer than the
    // label was laid out for, a button moved past the left edge, and a button put on top of the
    // label.
    dialog.setText(10, "Runs batted in");
    dialog.child(11).moveTo({-5, 30});
    dialog.child(12).moveTo(dialog.child(10).bounds().origin());
    // A superset is enough, because one misplaced control may cause more than one fault.
    EXPECT_THAT(headless::layoutFaults(dialog),
                testing::IsSupersetOf({HasSubstr("cuts off"), HasSubstr("outside"), HasSubstr("overlaps")}));
}

TEST(PropertySheet, AppliesOnlyThePagesThatWereShown)
{
    for (const int pageCount : {3, 10}) {
        const char* titles[] = {"Play Modes",      "Weather",      "Sounds",          "Home Difficulty",
                                "Away Difficulty", "Ground Rules", "Display Windows", "Stadium Graphics",
                                "Player Graphics", "Ball Graphics"};
        std::vector<std::string> applied;
        SheetSpec sheet{.title = "Options"};
        // The title is a copy, and the page's handler captures it by value, because the handler
        // runs after this loop has ended. The list of applied titles is captured by reference and
        // outlives the sheet.
        for (const std::string title : std::span(titles).first(pageCount))
            sheet.pages.push_back({title, column({group("Sky", {checkBox(10, "&Clouds"), trackBar(11).width(260)})}),
                                   [&applied, title](const Message& message) {
                                       return message.match(
                                           [&](const msg::PageApply&) { applied.push_back(title); },
                                           [&](const msg::Command&) { Dialog(message.window).markChanged(); });
                                   }});
        // The result is CancelId even though Apply was clicked before, since Escape is what closes
        // the sheet.
        headless::run([&] { EXPECT_EQ(runPropertySheet(sheet, gallery::openDesktop()), CancelId); },
                      [&](Script& player) {
                          const Dialog dialog = player.waitForWindow("Options");
                          player.selectTab("Sounds");
                          EXPECT_FALSE(dialog.isEnabled(ApplyId));
                          // Alt+C ticks "Clouds"; the command this sends marks the sheet as
                          // changed, which enables Apply for the click below.
                          player.press(Key::C, {.alt = true});
                          review(player, dialog, "sheet" + std::to_string(pageCount));
                          player.click("Apply");
                          EXPECT_FALSE(dialog.isEnabled(ApplyId));
                          // Goes one page back, from "Sounds" to "Weather". That page is first
                          // shown after the Apply, so it must be missing from the applied titles.
                          player.press(Key::Tab, {.shift = true, .control = true});
                          EXPECT_TRUE(Script::findWindow("Weather"));
                          player.press(Key::Escape);
                      });
        EXPECT_THAT(applied, ElementsAre("Play Modes", "Sounds"));
    }
}

TEST(Menu, PostsTheChoiceAndSkipsWhatIsGreyed)
{
    // "Replay" starts out enabled and is greyed by the filter each time the menu opens. The empty
    // entry after "Pause" cannot be chosen.
    Menu menu{{1, "&Pause\bPause", true, true}, {}, {2, "&Replay...\tF5"}, {3, "E&xit Stadium\tCtrl+F4"}};
    std::vector<int> chosen;
    const Window desktop = gallery::openDesktop();
    // The filter refers to menu and chosen by reference, so both have to outlive the clicks below.
    desktop.addFilter([&](const Message& message) {
        return message.match([&](const msg::MouseDown& mouse) { menu.popUp(desktop, mouse.at); },
                             [&](const msg::MenuOpening& opening) { opening.menu->setEnabled(2, false); },
                             [&](const msg::Command& command) { chosen.push_back(command.id); });
    });
    headless::run([&](Script& player) {
        // Two Downs go from "Pause" past the empty entry and the greyed "Replay" to "Exit
        // Stadium", which gives 3. R on the greyed entry chooses nothing, so Escape has to close
        // the menu. P gives 1.
        const std::vector<Key> attempts[] = {{Key::Down, Key::Down, Key::Enter}, {Key::R, Key::Escape}, {Key::P}};
        for (const auto& keys : attempts) {
            // This point is close to the lower right corner of the 1024 by 768 screen, where a
            // menu has little room.
            player.clickAt(desktop, {1000, 760}, MouseButton::Right);
            for (const Key key : keys)
                player.press(key);
        }
        player.clickAt(desktop, {400, 300}, MouseButton::Right);
        // Up in a freshly opened menu goes to the last entry, so the picture shows a selected row.
        // Choosing that entry adds the final 3.
        player.press(Key::Up);
        player.screenshot(support::previewPath("platform/menu"));
        player.chooseMenuItem("Exit Stadium");
    });
    EXPECT_THAT(chosen, ElementsAre(3, 1, 3));
}

TEST(MessageBox, TheWarningTellsOkFromTickedOkAndCancel)
{
    using enum prefstore::WarningResult;
    // In the last case the box is ticked and then cancelled: the tick must not turn a Quit into
    // DoNotShowAgain.
    const struct {
        std::vector<Key> keys;
        prefstore::WarningResult result;
    } cases[] = {{{Key::Enter}, GoOn}, {{Key::D, Key::Enter}, DoNotShowAgain}, {{Key::D, Key::Escape}, Quit}};
    const Window desktop = gallery::openDesktop();
    for (const auto& test : cases)
        headless::run(
            [&] {
                EXPECT_EQ(
                    prefstore::warningBox(
                        desktop, "The game will run slowly.\n\nPress OK to continue or Cancel to quit.\n", "Pennantry"),
                    test.result);
            },
            [&](Script& player) {
                review(player, player.waitForBox("slowly"), "warning");
                for (const Key key : test.keys)
                    player.press(key);
            });
}

TEST(MessageBox, OneThatNobodyExpectsFailsTheRunWithItsText)
{
    const auto show = [] { messageBox({}, "Rain delay", "Umpire"); };
    // The matcher calls the function it is given and expects a headless::Failure whose message
    // contains the text of the box.
    const auto failsWithText = testing::ThrowsMessage<headless::Failure>(HasSubstr("Rain delay"));
    // Three ways to meet an unexpected box: outside any run, while the script presses a key, and
    // while it waits for another window.
    EXPECT_THAT(show, failsWithText);
    EXPECT_THAT([&] { headless::run(show, [](Script& player) { player.press(Key::Space); }); }, failsWithText);
    EXPECT_THAT([&] { headless::run(show, [](Script& player) { player.waitForWindow("Stadium"); }); }, failsWithText);
    // The exceptions passed through open boxes, which must not leave a window behind for the next
    // test.
    EXPECT_THAT(Window::topLevel(), IsEmpty());
}

// Gives the texts in the order of the children, with empty ones included.
std::vector<std::string> textsOf(Window window)
{
    std::vector<std::string> texts;
    for (const Window child : window.children())
        texts.push_back(child.text());
    return texts;
}

TEST(FileBox, StaysInsideTheHomeFolderAndAsksBeforeReplacing)
{
    files::makeFolder("tapes");
    files::makeFolder("tapes\\1998");
    support::writeText("tapes\\homer.tap", "old");
    support::writeText("tapes\\notes.txt", "not a tape");
    const FileBoxSpec spec{"Save tape", "tapes", "VCR tapes", "*.tap", "tap"};
    headless::run(
        [&] {
            // The user types just "homer"; the folder and the extension come from the box. The
            // second box ends by Cancel and so gives no name.
            EXPECT_EQ(saveFileBox(gallery::openDesktop(), spec), "tapes\\homer.tap");
            EXPECT_EQ(openFileBox({}, spec), std::nullopt);
        },
        [](Script& player) {
            const Dialog box = player.waitForWindow("Save tape");
            // A folder's name followed by Enter opens that folder and leaves the box up.
            player.fill("File name:", "1998/\n");
            EXPECT_THAT(textsOf(box), testing::Contains("Pennantry/tapes/1998/")) << "as this system writes a path";
            // Kept in a variable because the iterator found below points into it and is used after
            // the search.
            const std::vector<Window> controls = box.children();
            const auto files = std::ranges::find_if(controls, [](Window child) { return List(child).count() > 0; });
            ASSERT_NE(files, controls.end());
            EXPECT_EQ(List(*files).itemText(0), "../");
            player.fill("File name:", "../\n");
            review(player, box, "files");
            // From "tapes", two steps up would leave the home folder, so the box refuses the name
            // and stays open.
            player.type("../../homer\n");
            player.expectBox("cannot be the name");
            // With the extension added this is homer.tap, which exists, so the box asks first. Yes
            // ends the save box, and the typing after it goes to the open box.
            player.fill("File name:", "homer\n");
            player.expectBox("replace", Answer::Yes);
            player.type("triple\n");
            player.expectBox("triple.tap was not found");
            player.click("Cancel");
        });
}

TEST(Help, OpensAtTheTopicOfTheContext)
{
    EXPECT_FALSE(showHelp({}, "missing.hlp"));
    // A line with "@" and a number starts a topic, and the number is the context by which showHelp
    // finds it.
    support::writeText("game.hlp",
                       "@1 Welcome\nPlay ball.\n@34 Playing a game\nA game has nine innings,\nand more when it is "
                       "tied.\n# Batting\nSpace\tSwing\nArrow keys\tAim the bat\n");
    headless::run([] { EXPECT_TRUE(showHelp(gallery::openDesktop(), "game.hlp", 34)); },
                  [](Script& player) {
                      const Dialog help = player.waitForWindow("Help");
                      // Context 34 belongs to the second topic, so a help window that merely
                      // opened at its first row would fail here.
                      EXPECT_EQ(List(help.children().front()).selectedText(), "Playing a game");
                      review(player, help, "help");
                      player.press(Key::Escape);
                  });
}

} // namespace
