/*
 * Drives control menus with simulated keys and pads and compares the commands their handler hears.
 * The fixture resets the simulated platform, opens the settings store and centres both pads before
 * each of its tests. OpenMenu owns a menu and collects its commands, perform turns binding text
 * into presses on a chosen device, and MenuPicture captures the window for checks on colour. Tests
 * of saved settings open the store again, so that they see only what was committed. The request
 * tests need no menu: they install handlers that outlast a test and so have to be cleared at its
 * end.
 */
#include "league/TRV_Sys/League/Association.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/controllers/ControlMenuRow.h"
#include "libraries/controllers/ControlMenuWindow.h"
#include "libraries/controlmaps/Catalogue.h"
#include "libraries/controlmaps/Maps.h"
#include "libraries/controlmaps/Pilot.h"
#include "platform/Ini.h"
#include "platform/headless/Script.h"
#include "platform/windows/MessageLoop.h"
#include "support/Contrast.h"
#include "support/Home.h"

#include <gtest/gtest.h>

using namespace joyset;
using namespace pilot;
using namespace platform;
using headless::Script;

namespace {

using Commands = std::vector<CommandId>;

/// A menu, and what its handler has heard.
class OpenMenu {
public:
    explicit OpenMenu(ControlMenuInfo info)
    {
        // The menu keeps this address for its handler, so an OpenMenu must stay where it was
        // built. That is why the map of menus below builds its entries in place.
        info.handlerValue = this;
        info.handler = [](ControlMenu*, Team, CommandId command, void* self) {
            static_cast<OpenMenu*>(self)->heard.push_back(command);
            return true;
        };
        menu_ = ControlMenuCreate(info);
        ControlPump();
    }
    ~OpenMenu()
    {
        // Once MenuEnded is the last command heard, the menu has closed by itself and its pointer
        // must not be used again.
        if (heard.empty() || heard.back() != MenuEnded)
            ControlMenuDestroy(menu_);
    }

    Commands heard;

private:
    ControlMenu* menu_ = nullptr;
};

// The directions are -1, 0 or 1, and adding 1 makes them an index into the readings. Pending
// messages are dispatched and the controls pumped before it returns, so a caller can check at once
// what was heard.
void movePad(int pad, int x, int y, std::uint32_t buttons)
{
    const int readings[] = {PadState::Low, PadState::Center, PadState::High};
    headless::setPad(pad, PadState{readings[x + 1], readings[y + 1], buttons});
    dispatchPending();
    ControlPump();
}

/// Pushes the stick, presses the button, and lets go of both.
void perform(int device, std::string_view binding)
{
    // The text has to parse, and its button can be at most B2, since the key tables below end
    // there.
    const Input input = *Input::parse(binding);
    const int x = input.position.valueOf(AxisX);
    const int y = input.position.valueOf(AxisY);
    if (device >= 0) {
        // The stick moves before the button goes down, so the direction is already set when the
        // press is noticed.
        movePad(device, x, y, 0);
        movePad(device, x, y, input.button);
        movePad(device, 0, 0, 0);
        return;
    }

    using enum Key;
    // The first nine entries are the stick positions, row by row from Y- to Y+, and the last three
    // are no button, button 1 and button 2. For "X-,Y+,B1" the indexes are (1 + 1) * 3 - 1 + 1 = 6
    // and 9 + 1 = 10, which gives Z and Space on the left side.
    constexpr Key LeftKeys[] = {Q, W, E, A, None, D, Z, X, C, None, Space, Digit2};
    constexpr Key RightKeys[] = {Key::Home, Up, PageUp, Left, None, Right, End, Down, PageDown, None, Enter, Slash};
    const Key* keys = device == KeyboardLeft ? LeftKeys : RightKeys;
    std::vector<Key> held{keys[(y + 1) * 3 + x + 1], keys[9 + input.button]};
    // The centre position and a missing button have no key, so they must not be sent as presses.
    std::erase(held, None);
    // The direction comes first in the list, so it is held by the time the button key goes down.
    std::ranges::for_each(held, headless::keyDown);
    std::ranges::for_each(held, headless::keyUp);
    dispatchPending();
}

/// The open menu's picture, and where its client area lies in it.
struct MenuPicture {
    Image picture;
    Rect client;

