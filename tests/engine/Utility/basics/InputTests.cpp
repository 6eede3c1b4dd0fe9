/*
 * Drives the keyboard and mouse by hand and checks the button bits that a poll reports. In a
 * state, 0x10 and 0x20 are the two buttons held now, 0x40 says that the first was held at the poll
 * before, and 0x100 marks a double press. That memory outlives a PlayerInput, since the tests make
 * a new one for a poll. Recording and playback are tested in child processes, which share just the
 * log file.
 */
#include "engine/Utility/input/InputLog.h"
#include "engine/Utility/input/Mouse.h"
#include "engine/Utility/input/PlayerInput.h"
#include "platform/Clock.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// The request lets the devices be read anew; without it a poll reports the reading already taken.
unsigned poll(unsigned devices = input::KeyboardDevice)
{
    PlayerInput player(devices);
    RequestInputPoll();
    player.poll();
    return player.state().value();
}

/// Only a module's first poll opens the log, so each run of the game is a process of its own.
void runGame(const std::function<void()>& game)
{
    // The child must leave through _Exit rather than return into the test runner, and its exit
    // code carries failed expectations back to the parent.
    const auto run = [&game] {
        KeyQueue::init();
        game();
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST(InputLogDeathTest, PlaysBackWhatWasRecordedUntilEscapeOrTheEnd)
{
    // Recording has to replace an older log, not add to it.
    support::writeText("input.log", "left over");
    runGame([] {
        InputLog::setRecording(true);
        KeyQueue::keyDown(scan::Enter);
        KeyQueue::push(0x1E, 'a');
        theMouse.setState(300, -2, input::Button2);
        poll();
        poll();
    });
    const platform::Bytes log = support::readFile("input.log");
    ASSERT_EQ(log.size(), 48U);
    EXPECT_THAT(std::span(log).first(24),
                testing::ElementsAreArray({0,    0, 0,    0, 0x10, 0, 0,    0,    0,    0, 0, 0, //
                                           0x1E, 0, 0x61, 0, 0x2C, 1, 0xFE, 0xFF, 0x20, 0, 0, 0}));

    runGame([] {
        InputLog::setPlayback(true);
        // The mouse button was recorded too, so listening to every device gives 0x30, while the
        // keyboard alone gives 0x50 next. The third poll is past the end: nothing is held, but the
        // first button was.
        EXPECT_EQ(poll(input::AllDevices), 0x30U);
        EXPECT_EQ(LastKey().character, 'a');
        EXPECT_EQ(theMouse.position(), Vec2(300, -2));
        EXPECT_EQ(poll(), 0x50U);
        EXPECT_EQ(poll(), 0x40U);
    });
    runGame([] {
        InputLog::setPlayback(true);
        EXPECT_EQ(poll(), 0x10U);
        // Escape ends playback before the second record, so 0x40 comes back instead of the
        // recorded 0x50.
        KeyQueue::push(scan::Escape, 27);
        EXPECT_EQ(poll(), 0x40U);
        EXPECT_EQ(poll(), 0U);
    });
}

TEST(PlayerInput, RemembersThePreviousPollAndNoticesADoublePress)
{
    KeyQueue::init();
    const struct {
        std::uint32_t wait;
        bool enter;
        unsigned state;
    } polls[] = {{0, true, 0x10},    {33, true, 0x50},  {33, false, 0x40}, {33, false, 0},
                 {101, true, 0x110}, {33, false, 0x40}, {267, true, 0x10}, {33, false, 0x40}};
    // Presses 200 ms apart, at 0 and 200, make a double press; the one at 500, 300 ms later, does
    // not.
    for (const auto& [wait, enter, state] : polls) {
        platform::Clock::sleep(wait);
        (enter ? KeyQueue::keyDown : KeyQueue::keyUp)(scan::Enter);
        EXPECT_EQ(poll(), state);
    }
}

TEST(PlayerInput, HearsOnlyItsOwnDevicesAndPollsThemOnceAFrame)
{
    KeyQueue::init();
    poll();
    KeyQueue::keyDown(scan::Space);
    KeyQueue::keyDown(scan::RightShift);
    theMouse.setState(0, 0, input::Button1);
    EXPECT_EQ(poll(), input::Button2);

    // No new reading is requested, so these players share the last one. A fresh reading would add
    // the bits for buttons held before.
    for (const auto& [devices, state] : {std::pair{0xFFFF, 0x30}, {input::MouseDevice, 0x10}, {3, 0}}) {
        PlayerInput player(devices);
        player.poll();
        EXPECT_EQ(player.state().value(), state);
    }
    EXPECT_TRUE(PlayerInput(0x7FF8).isComputer());

    // Space is the first button only once the game has asked for it.
    UseSpaceAsButton(true);
    EXPECT_EQ(poll() & input::ButtonsDown, input::Button1 | input::Button2);
    UseSpaceAsButton(false);
    EXPECT_EQ(poll() & input::ButtonsDown, input::Button2);

    static Vec2 moved;
    theMouse.setMoveCallback([](int x, int y) { moved = {x, y}; });
    theMouse.setPosition(5, 6);
    // The callback stays set until replaced, so it is taken out before the test ends.
    theMouse.setMoveCallback(nullptr);
    EXPECT_EQ(moved, Vec2(5, 6));
}

TEST(KeyQueue, KeepsTheNewest63Keys)
{
    KeyQueue::init();
    for (std::uint8_t key = 1; key <= 65; ++key)
        KeyQueue::push(key, 'x');
    // 65 keys went in and the two oldest, 1 and 2, were pushed out.
    for (std::uint8_t key = 3; key <= 65; ++key)
        ASSERT_EQ(KeyQueue::pop().scanCode, key);
    KeyQueue::disable();
    KeyQueue::push(1, 'x');
    EXPECT_FALSE(KeyQueue::hasEvents());
}

} // namespace
} // namespace engine
