#pragma once

/// Quick play, for the length of one call: its services, its main window and its message loop.

#include "modules/quickplay/windows/KD97Wnd.h"
#include "platform/windows/ModuleRecord.h"

namespace clubhouse {

/// Keeps the last game's files as backups, so that "game.in" will hold nothing but the game that is composed now.
/// Each backup stays until there is a newer one.
void rotateGameFiles();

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
