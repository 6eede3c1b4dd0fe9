#pragma once

/// A man of the batting side in the broadcast view. On base he takes his lead step by step, breaks on the pitcher's
/// motion if he is going, and walks back when the pitch is over.

#include "modules/KDSim/pitchbat/SpritePerson.h"

namespace ballpark {

class RunnerActor : public SpritePerson {
public:
    enum Order : unsigned {
        Advance = 1, ///< A person's two commands.
        Retreat = 2,
        StealCalled = 4,
        HitAndRun = 8,
        LeadOff = 16,
        ReturnToBase = 32,
        GoOnPitch = 64, ///< Whatever jump he gets.
        SecondaryLead = 128,
        Squeeze = 512,
        Sacrifice = 1024,
    };

    /// The lead state counts his steps off the base. One more than the longest lead, and he is running.
    static constexpr int LongestLead = 3;
    static constexpr int Running = LongestLead + 1;

    explicit RunnerActor(RunnerSlot slot) : slot_(slot) {}

    void update() override;
    void attachPlayer(const RosterEntry& entry) override;
    /// As the phase begins, and before each pitch.
    virtual void resetAnimation() { sprite_.reset(); }
    virtual void prepareForPitch();
    virtual bool isReady() const { return hasLead_ || !isPresent_; }

    /// Puts him in his slot's place, or takes him off the field.
    void placeAt(bool isPresent);

    void order(unsigned orders) { orders_.set(orders); }
    bool hasOrder(Order order) const { return orders_.test(order); }
    void startLead();
    void startSecondaryLead();
    /// He has the steal sign, and goes if he gets a good enough jump.
    void chooseLead();
    /// In a game that nobody watches he is at once where he would be seen to be: off by his own lead when the pitcher
    /// throws over, by all that he can get once the pitch is on its way, and on his way if he goes with it.
    void leadUnseen(bool isThrowOver);

    RunnerSlot slot() const { return slot_; }
    /// The one that he stands on. Only for a man on base.
    Base base() const { return static_cast<Base>(slot_ - FromFirstSlot); }
    bool isPresent() const { return isPresent_; }
    int speed() const { return speed_; }
    int leadState() const { return leadState_; }
    bool isStealing() const { return isPresent_ && leadState_ == Running; }
    /// How good a jump he got, in animation frames.
    int leadCounter() const { return leadCounter_; }

private:
    int leadSize() const;
    int jumpAt(int deliveryFrame) const;
    bool canGo() const;
    bool isTimeToBreak() const;
    bool isDelayOver();
    void standOffBase();
    void obeyAdvance();
    /// False when he is that far out already.
    bool stepOutTo(int lead);
    void stepBack(Order order);
    void breakForNextBase(int jump);
    void finishStep();
    void run();

    RunnerSlot slot_;
    bool isPresent_ = false;
    int speed_ = DefaultRating;
    Flags16 orders_;
    bool hasLead_ = false;
    int delay_ = 0; ///< Animation frames before his next step.
    int leadState_ = 0;
    int leadSize_ = 0;
    std::optional<int> jumpFrame_; ///< The frame of the pitcher's motion on which he will go.
    int leadCounter_ = 0;
};

} // namespace ballpark
