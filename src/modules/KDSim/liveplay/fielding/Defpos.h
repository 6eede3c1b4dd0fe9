#pragma once

/// Where the fielders stand before a pitch. The Defensive Positioning dialog and the computer manager move them, as a
/// group or one at a time, and a club keeps three alignments of its own. Every change goes out through the game's
/// control channel, which hands it back to storeSpot.

#include "engine/Math/Vec.h"
#include "engine/Utility/Switchable.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"

#include <array>
#include <map>

namespace ballpark {

/// A fielder's place, as seen from home plate.
struct AlignmentEntry {
    /// In units. For an outfielder, the percentage of the way from the back of the infield to the wall.
    std::int16_t distance = 0;
    BinAngle heading = 0;

    bool operator==(const AlignmentEntry&) const = default;
};

/// By FielderSlot.
using Alignment = std::array<AlignmentEntry, FielderCount>;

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
    void restoreBackup() const;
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

    void sendAll() const;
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
    void setEntry(FielderSlot fielder, AlignmentEntry entry);
    Vec2 spotOf(FielderSlot fielder) const;
    AlignmentEntry entryAt(FielderSlot fielder, Vec2 spot) const;

    std::array<Alignment, SetupCount> defaults_;
    std::array<Alignment, SlotCount> slots_;
    std::array<GroupSetting, 2> settings_{};
    std::array<Vec2, FielderCount> backup_{};
    Group group_ = Infield;
    FielderSlot selectedFielder_ = NoFielder;
    int currentSlot_ = 0;
    bool usesTuning_ = false;
    /// The manager asks for the same few headings before every pitch.
    mutable std::map<BinAngle, int> wallDistances_;
};

} // namespace ballpark
