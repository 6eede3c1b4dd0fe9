#pragma once

/// The pitch and bat phase. It shows one pitch after another in the broadcast view, until something happens that live
/// play must settle, and leaves in the play situation what that was.
///
/// In One Pitch Mode it plays on unseen to the pitch that ends the phase, goes back to the save before that pitch, and
/// shows it.

#include "engine/Graphics/BitmapFont.h"
#include "engine/Utility/files/StrPool.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/state/GameLoop.h"

namespace ballpark {

class Bpi : public GameLoop {
public:
    /// Once a game. It resumes a saved game, if there is one.
    void setup();

    void switchOn() override;
    void switchOff() override;
    void update() override;
    void paint() override;
    void step() override;

    /// The phase ends with this step, on the situation's exit code.
    void requestEnd() { isEndRequested_ = true; }
    void requestEnd(BpiExitCode code);
    /// The next step starts the pitch over, so that a change of players takes effect at once.
    void requestReset() { isResetRequested_ = true; }
    /// The next frame is drawn whole, and faded in.
    void requestRedraw();
    /// As the game is left: saves a pitch that the umpire has called and that has not yet played itself out. A call
    /// that ends the turn at bat ends the phase instead, with the outcome for live play.
    void keepCalledPitch();

    /// The figures move on every third frame.
    bool isAnimFrame() const { return frameCounter_ <= 0; }
    bool isNormalPlay() const { return mode_ == Mode::NormalPlay; }
    bool isFindingPlay() const { return mode_ == Mode::FindingPlay; }
    bool isPlayFound() const { return mode_ == Mode::PlayFound; }

    ActorList& actors() { return actors_; }
    BitmapFont& font() { return font_; }

    bool showsPitchPath() const { return showsPitchPath_; }
    void setShowPitchPath(bool on);
    /// A switch that the debug options keep here; the phase does not look at it.
    void setPlaySetupLog(bool on) { playSetupLog_ = on; }
    bool playSetupLog() const { return playSetupLog_; }

private:
    enum class Mode { NormalPlay, FindingPlay, PlayFound };
    /// Each includes those before it.
    enum class News { None, Pitch, Batter, HalfInning };

    /// Colour 31 of the palette, through which the picture fades.
    static constexpr int Black = 31;
    static constexpr int FadeSpeed = 40;

    void loadResources();
    void startPitch();
    static bool isPitchComplete();
    void finishPitch();
    void keepPitch();
    void playReplay();
    void applyCountRule();
    void handleRequest();

    void reviewSearch();
    void showPlayFound();
    void giveUpSearch();
    void returnToNormalPlay();
    void startSearchOrShow();

    void announce();
    static void tellOfEndlessTurn();
    News takeNews() const;
    void announceRainDelay(News news) const;
    void beginHalfInning();
    void announceHalfInning();
    void showEmptyField();
    void beginTurnAtBat();
    void beginPitch() const;

    bool isOnTime();
    void drawView();
    void keepPaceUnseen();
    void drawSimulatedGame();
    void fadeIn();

    ActorList actors_;
    BitmapFont font_;
    StrPool strings_;
    Mode mode_ = Mode::NormalPlay;
    int frameCounter_ = -1; ///< Negative until the first step.
    std::uint32_t deadline_ = 0;
    bool isFirstStep_ = false;
    bool isRedrawDue_ = false;
    bool isGameListShown_ = false;
    bool isUnseen_ = false; ///< Neither drawn nor paced.
    bool isEndRequested_ = false;
    bool isResetRequested_ = false;
    bool showsPitchPath_ = false;
    bool playSetupLog_ = false;
};

} // namespace ballpark
