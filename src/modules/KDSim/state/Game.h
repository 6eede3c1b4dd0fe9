#pragma once

/// The object that holds a game together. It sets every part up, saves them all after each pitch, writes the finished
/// game's record, and decides which module runs next. The play phases reach the windows and the controllers through it.
/// It is declared here, under every phase, and flow/ defines it, since it sets up and saves them all.

#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <memory>
#include <string_view>

namespace platform {
enum class ModuleId : std::int32_t;
} // namespace platform

namespace engine {
class BitmapFont;
class Volume;
struct VmRect;
} // namespace engine

namespace ballpark {

class DBMFile;
struct GameAssets;

/// The arrays of "gamedbm.dat".
enum GamePicture : int {
    ScoreboardPictures,
    PanelPictures,
    DigitPictures,
    InsetPictures,
    BallPictures,
    HomeRunPictures,
    MapMarkerPictures,
    OutMarkerPictures,
    SelectedFielderPictures,
    GamePictureCount,
};

enum class StatusMessage { Paused = 0, ExitStadium = 2, FindingPlay = 5, PlayFound = 6, Normal = 7 };

/// The second value of a substitution that only sends a pitcher to warm up.
constexpr int ToBullpenSlot0 = -1;
constexpr int ToBullpenSlot1 = -2;

class Game {
public:
    Game();
    ~Game();

    void setup();
    /// Appends the finished game to "game.out". When that fails the game stays saved, and the result is false.
    bool end();
    /// True if the program was stopped between recording a game and removing its save, which is done now.
    static bool finishInterruptedEnd();
    /// Ends the play phases.
    void stop();

    /// The four ways out of the module.
    void quitProgram();
    void exitToShell();
    /// However the game is left: the last call of the umpire is kept, and one that ends a turn at bat is settled.
    void keepPlayBeforeLeaving();
    void nextGame();
    void toStatistics();

    bool isStarted() const { return isStarted_; }
    bool isOver() const { return isOver_; }
    /// The player has closed the program, not only the stadium.
    bool isQuitting() const { return isQuitting_; }
    /// The player has closed the stadium or the program, and what has been called is being kept.
    bool isLeaving() const { return isLeaving_; }
    bool isPaused() const { return isPaused_; }
    void setPaused() { isPaused_ = true; }
    void clearPaused() { isPaused_ = false; }
    void togglePaused() { isPaused_ = !isPaused_; }
    /// The broadcast view is waiting for the next pitch, and One Pitch Mode is not looking for a play.
    static bool isBetweenPitches();

    /// After each pitch: keeps the whole game in memory and, when people are watching it, in "game.sav".
    void saveState();
    /// Goes back to the last saveState.
    void loadState();
    void writeSaveFiles();
    /// Resumes the game of "game.sav", or else begins a new one's event stream.
    void loadSave();
    /// Keeps a numbered copy of every save.
    void setArchiveSaves(bool on) { archiveSaves_ = on; }
    bool archiveSaves() const { return archiveSaves_; }
    /// Skips the pitch and bat phase.
    void setArcadeOnly(bool on) { arcadeOnly_ = on; }
    bool arcadeOnly() const { return arcadeOnly_; }
    /// Packs the files that repeat a fault into one.
    void writeDebugPackage(std::string_view path) const;

    /// "sim.dat", in which members are looked up except while a park is being read.
    Volume& volume() const;
    DBMFile& pictures() const;
    /// "gadget.fon".
    BitmapFont& font() const;
    /// Loads the colours of the sky, the field, the park and the two teams.
    void loadPalettes();

    /// Lets the windows and the controllers have their turn.
    void idle() const;
    void setIdleCallback(void (*callback)()) { idleCallback_ = callback; }
    /// Paused returns when the pause has ended. ExitStadium is a question, and gives the answer.
    bool statusMessage(StatusMessage message);
    /// Opens and closes the windows beside the view, as the player wants them for that view.
    void showWindows(bool view2D);
    void showPlaySetup();
    /// The Game Updates window.
    static void addUpdateText(std::string_view text);
    static void clearUpdates();

    /// The 3D view during live play and replays, and otherwise the broadcast view.
    VmRect viewRect() const;
    void setViewClip() const;
    void setViewport(const VmRect& viewport);

    static int configInt(std::string_view section, std::string_view key, int fallback);
    static void setConfigInt(std::string_view section, std::string_view key, int value);

    /// Every change of players, a person's or the computer's, goes round by the control library, which shares it with
    /// a remote opponent. It has come back and been made when these return.
    static bool sendSubstitution(Side side, int playerIn, int playerOut);
    static bool sendDefensivePositions(FielderSlot fielder, int x, int y);
    static void sendSimReset();
    bool isRemoteTeam(Side side) const;
    bool isRemotePlay() const { return isRemotePlay_; }
    void setRemotePlay(bool on) { isRemotePlay_ = on; }

private:
    void showLoadingPicture();
    void setUpDevices();
    void setUpTeamsAndPark();
    void archiveSaveFiles();
    void abandonSaveFiles();
    void setDamagedSaveAside();
    void announceGameOver();
    void waitOutPause();

    std::unique_ptr<GameAssets> assets_;
    void (*idleCallback_)() = nullptr;
    int archiveNumber_ = 0;
    bool isStarted_ = false;
    bool isOver_ = false;
    bool isQuitting_ = false;
    bool isLeaving_ = false;
    bool isPaused_ = false;
    /// From loadSave to the end of the game. Before that the save files may be all there is of a game.
    bool ownsSaveFiles_ = false;
    bool hasSaveFailed_ = false;
    bool archiveSaves_ = false;
    bool arcadeOnly_ = false;
    bool isRemotePlay_ = false;
};

/// Stops the picture and the sound, and notes the module that is to run next.
platform::ModuleId QuitGame(platform::ModuleId next);
platform::ModuleId ExitCode();

} // namespace ballpark
