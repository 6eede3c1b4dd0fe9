#pragma once

/// The game's windows, and what the launcher and the start-up keys have told the module.

#include "platform/windows/Window.h"

namespace ballpark {

struct ModuleState {
    /// The parent of every window of the game, and the owner of its dialogs.
    platform::Window desktop;
    platform::Cursor normalCursor = platform::Cursor::Arrow;
    platform::Cursor waitCursor = platform::Cursor::Wait;
    /// Where the store keeps the windows' places: a simulated game has a layout of its own.
    std::string_view section = "Play";
    std::string helpFile;
    bool debugMenu = false;
    bool showDebug = false;
};

/// What the store gives for a coordinate that it does not hold.
constexpr int NotStored = -1000;

class MainWindow;
class MessageWindow;
class PitchWindow;
class RadarWindow;
class ScoreWindow;
class StatusWindow;
class TextWindow;

extern ModuleState theModule;
extern MainWindow theMainWindow;
extern TextWindow theTextWindow;
extern RadarWindow theRadarWindow;
extern ScoreWindow theScoreWindow;
extern StatusWindow theStatusWindow;
extern PitchWindow thePitchWindow;
extern MessageWindow theMessageWindow;

} // namespace ballpark
