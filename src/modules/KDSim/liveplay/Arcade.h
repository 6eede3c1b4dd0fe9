#pragma once

/// Live play: the phase that simulates, in 3D, whatever follows a pitch, until the play has settled and is scored.
/// Everybody moves on every tick, and decisions are made on every third.

#include "engine/Utility/time/TickTimer.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/state/GameLoop.h"

namespace ballpark {

class Arcade : public GameLoop {
public:
    Arcade();

    /// Once a game: loads the park, the figures and the fonts, and creates everybody who takes part.
    void setUp();
    /// For when the walls may have moved.
    void pullFieldersInside();
    /// For a game that is being left: plays the rest of a call at the plate (strike three, ball four, a hit batter)
    /// unseen, at once, and scores it. Gives whether there was such a call to settle.
    bool settleCallAtThePlate();

    /// Starts the play that the situation's exit code asks for.
    void switchOn() override;
    /// Scores the play, and hands it to the replay and the highlights.
    void switchOff() override;
    void update() override;
    void paint() override;
    void step() override;

    /// One frame of the 3D view and of the panels round it, and what is heard with it. A replay is drawn by this too.
    /// When nobody watches, only what is heard.
    void drawFrame();

    /// The ticks since the play began.
    static int liveTicks();

    /// The debugging switches: to see a simulated game in 3D, and to edit each play before it starts.
    bool renderSim() const { return renderSim_; }
    void setRenderSim(bool on) { renderSim_ = on; }
    bool editPlaySetup() const { return editPlaySetup_; }
    void setEditPlaySetup(bool on) { editPlaySetup_ = on; }

private:
    void tick();
    bool isPlayOver();
    bool isShown() const;
    void drawPicture();
    static void drawPanels();

    ActorList actors_;
    TickTimer endDelay_;
    int ticksSinceUpdate_ = 0;
    bool isRecorded_ = false;
    bool isSettling_ = false;
    bool isDrawDue_ = false;
    bool renderSim_ = false;
    bool editPlaySetup_ = false;
};

} // namespace ballpark
