#pragma once

/// A manager's pencilled changes, and his lineup as it will be once they are made. Nothing here changes the roster.
/// A change that the rules do not allow is ignored.

#include "modules/KDSim/records/roster/TeamRoster.h"

#include <set>
#include <utility>

namespace ballpark {

struct OnFieldIds;

class LineupCard {
public:
    /// As Game::sendSubstitution takes it.
    struct Change {
        int out = 0;
        int in = 0;

        bool operator==(const Change&) const = default;
    };

    /// The first five are in the order of RunnerSlot.
    enum class BaseStatus { OnDeck, AtBat, OnFirst, OnSecond, OnThird, DueUp, None };

    struct Place {
        int id = 0;
        /// What he is in the game as, and where he will play when his side takes the field.
        Position listed = NoPosition;
        Position field = NoPosition;
        BaseStatus status = BaseStatus::None;
    };

    enum PitcherSlot : int { OnTheMound, FirstBullpen, SecondBullpen };

    /// `atBat` holds the side's batters and runners, and is null while it is in the field.
    LineupCard(const TeamRoster& roster, const OnFieldIds* atBat, std::vector<Change> changes = {});

    const std::vector<Change>& changes() const { return changes_; }
    const std::array<Place, TeamRoster::LineupSize>& places() const { return places_; }
    /// 0 for an empty slot.
    int pitcher(PitcherSlot slot) const { return pitchers_[slot]; }
    bool isInGame(int id) const { return id != 0 && (pitchers_[OnTheMound] == id || placeOf(id) != nullptr); }
    bool isEligible(int id) const { return roster_->entryById(id).status.isEligible() && !gone_.contains(id); }

    void putInPlace(int place, int id);
    /// With 0, empties a bullpen slot.
    void putInSlot(PitcherSlot slot, int id);
    /// The batter of that place and whoever plays that position change positions.
    void changePosition(int place, Position position);

private:
    const Place* placeOf(int id) const;
    Place* placeOf(int id) { return const_cast<Place*>(std::as_const(*this).placeOf(id)); }
    Place* placeAt(Position position);

    void replace(int out, int in);
    void add(Change change);
    void rebuild();
    void loadTeam();
    void applyPending(Change change);
    void bringIn(Change change);
    void rearrange(Change change);

    const TeamRoster* roster_;
    const OnFieldIds* atBat_;
    std::vector<Change> changes_;

    std::array<Place, TeamRoster::LineupSize> places_;
    std::array<int, 1 + TeamRoster::BullpenSlots> pitchers_{};
    /// Those whom the changes take out of the game.
    std::set<int> gone_;
};

} // namespace ballpark
