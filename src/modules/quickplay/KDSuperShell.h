#pragma once

/// Quick play, for the length of one call: its services, its main window and its message loop.

#include "league/Records/GameFile.h"
#include "modules/quickplay/windows/KD97Wnd.h"
#include "platform/windows/ModuleRecord.h"

namespace clubhouse {

/// Keeps the last game's files as backups, so that "game.in" will hold nothing but the game that is composed now.
/// Each backup stays until there is a newer one.
void rotateGameFiles();

/// The game of quick play that the player has come back from, as its backup tells it, or none when he comes from
/// elsewhere: from the start of the program, or from a league game.
std::optional<league::StoredGame> gameJustPlayed();
GameKind kindOf(const league::StoredGame& game);
/// The next game of its kind starts with the aids that the player chose for this one.
void keepDifficultiesOf(const league::StoredGame& game, ModLibr& mods);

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