    static MenuPicture take()
    {
        const Window window = Window::find("JS_Menu");
        // Any repaint still waiting has to run first, or the screenshot would show the menu before
        // its latest change.
        dispatchPending();
        // The screenshot includes the window's frame, so the client area is given relative to the
        // window's corner and not to the screen.
        return {headless::screenshot(window),
                Rect::at(window.toScreen({}) - window.screenBounds().origin(), window.clientSize())};
    }
    /// Of the lines from the top of the client area to the bottom.
    Rect lines(int top, int bottom) const
    {
        return Rect::fromEdges(client.x, client.y + top, client.right(), client.y + bottom);
    }
    bool holds(Rect area, Color color) const
    {
        // One pixel of exactly this colour is enough. Blended edges of letters do not count.
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                if (picture.colorAt({x, y}) == color)
                    return true;
        return false;
    }
};

class Controls : public testing::Test {
protected:
    Controls()
    {
        headless::reset();
        prefstore::open("store.ini");
        movePad(0, 0, 0, 0);
        movePad(1, 0, 0, 0);
    }
    ~Controls() override { prefstore::close(); }
};

} // namespace

// Four menus are open at once, each on its own device. Each must have heard nothing until its own
// turn comes, which shows that the presses made on the devices before it did not reach it.
TEST_F(Controls, TheStandardMapGivesEveryCommandOnFourDevicesAtOnce)
{
    const Ini map = Ini::of("STANDARD.JOY");
    for (const MenuDefinition& menu : allMenus()) {
        for (const MenuItem& item : menu.items) {
            std::map<int, OpenMenu> menus;
            for (const int device : {KeyboardLeft, KeyboardRight, 0, 1})
                menus.try_emplace(device,
                                  ControlMenuInfo{.mode = MenuMode::Continuous, .menu = menu.id, .device = device});
            for (auto& [device, open] : menus) {
                EXPECT_EQ(open.heard, Commands{}) << "another device's press was heard";
                perform(device, map.text(menu.section, item.key));
                // Counting leaves room for other commands reported on the way, as the stick moves
                // before the button. A continuous menu stays open and reports NothingPressed after
                // the release.
                EXPECT_EQ(std::ranges::count(open.heard, item.command), 1) << item.key << " on " << device;
                EXPECT_EQ(open.heard.back(), NothingPressed);
            }
        }
    }
}

TEST_F(Controls, AManagersOrdersExcludeEachOtherAndAreSentTogether)
{
    OpenMenu menu({.mode = MenuMode::Manager,
                   .headerText = "Harbor City",
                   .bandColor = Color::hex(0x14264a),
                   .menu = OffenseManageMenu,
                   .disabled = {OM_STEAL_HOME},
                   .overrides = {{OM_SELECT_SWING, "Start Play"}},
                   .device = KeyboardRight});
    // Of these nine presses only the lineup card is reported at once. The other orders are just
    // marked on the menu, and a later one can clear an earlier one it excludes, so the handler
    // hears nothing more yet.
    for (const char* binding : {"X-,Y+,B1", "B2", "Y-,B1", "X-,B1", "X-,Y-,B1", "X+,B1", "Y+,B1", "X+,Y-,B1", "Y-,B2"})
        perform(KeyboardRight, binding);
    EXPECT_EQ(menu.heard, Commands{OM_LINEUP_CARD});
    headless::screenshot(Window::find("JS_Menu")).savePng(support::previewPath("dialogs/control-menu"));

    // Button 1 with the stick at rest starts the play: the orders still marked go out together,
    // followed by the choice itself and the end of the menu.
    perform(KeyboardRight, "B1");
    EXPECT_EQ(menu.heard, (Commands{OM_LINEUP_CARD, OM_DOUBLE_STEAL, OM_SQUEEZE, OM_SELECT_SWING, MenuEnded}));
    EXPECT_FALSE(Window::find("JS_Menu"));
}

