#pragma once

/// How much help a side gets. It is not saved: a visit starts out easy, or as the game just played was.

#include "league/Records/GameRecordData.h"
#include "modules/quickplay/models/ModBase.h"

namespace clubhouse {

enum class Difficulty { Easy, Normal, Custom };

/// Sizes and speeds are percentages.
struct BattingAids {
    int batSize = 0;
    int pitchSpeed = 0;

    bool operator==(const BattingAids&) const = default;
};

struct FieldingAids {
    int fielderSpeed = 0;
    int gloveSize = 0;
    bool smartMove = false;
    bool smartThrow = false;

    bool operator==(const FieldingAids&) const = default;
};

constexpr BattingAids EasyBatting = {.batSize = 500, .pitchSpeed = 50};
constexpr BattingAids NormalBatting = {.batSize = 100, .pitchSpeed = 80};
constexpr FieldingAids EasyFielding = {.fielderSpeed = 300, .gloveSize = 400, .smartMove = true, .smartThrow = true};
constexpr FieldingAids NormalFielding = {.fielderSpeed = 100, .gloveSize = 100};

/// From whose side the directions of a controller are meant.
enum class MovementRelation { Camera, Player };

struct Aids {
    BattingAids batting = EasyBatting;
    FieldingAids fielding = EasyFielding;
    MovementRelation movement = MovementRelation::Player;
};

class DiffMod : public ModBase {
public:
    Aids& aids() { return aids_; }

    Difficulty difficulty() const { return difficulty_; }
    /// Custom leaves the aids as they were set by hand.
    void setDifficulty(Difficulty difficulty)
    {
        difficulty_ = difficulty;
        if (difficulty == Difficulty::Easy)
            applyEasy();
        else if (difficulty == Difficulty::Normal)
            applyNormal();
    }

    /// As a game was played: Easy or Normal when its aids are all of one of them, else Custom.
    void take(const league::DifficultyBlock& played);
    /// Batting practice: only the batter has aids.
    void takeBatting(const league::DifficultyBlock& played);

private:
    void applyEasy() { aids_ = {EasyBatting, EasyFielding}; }
    void applyNormal() { aids_ = {NormalBatting, NormalFielding}; }

    Aids aids_;
    Difficulty difficulty_ = Difficulty::Easy;
};

template <ModId Slot>
class DiffModOf : public DiffMod {
public:
    static constexpr ModId Id = Slot;
    explicit DiffModOf(ModLibr&) {}
};

using HomeDiffMod = DiffModOf<ModId::HomeDiff>;
using VisitorDiffMod = DiffModOf<ModId::VisitorDiff>;
using PracticeDiffMod = DiffModOf<ModId::PracticeDiff>;

} // namespace clubhouse
