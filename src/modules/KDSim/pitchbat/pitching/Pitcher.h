#pragma once

/// The man on the mound. He fills in whatever a person has not chosen of the pitch, and then goes through his motions
/// as the fielding side asks for them.

#include "modules/KDSim/pitchbat/fielding/FielderActor.h"
#include "modules/KDSim/pitchbat/pitching/Delivery.h"

namespace ballpark {

class PitchFlight;

class Pitcher : public FielderActor {
public:
    enum Request : unsigned {
        ComeSet = 1,
        Deliver = 2,
        FollowThrough = 4, ///< The catcher's return throw is about to arrive.
        LookToFirst = 16,
        LookToSecond = 32,
        LookToThird = 64,
        ShakeOff = 128,
        HoldStill = 256,
        PitchOut = 512,
    };

    Pitcher() : FielderActor(SlotP) {}

    void draw() override { sprite_.show(); }
    void update() override;
    void attachPlayer(const RosterEntry& entry) override;
    void reset() override;
    void prepareForPitch() override;
    bool isReady() const override { return progress_.test(IsSet); }

    void request(unsigned requests) { requests_.set(requests); }

    /// A person's choices, as AimDirections. He shakes off one that means nothing.
    bool pitchCommand(unsigned directions);
    void locationCommand(unsigned directions, bool inZone);
    bool effortCommand(unsigned directions);

    /// Settles the pitch, and lays out its path.
    void deliver(PitchFlight& flight);

    const Repertoire& repertoire() const { return repertoire_; }
    PitchType repertoire(int slot) const { return repertoire_.slots[slot]; }
    int pitchCount() const { return repertoire_.size; }
    int pitchRatingOf(int slot) const { return pitchRating(entry().skills, repertoire(slot)); }

    /// These hold from deliver until the next one.
    const Delivery& delivery() const { return delivery_; }
    PitchType chosenPitch() const { return delivery_.type; }
    Vec2 aimOffset() const { return delivery_.aim; }
    int pitchSpeed() const { return delivery_.mph; }

    bool worksFromStretch() const { return worksFromStretch_; }
    /// The animation frames since he began his motion.
    int deliveryFrame() const { return deliveryFrame_; }
    bool isReleasing() const { return progress_.test(Releasing); }
    bool hasReleased() const { return progress_.test(Released); }
    bool hasCompletedPitch() const { return progress_.test(Completed); }

    void transfer(Transfer& io);

    /// A switch that the debug options keep here; he does not look at it.
    void setSelectionLog(bool on) { selectionLog_ = on; }
    bool selectionLog() const { return selectionLog_; }

private:
    enum Progress : unsigned { IsSet = 1, Delivering = 2, Released = 4, Completed = 8, Releasing = 16 };

    struct Choice {
        std::optional<PitchType> type;
        std::optional<Vec2> aim;
        std::optional<PitchEffort> effort;
    };

    void clearPitch();
    bool shakeOff();
    bool chooseSlot(int slot);
    PitchCall callPitch();
    void markRunners();

    void play(ScriptId script, unsigned flags = 0);
    bool takeRequest(Request request);
    void actOnRequests(ScriptId script);
    void watchRunners();
    void followScript(ScriptId finished);
    void becomeSet(ScriptId stance);

    Random random_;
    Repertoire repertoire_;
    /// What the repertoire was built from. The fielders are placed again many times a pitch, with the same men.
    std::optional<std::array<int, SkillCount>> repertoireRatings_;
    PitchObjective objective_ = PitchObjective::Establish;
    Choice choice_;
    Delivery delivery_;
    Flags16 requests_;
    Flags16 progress_;
    int deliveryFrame_ = 0;
    bool worksFromStretch_ = false;
    bool selectionLog_ = false;
};

} // namespace ballpark
