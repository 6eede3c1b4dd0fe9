#pragma once

/// The side at bat during the pitch and bat phase. It gathers the choices of a person or the computer for each pitch,
/// passes the manager's signs to the batter and the runners, times the swing, and hands the runners' leads to live
/// play.

#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/batting/Batter2d.h"
#include "modules/KDSim/pitchbat/managers/ManagerQuestions.h"
#include "modules/KDSim/state/Controllable.h"

namespace ballpark {

enum class Role;
struct Outlook;

class Offence : public Controllable {
public:
    /// The control menu that a person has to answer now.
    enum class Prompt { None, ManagerMenu, Swing, Location, BaseRunner, StartSwing };

    /// The manager's, for one pitch.
    enum Signal : unsigned {
        StealSecond = 1,
        StealThird = 2,
        StealHome = 4,
        DoubleSteal = 8,
        HitAndRun = 16,
        Squeeze = 32,
        Take = 64,
        SacrificeBunt = 128,
    };

    // The phase calls these.

    void setup();
    void startPitch();
    void newHalfInning();
    void newBatter();
    void newPitch();
    void update() override;
    void lateUpdate();
    /// Tells live play who stands where, and who is running.
    void handOff();

    // A person's commands.

    Prompt prompt() const { return prompt_; }
    void addSignals(unsigned signals) { signals_.set(signals); }
    void clearSignals() { signals_.zero(); }
    void openManagerMenu();
    void closeManagerMenu();
    void chooseSwing(SwingMode mode);
    /// One of the nine, from the upper left on.
    void chooseLocation(int location);
    /// 1 to 3 send the runner on first, second or third, and 4 to 6 call him back. The others are for live play.
    void runnerCommand(int command);
    void startSwing();

    /// The lineup card is asked for, taken once by whoever opens it, and holds up the pitch until it is closed.
    void openLineupCard();
    bool takeLineupRequest();
    void closeLineupCard();
    bool isLineupCardOpen() const { return requests_.test(LineupOpen); }

    bool allReady() const;
    /// Everybody is in place for the pitch, and it is not over for them yet.
    bool awaitsPitch() const { return requests_.value() == 0 && state_ >= State::Waiting && state_ < State::Done; }
    bool isDone() const { return is(State::Done); }

    Side side() const { return side_; }
    Batter2d& batter() { return batter_; }
    const Batter2d& onDeck() const { return onDeck_; }
    /// Null for an empty base.
    const RunnerActor* runnerOn(Base base) const { return runners_[base].isPresent() ? &runners_[base] : nullptr; }
    const RunnerActor* runnerOnFirst() const { return runnerOn(FirstBase); }
    const RunnerActor* runnerOnSecond() const { return runnerOn(SecondBase); }
    const RunnerActor* runnerOnThird() const { return runnerOn(ThirdBase); }
    /// The base of the runner nearest home, or NoBase.
    Base leadRunner() const;
    bool hasRunners() const { return leadRunner() != NoBase; }
    bool hasRunnerInScoringPosition() const { return leadRunner() >= SecondBase; }
    bool isStealOn() const;
    bool isFirstAndThirdDoubleSteal() const;

    /// The game as both managers see it.
    Outlook outlook() const;

private:
    enum class State { NewPitch, ModeChosen, SteppingIn, Waiting, BallOnItsWay, Swinging, Settling, Done };
    enum Request : unsigned { ManagerMenu = 1, LineupOpen = 2, LineupAsked = 4 };

    bool is(State state) const { return requests_.value() == 0 && state_ == state; }
    ControlLevel level(Role role) const;

    void placeBatters();
    void storeBatterIds() const;
    void placeFigures();
    void managerSignals();
    void adoptSignals();
    void applySignals();
    void sendRunners();
    bool isForcedToRun(Base base) const;

    void simulate();
    void gatherChoices();
    void chooseApproach();
    void stepIn();
    void awaitRelease();
    void passTheTime();
    void watchBall();
    bool isTimeToSwing() const;
    void swingNow();
    void settle();

    void autoContact();
    bool isBallOverPlate(int batSize) const;
    void announceBatter();
    bool runsWithPitch(const RunnerActor& runner) const;

    Batter2d onDeck_{OnDeckSlot};
    Batter2d batter_{BatterSlot};
    /// By Base.
    std::array<RunnerActor, 3> runners_{RunnerActor(FromFirstSlot), RunnerActor(FromSecondSlot),
                                        RunnerActor(FromThirdSlot)};
    ManagerQuestions questions_;

    Side side_ = Visitors;
    State state_ = State::NewPitch;
    Flags16 requests_;
    Prompt prompt_ = Prompt::None;
    Flags16 signals_;
    /// Those of the last pitch that was seen, which hold for all that One Pitch Mode plays after it.
    Flags16 standingSignals_;
    int announcedBatter_ = 0;
};

} // namespace ballpark
