#pragma once

/// Where the fielders stand before a pitch. The Defensive Positioning dialog and the computer manager move them, as a
/// group or one at a time, and a club keeps three alignments of its own. Every change goes out through the game's
/// control channel, which hands it back to storeSpot.

#include "engine/Math/Vec.h"
#include "engine/Utility/Switchable.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/fielding/AlignmentFile.h"

#include <map>

namespace ballpark {

class Defpos : public Switchable {
public:
    enum Group : int { Infield, Outfield, OneFielder };

    /// The setups of each group.
    enum Setup : int { Normal, GuardLines, CutOffRun, DoublePlay, GuardLeft = GuardLines, GuardRight };
    static constexpr int SetupCount = 4;
    static constexpr int NormalDepth = 2;
    static constexpr int NoShift = 2;
    /// The live alignment, and then the club's own three.
    static constexpr int SlotCount = 4;

    Defpos();

    /// Once a game.
    void init();

    /// The dialog opens and closes. Its OK saves the club's slots first, and its Cancel restores the backup.
    void switchOn() override;
    void switchOff() override;
    void restoreBackup();
    void loadTeamSlots();
    void saveTeamSlots() const;

    void selectGroup(Group group);
    void selectFielder(FielderSlot fielder);
    void selectSlot(int slot);
    Group group() const { return group_; }
    FielderSlot selectedFielder() const { return selectedFielder_; }
    int currentSlot() const { return currentSlot_; }

    /// For the selected group. Depth and shift run from 0 to 4; the shift from the third-base side to the other.
    void applySetup(int setup, int depth, int shift);
    void moveDeeper() { move(1, 0); }
    void moveShallower() { move(-1, 0); }
    void moveLeft() { move(0, -1); }
    void moveRight() { move(0, 1); }

    void sendAll();
    void storeSpot(FielderSlot fielder, int x, int y);

    const Alignment& defaultTable(int setup) const { return defaults_[setup]; }
    /// How far from home plate an outfielder can stand in that direction.
    int wallDistance(BinAngle heading) const;
    /// True if the entry was within the fielder's limits already.
    static bool clampEntry(AlignmentEntry& entry, FielderSlot fielder);

private:
    struct GroupSetting {
        int setup = Normal;
        int depth = NormalDepth;
        int shift = NoShift;
    };

    void takeDefaultsFromTuning();
    int outfieldDepthPercent(int depth) const;
    void move(int deeper, int right);
    void rebuildGroup();
    void setEntry(FielderSlot fielder, int distance, int heading);
    Vec2 spotOf(FielderSlot fielder) const;
    AlignmentEntry entryAt(FielderSlot fielder, Vec2 spot) const;

    std::array<Alignment, SetupCount> defaults_;
    Alignment live_;
    ClubAlignments custom_;
    std::array<GroupSetting, 2> settings_{};
    std::array<Vec2, FielderCount> backup_{};
    Group group_ = Infield;
    FielderSlot selectedFielder_ = NoFielder;
    int currentSlot_ = 0;
    bool isSendingAll_ = false;
    bool isPlacingDue_ = false;
    bool usesTuning_ = false;
    /// The manager asks for the same few headings before every pitch.
    mutable std::map<BinAngle, int> wallDistances_;
};

} // namespace ballpark
