#pragma once

/// The commands of the main window, which come from its menus, its keys and its fellow windows.

namespace ballpark {

enum WindowCommand : int {
    PauseCommand = 40001,
    GameOptionsCommand = 40002,
    ExitStadiumCommand = 40005,
    DebugOptionsCommand = 40006,
    LogFilesCommand = 40007,
    LoadPackageCommand = 40008,
    SavePackageCommand = 40009,
    MonoScreenCommand = 40010,
    MonoScreenshotCommand = 40015,
    ShowDebugCommand = 40028,
    LensCommand = 40029,
    ReplayCommand = 40030,
    HelpCommand = 40044,
    PopupMenuCommand = 40045,
    LineupCommand = 40048,
    CloseTopViewCommand = 40052,
    CloseScoreboardCommand = 40055,
    CloseInfoCommand = 40058,
    CloseMonoCommand = 40061,
    ForceInjuryCommand = 40063,
    FirstPresetCommand = 40065,
    LastPresetCommand = 40074,
    ClosePitchCommand = 40076,
};

} // namespace ballpark