TEST_F(Controls, EveryRowAndBandReads)
{
    const struct {
        bool marked;
        bool highlighted;
    } states[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& [marked, highlighted] : states) {
        ControlMenuRow row{
            .name = "Swing Away", .input = *Input::parse("X-,B1"), .marked = marked, .highlighted = highlighted};
        Image picture({190, ControlMenuRow::Height}, Black);
        row.draw(Canvas(picture), Rect::of(picture.size()));
        // The binding shows two glyphs, each 26 wide, after a margin of 2, so the name's button
        // starts at 54. The area measured lies a little inside it, which keeps the border out of
        // the contrast.
        const int buttonLeft = 2 + 2 * 26;
        EXPECT_GE(support::textContrast(picture, Rect::fromEdges(buttonLeft + 2, 3, 186, ControlMenuRow::Height - 3)),
                  support::ReadableContrast)
            << "marked " << marked << ", highlighted " << highlighted;
    }

    // The band of every team of the built association, in either uniform, as the game shows it.
    league::Association association;
    ASSERT_EQ(association.open("ASSN\\", "_DEFAULT.ASN", league::Association::Mode::Teams), 0);
    // Without this check an empty association would skip the loop below and the test would pass
    // without looking at a single band.
    ASSERT_FALSE(association.teamList().empty());
    for (const league::Team* team : association.teamList()) {
        for (const auto uniform : {league::ColourBlock::Home, league::ColourBlock::Road}) {
            const auto [red, green, blue] = league::TeamColours::ramp(team->record().colours, uniform)[1];
            OpenMenu menu({.headerText = team->teamName(),
                           .bandColor = {red, green, blue},
                           .menu = SwingMenu,
                           .device = KeyboardRight});
            const MenuPicture shown = MenuPicture::take();
            EXPECT_GE(support::textContrast(shown.picture, shown.lines(0, 20)), support::ReadableContrast)
                << league::FormatTeamName(*team)
                << (uniform == league::ColourBlock::Home ? " at home" : " on the road");
        }
    }

    // White and black read alike on these, and the band takes white below half of white, added up.
    for (const Color band : {Color{127, 127, 127}, Color{128, 127, 127}}) {
        OpenMenu menu({.headerText = "Harbor City", .bandColor = band, .menu = SwingMenu, .device = KeyboardRight});
        const MenuPicture shown = MenuPicture::take();
        EXPECT_TRUE(shown.holds(shown.lines(0, 20), band == Color{127, 127, 127} ? White : Black))
            << std::hex << band.toHex();
    }

    OpenMenu remote(
        {.headerText = "Harbor City", .bandColor = Color::hex(0x14264a), .menu = SwingMenu, .device = RemoteDevice});
    const MenuPicture shown = MenuPicture::take();
    EXPECT_TRUE(shown.holds(shown.lines(24, 48), White));
    EXPECT_GE(support::textContrast(shown.picture, shown.lines(24, 48)), support::ReadableContrast);
}

// The W key held at the start counts as Y-, so button 1 picks the second-best pitch here, where
// the same button from rest picks the best one. The pad's button was down before its menu opened,
// so reporting it again is no new press.
TEST_F(Controls, WhatIsHeldWhenAMenuOpensAimsButDoesNotChoose)
{
    headless::keyDown(Key::W);
    movePad(0, 0, 0, PadState::South);
    OpenMenu keys({.menu = PitchMenu, .device = KeyboardLeft});
    OpenMenu pad({.team = Visitor, .menu = SwingMenu, .device = 0});
    movePad(0, 0, 0, PadState::South);
    EXPECT_EQ(pad.heard, Commands{});

    perform(KeyboardLeft, "B1");
    EXPECT_EQ(keys.heard, (Commands{DP_2ND_BEST_PITCH, MenuEnded}));
}

TEST_F(Controls, TheWindowTakesClicksAndComesBackWhereItWasDragged)
{
    // The menu asks for 100, 100, but the place saved by the drag has to win when it opens again.
    const ControlMenuInfo info{.team = Visitor, .menu = SwingMenu, .device = KeyboardLeft, .position = {100, 100}};
    {
        OpenMenu menu(info);
        headless::run([](Script& player) {
            const Window window = player.waitForWindow("Swing");
            // The pointer moves 300 right and 200 down, which takes the window's corner from 100,
            // 100 to 400, 300.
            player.drag({200, 110}, {500, 310});
            // The last line of the band chooses nothing. The next click is two row heights below
            // the band, which is the first line of the third row.
            player.clickAt(window, {90, ControlMenuWindow::BandHeight - 1});
            player.clickAt(window, {90, ControlMenuWindow::BandHeight + 2 * ControlMenuRow::Height});
        });
        EXPECT_EQ(menu.heard, (Commands{OS_POWER, MenuEnded}));
    }
    prefstore::open("store.ini");
    const OpenMenu again(info);
    EXPECT_EQ(Window::find("JS_Menu").bounds().origin(), (Point{400, 300}));
}

