#pragma once

/// A test that plays the real game with its shipped settings, and may look at any of its objects meanwhile:
///
///     TEST_F(Stadium, TheBatterSwings)
///     {
///         giveTo(Visitors, league::Controller::KeyboardRight);
///         play([](Script& player) {
///             player.waitForWindow("Swing");
///             ...
///             exitStadium(player);
///         });
///     }
///
/// The game counts on fresh statics, so a process can play only once this way; ctest gives each test its own. A test
/// that needs a second game has simgames::runBallpark load the library for the others.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "platform/headless/Script.h"
#include "simgames/season/SeededGame.h"

#include <gtest/gtest.h>

namespace support {

using platform::headless::Script;

class Stadium : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void giveTo(ballpark::Side side, std::uint8_t controller, league::ControlCode level = league::ControlCode::Basic);

    /// Holds a pad's stick to one side or in the middle (each of x and y -1, 0 or 1), with these buttons down.
    static void holdPad(int pad, engine::Vec2 stick, std::uint32_t buttons = 0);

    /// For a long game that nobody looks at: drawing the park is nearly all of its cost.
    static void shrinkView();

    /// Writes the game, unless there is a "game.in" already, and runs the module until it and the script have ended.
    platform::ModuleId play(const std::function<void(Script&)>& script);

    /// Any control menu, with an OK for whatever the game has to say first.
    static platform::Window waitForMenu(Script& player);
    static void exitStadium(Script& player);
    /// Checks a dialog's layout, and leaves its picture as build/previews/dialogs/<name>.png.
    static void review(Script& player, platform::Window dialog, std::string_view name);
    /// Longer than any game.
    static constexpr int AllDay = 12 * 60 * 60 * 1000;

    /// A watched exhibition between two computer sides, on a dry day.
    league::GameRecord game;
    platform::Window desktop;
};

} // namespace support
