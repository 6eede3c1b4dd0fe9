#pragma once

/// The side in the field during the pitch and bat phase. It takes each pitch from the sign to the catcher's return
/// throw, carries its manager's calls, and ends the phase for a pickoff, a steal or a ball that gets away.

#include "engine/Utility/time/TickTimer.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/managers/ManagerQuestions.h"
#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"
#include "modules/KDSim/pitchbat/pitching/Pitcher.h"
#include "modules/KDSim/state/Controllable.h"

namespace engine {
class MemBuf;
}

namespace ballpark {

enum class Role;
struct Outlook;

class Defence : public Controllable {
public:
    /// The control menu that a person has to answer now.
    enum class Prompt { None, ManagerMenu, Pitch, Location, Speed, StartPitch };

    /// The manager's calls. They last for the batter at most.
    enum Option : unsigned {
        FirstCharges = 1,
        ThirdCharges = 4,
        ReverseHold = 8, ///< Hold the runner on first where that is not usual, and the other way round.
        Pickoff = 32,
        PitchOut = 64,
        PitchAround = 256,
        IntentionalWalk = 512,
        WalkConsidered = 1024,
    };

    Defence();

    // The phase calls these.

    void setup();
    void resetForPitch();
    void newHalfInning();
    void newBatter();
    void newPitch();
    void update() override;
    void lateUpdate();
    /// Tells live play who stands where.
    void storePositions();

    bool save(MemBuf& buffer) const;
    bool load(MemBuf& buffer);
    void transfer(Transfer& io);

    // A person's commands.

    Prompt prompt() const { return prompt_; }
    void setOption(unsigned options);
    void clearOptions() { options_.zero(); }
    void openManagerMenu();
    void closeManagerMenu();
    /// A slot of the repertoire.
    void pitchCommand(int slot);
    /// 0 is the middle and 1 a pitchout. Then come up, up and left, up and right, left, right, down and left, down,
    /// and down and right: from 2 in the zone, and from 10 outside it.
    void locationCommand(int zone);
    /// 0 fast, 1 and 2 medium, 3 slow.
    void effortCommand(int speed);
    void throwPitch();
    /// Throw Pitch. Asked for while the pitcher is still coming set, it is kept, and made as soon as he is.
    void throwCommand();
    /// Nothing happens when the base is empty.
    void pickoffCommand(Base base);

    // The dialogs. Each is asked for, taken once by whoever opens it, and holds up the pitch until it has ended.

    void requestLineup();
    bool takeLineupRequest() { return take(LineupAsked); }
    void clearLineupRequest() { requests_.clear(LineupOpen); }
    /// Each pitcher gets one visit in an inning.
    void requestVisitMound();
    bool takeMoundVisitRequest() { return take(VisitAsked); }
    void endVisit() { requests_.clear(VisitOpen); }
    void requestPositioning();
    bool takePositioningRequest() { return take(PositioningAsked); }
    void endPositioning();
    bool awaitsDialog() const { return requests_.anySet(LineupOpen | VisitOpen | PositioningOpen); }
    bool pitcherChangedSinceVisit() const;

    /// The situation's fielder positions become the side's own.
    void applySpots();

    // How far the pitch has got. While a menu or a dialog holds it up, these are all false.

    bool pitchDecided() const { return isBetween(State::Decided, State::BallReturned); }
    bool aboutToDeliver() const { return isBetween(State::AboutToThrow, State::Delivering); }
    bool pitchUnderway() const { return isBetween(State::Delivering, State::Finished); }
    bool pitchCaught() const { return isBetween(State::Caught, State::Finished); }
    bool pitchFinished() const { return is(State::Finished); }

    /// It has reached the catcher, whether he held it or not.
    bool hasPitchArrived() const { return hasPitchArrived_; }
    bool allFieldersReady() const;
    bool signalsWalk() const { return options_.anySet(PitchOut | IntentionalWalk); }
    int pitchesToBatter() const { return pitchesToBatter_; }

    Side side() const { return side_; }
    Pitcher& pitcher() { return pitcher_; }
    PitchFlight& flight() { return flight_; }
    const FielderActor& fielder(FielderSlot slot) const { return *figures_[slot]; }

private:
    enum class State {
        BeforePitch,
        TypeChosen,
        LocationChosen,
        Decided,
        PitcherSet,
        AboutToThrow,
        Delivering,
        InFlight,
        Caught,
        ReturnThrow,
        BallReturned,
        Finished,
    };
    enum Request : unsigned {
        ManagerMenu = 1,
        LineupOpen = 2,
        LineupAsked = 4,
        VisitOpen = 8,
        VisitAsked = 16,
        PositioningOpen = 32,
        PositioningAsked = 64,
    };

    bool isBetween(State first, State last) const
    {
        return requests_.value() == 0 && state_ >= first && state_ <= last;
    }
    bool is(State state) const { return isBetween(state, state); }
    ControlLevel level(Role role) const;
    bool take(Request request);
    void ask(unsigned requests);

    void decide();
    void decideForPitcher(const Outlook& game);
    void adoptOptions();
    void applyOptions();
    void placeFielders();

    void handleRequests();
    void choosePitch();
    void deliver();
    /// All but the battery.
    void tellFielders(void (FielderActor::*request)());
    void comeSet();
    void awaitThrow();
    void followPitch();
    void followReturnThrow();
    void simulate();
    void simulatePitch();

    bool tryPickoff();
    static void throwOver(Base base);
    static bool endOnSteal(FielderSlot thrower);
    void recordPitch();
    void showPitchToBatters() const;
    bool couldLoseBall() const;
    /// True when the catcher holds it.
    bool receivePitch();
    void announcePitcher();

    PitchFlight flight_;
    Pitcher pitcher_;
    std::array<FielderActor, FielderCount - 1> others_;
    std::array<FielderActor*, FielderCount> figures_{}; ///< By FielderSlot.
    std::array<std::array<Vec3, FielderCount>, SideCount> spots_{};
    ManagerQuestions questions_;
    TickTimer delay_;

    Side side_ = Visitors;
    State state_ = State::BeforePitch;
    Flags16 requests_;
    Prompt prompt_ = Prompt::None;
    Flags16 options_;
    /// Those of the last pitch that was seen, which hold for all that One Pitch Mode plays after it.
    Flags16 standingOptions_;
    bool hasPitchArrived_ = false;
    bool isThrowAsked_ = false;
    bool isNewBatter_ = false;
    std::int16_t pitchesToBatter_ = 0;
    int visitedPitcher_ = 0;
    int announcedPitcher_ = 0;
};

} // namespace ballpark