TEST_F(Controls, ACapturedDeviceIsNotSharedAndSaysSo)
{
    OpenMenu first({.menu = SwingMenu, .device = KeyboardLeft});
    // The answer is queued first because the box appears while the second menu is being created.
    // The first menu keeps the keys, and the second hears nothing.
    headless::answerBox("kbd LEFT capture FAILED");
    OpenMenu second({.menu = PitchMenu, .device = KeyboardLeft});
    perform(KeyboardLeft, "B1");
    EXPECT_EQ(first.heard, (Commands{OS_NORMAL, MenuEnded}));
    EXPECT_EQ(second.heard, Commands{});
}

TEST_F(Controls, ALearntBindingIsSavedAsANewMapAndPlayedWith)
{
    // The first function opens the setup dialog and the second plays the user working it.
    headless::run([] { ControlConfigure({}, false); },
                  [](Script& player) {
                      const auto review = [&](const char* title, const char* picture) {
                          const Window dialog = player.waitForWindow(title);
                          EXPECT_EQ(headless::layoutFaults(dialog), std::vector<std::string>{});
                          player.screenshot(support::previewPath(picture), dialog);
                      };
                      review("Zizodevu Control Setup", "dialogs/control-setup");
                      player.click("Configure Maps...");
                      player.choose(1007, "Swing");
                      review("Configure Maps", "dialogs/configure-maps");

                      player.click("Learn Command");
                      const Window box = player.waitForBox("Move the joystick");
                      // The stick and the button arrive in one reading, so both belong to the
                      // binding learnt: X+,B2. Letting go afterwards puts the pad back at rest for
                      // the steps that follow.
                      player.setPad(0, PadState{.x = PadState::High, .buttons = PadState::East});
                      player.waitForClose(box);
                      player.setPad(0, PadState{});

                      player.click("Save As...");
                      // The exclamation mark is dropped from the file name, so this meets the
                      // standard map already there. The dialog stays open after the warning and
                      // takes another name.
                      player.fill(1011, "Standard!");
                      player.click("OK");
                      player.expectBox("This filename is in use.");
                      player.fill(1011, "My own");
                      player.click("OK");
                      player.choose(1000, "My own");
                      player.click("Close");
                  });

    prefstore::open("store.ini");
    EXPECT_TRUE(mapPathOfDevice(0).ends_with("Myown.JOY"));
    OpenMenu menu({.menu = SwingMenu, .device = 0});
    perform(0, "B1");
    perform(0, "X+,B2");
    EXPECT_EQ(menu.heard, (Commands{OS_NORMAL, MenuEnded}));
}

TEST_F(Controls, ACommandThatIsResetIsNoLongerHeardOnTheMapSavedAfterIt)
{
    headless::run([] { ControlConfigure({}, false); },
                  [](Script& player) {
                      constexpr int CommandList = 1005;
                      player.click("Configure Maps...");
                      player.choose(1007, "Swing");
                      // The command is reset before the map is saved, so the new map is written
                      // without its binding.
                      player.choose(CommandList, std::string(MenuItemString(OS_NORMAL)));
                      player.click("Reset Command");
                      player.click("Save As...");
                      player.fill(1011, "No normal");
                      player.click("OK");
                      player.choose(1000, "No normal");
                      player.click("Close");
                  });

    prefstore::open("store.ini");
    EXPECT_TRUE(mapPathOfDevice(0).ends_with("Nonormal.JOY"));
    OpenMenu menu({.menu = SwingMenu, .device = 0});
    // Button 1 alone normally means OS_NORMAL on this menu. It has to stay silent now and leave
    // the menu open for the next press.
    perform(0, "B1");
    perform(0, "X-,B1");
    EXPECT_EQ(menu.heard, (Commands{OS_CONTACT, MenuEnded}));
}

