#pragma once

/// Quick play, for the length of one call: its services, its main window and its message loop.

#include "modules/quickplay/windows/KD97Wnd.h"
#include "platform/windows/ModuleRecord.h"

namespace clubhouse {

/// Keeps the last game's files as backups, so that "game.in" will hold nothing but the game that is composed now.
/// Each backup stays until there is a newer one.
void rotateGameFiles();

/// The kind of the game that the player has come back from, as its backup tells it, or none when he comes from
/// elsewhere: from the start of the program, or from a league game.
std::optional<GameKind> kindOfGameJustPlayed();

class KDSuperShell {
public:
    explicit KDSuperShell(const platform::RQ_INFO& record);

    void start();
    void runMessageLoop() const;
    /// Gives the module that the player has asked for.
    platform::ModuleId stop();

private:
    void initApp();

    ResLibr pictures_;
    FontLibr fonts_;
    ModLibr mods_{pictures_};
    KD97Wnd mainWindow_;
};

} // namespace clubhouse
