#pragma once

/// All that the buttons, keys and dialogs can ask for. A screen deals with its own and hands the rest to the main
/// window.

#include "platform/windows/Message.h"

namespace clubhouse {

enum class Command {
    Leave = 101,
    AskToLeave = 106,
    ControllersCancelled = 118,

    Return = 200,
    ArcadePlay,
    ExhibitionPlay,
    BattingPractice,
    LeagueManagement,
    WebSite,
    PlayBall = 209,

    ChangeBatter = 300,
    ChangePitcher,
    ChangeStadium,
    PickControllers,
    ChangeVisitors = 308,
    ChangeHome,
    Hints,
    VisitorsChosen,
    HomeChosen,
    BatterChosen,
    PitcherChosen,
    StadiumChanged,
    WeatherChanged,
    IdleHints,
    HintsFailed,

    Help = 40001,
    ToggleMusic,
};

constexpr int idOf(Command command)
{
    return static_cast<int>(command);
}

inline void post(platform::Window window, Command command)
{
    window.post(platform::msg::Command{idOf(command)});
}

inline void send(platform::Window window, Command command)
{
    window.send(platform::msg::Command{idOf(command)});
}

/// The caption of every box.
constexpr std::string_view ProductName = "Pennantry";

} // namespace clubhouse
