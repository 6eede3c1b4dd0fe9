#pragma once

/// The batter in the broadcast view, and the man on deck, who is not seen. The batter steps in, swings, bunts, is hit
/// and steps out as he is asked to, and ends the phase once a ball that he has put in play is well on its way.

#include "modules/KDSim/pitchbat/batting/Judgement.h"
#include "modules/KDSim/pitchbat/batting/RunnerActor.h"

namespace ballpark {

class Batter2d : public RunnerActor {
public:
    enum Request : unsigned {
        StepIn = 1,
        SwingNow = 2,
        StepOut = 8,
        Fidget = 16,
        Rock = 32,
        Waggle = 64,
        BuntSign = 256,
        HitAndRunSign = 512,
        TakeSign = 1024,
    };

    explicit Batter2d(RunnerSlot slot) : RunnerActor(slot) {}

    void draw() override;
    void update() override;
    void attachPlayer(const RosterEntry& entry) override;
    void resetAnimation() override;
    void prepareForPitch() override;
    bool isReady() const override { return state_.test(Ready); }
    /// Scales his ratings in place: once after each attachPlayer.
    void adjustForMatchup(const RosterEntry& pitcher);

    void request(unsigned requests) { requests_.set(requests); }
    void setHitLow() { hitScript_ = HitLow; }
    void setHitHigh() { hitScript_ = HitHigh; }

    /// A person's choices. The location is in AimDirections.
    void setMode(SwingMode mode) { chosenMode_ = swing_.mode = mode; }
    void locationCommand(unsigned directions);

    /// Makes up his mind about the pitch that the pitcher has settled on.
    void think();

    const Hitter& hitter() const { return hitter_; }
    Hand side() const { return hitter_.side; }
    const Swing& swing() const { return swing_; }
    SwingPhase swingPhase() const { return phase_; }

    /// He could start a swing now.
    bool isWaiting() const { return state_.test(Waiting); }
    /// He has offered at this pitch. A swing or a bunt that he holds up in time is none, though his bat has moved.
    bool isSwinging() const { return state_.test(Swinging) && swing_.check != CheckSwing::Held; }
    /// He is stepping out.
    bool isFinishing() const { return state_.test(Finishing); }
    bool hasFinished() const { return state_.test(Finished); }
    bool canBeHit() const { return swing_.isBunt() || !(isSwinging() || isFinishing() || hasFinished()); }

private:
    enum State : unsigned { Ready = 1, Waiting = 2, Swinging = 4, Finished = 8, Finishing = 16 };

    void clearPitch();
    BattingSign sign() const;
    void play(ScriptId script, unsigned flags = 0, int startFrame = 0);
    bool takeRequest(Request request);
    void reactToHit(ScriptId script);
    void standAtRest();
    void standReady();
    void standToBunt();
    void startSwing();
    void continueSwing(ScriptId script);
    void takeHisBase(ScriptId script);
    void followScript(ScriptId finished);

    Hitter hitter_;
    Random random_;
    Swing swing_;
    SwingMode chosenMode_ = SwingMode::Undecided;
    Vec2 chosenLocation_;
    Flags16 requests_;
    Flags16 state_;
    std::optional<ScriptId> hitScript_; ///< Set when the pitch has hit him.
    SwingPhase phase_ = SwingPhase::None;
};

} // namespace ballpark