TEST_F(Controls, InRemotePlayThePeersCommandsWaitForHisMenuAndOursAreEchoed)
{
    RemoteLink link;
    ControlMenuRemote(Visitor, &link);
    EXPECT_EQ(ControlWhichTeamIsRemote(), Visitor);
    Commands echoed;
    ControlMenuEcho(
        [](ControlMenu*, Team, CommandId command, void* list) {
            static_cast<Commands*>(list)->push_back(command);
            return true;
        },
        &echoed);

    // The command arrives before the peer has a menu, so it has to be kept until the next line
    // opens one for his team.
    link.deliver(OS_BUNT);
    OpenMenu peers({.team = Visitor, .menu = SwingMenu, .device = KeyboardLeft});
    // Our menu is opened on pad 1, yet it is the right-hand keys that choose from it while a peer
    // is linked.
    OpenMenu ours({.team = pilot::Home, .menu = PitchMenu, .device = 1});
    perform(KeyboardRight, "B1");
    link.deliver(MenuEnded);

    EXPECT_EQ(peers.heard, (Commands{OS_BUNT, MenuEnded}));
    EXPECT_EQ(ours.heard, (Commands{DP_BEST_PITCH, MenuEnded}));
    // Only our own choices are echoed. The peer's OS_BUNT must not be sent back to him.
    EXPECT_EQ(echoed, ours.heard);
    // The echo points at a list and the link at an object that both end with this test, so both
    // are taken out first.
    ControlMenuEcho(nullptr, nullptr);
    ControlMenuRemote(Visitor, nullptr);
}

TEST(Requests, WaitForTheirHandlerAndCanBeCancelledByTheEcho)
{
    // The handlers are plain functions that can't capture locals, so what they record is static.
    static std::vector<int> made;
    // With no handler installed, requests 0 to 31 are kept and the thirty-third is refused.
    // Installing a handler delivers the kept ones in order.
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(ControlSubPlayer(0, i, 0), i < 32);
    ControlSubSet([](int, int player, int) {
        made.push_back(player);
        return true;
    });
    ASSERT_EQ(made.size(), 32u);
    EXPECT_EQ(made.back(), 31);

    // An echo that returns false cancels the request before the handler sees it. Passing false to
    // the Ex form skips the echo, so of the two requests only 200 arrives.
    ControlSubEchoSet([](int, int, int) { return false; });
    EXPECT_FALSE(ControlSubPlayer(0, 100, 0));
    EXPECT_TRUE(ControlSubPlayerEx(0, 200, 0, false));
    EXPECT_EQ(std::vector(made.begin() + 32, made.end()), std::vector{200});
    ControlSubEchoSet(nullptr);
    ControlSubSet(nullptr);
}

TEST(Requests, APeersPlacingSkipsTheEchoAndAResetIsNeverKeptForLater)
{
    static std::string heard;
    ControlPosDefSet([](int fielder, int, int) {
        heard += "place" + std::to_string(fielder) + " ";
        return true;
    });
    ControlPosDefEchoSet([](int fielder, int, int) {
        heard += "echo" + std::to_string(fielder) + " ";
        return fielder != 3;
    });
    EXPECT_TRUE(ControlPositionDefense(2, 0, 0));
    EXPECT_FALSE(ControlPositionDefense(3, 0, 0));
    EXPECT_TRUE(ControlPositionDefenseEx(3, 0, 0, false));
    // The echo speaks before the handler. It turns fielder 3 down, so his only placing comes from
    // the Ex call that skips it.
    EXPECT_EQ(heard, "echo2 place2 echo3 place3 ");
    ControlPosDefEchoSet(nullptr);
    ControlPosDefSet(nullptr);

    heard.clear();
    // No handler is installed yet, so this reset is lost. If it were kept, the text below would
    // begin with an extra "reset".
    ControlSimReset();
    ControlSimResetSet([] { heard += "reset "; });
    ControlSimResetEchoSet([] { heard += "echo "; });
    ControlSimReset();
    ControlSimResetEx(false);
    EXPECT_EQ(heard, "echo reset reset ");
    ControlSimResetEchoSet(nullptr);
    ControlSimResetSet(nullptr);
}
