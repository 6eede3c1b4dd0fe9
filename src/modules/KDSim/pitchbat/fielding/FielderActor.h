#pragma once

/// A fielder in the broadcast view. He crouches as the pitch is chosen and straightens up after it, each man in his
/// own time.

#include "modules/KDSim/pitchbat/SpritePerson.h"

namespace ballpark {

class FielderActor : public SpritePerson {
public:
    /// Where the first baseman is seen while he holds a runner.
    static constexpr Vec3 HoldingSpot = {1849, 1879, 0};

    explicit FielderActor(FielderSlot slot) : slot_(slot) {}

    void draw() override { sprite_.showAt(isHolding_ ? HoldingSpot : position()); }
    void update() override;
    void attachPlayer(const RosterEntry& entry) override;
    /// As the phase begins, and before each pitch.
    virtual void reset();
    virtual void prepareForPitch();
    virtual bool isReady() const { return isReady_; }

    void getReady();
    void relax();
    void setHolding(bool on) { isHolding_ = on; }
    bool isHolding() const { return isHolding_; }

    FielderSlot slot() const { return slot_; }
    Hand hand() const { return hand_; }
    int fieldingRating() const { return fieldingRating_; }

private:
    void clearRequests();
    void takeStance();
    void holdStance(ScriptId script, unsigned flags = 0);
    void awaitRequest(ScriptId script);

    FielderSlot slot_;
    Hand hand_ = Hand::Right;
    int fieldingRating_ = DefaultRating;
    int countdown_ = 0; ///< Animation frames before he acts on a request.
    bool isHolding_ = false;
    bool isToGetReady_ = false;
    bool isToRelax_ = false;
    bool isReady_ = false;
};

} // namespace ballpark
