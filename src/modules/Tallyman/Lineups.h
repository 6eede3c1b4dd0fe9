#pragma once

/// Who is in the game, and where: the starting lineups, and the substitutions as they come.

#include "modules/Tallyman/Gameai.h"

namespace tallyman {

class Lineups {
public:
    using Fielders = league::PerPosition<PlayerId>;

    Lineups(GameContext& game, const league::GameRecordData& start, PitcherDecisions& pitchers);

    const Fielders& fielders(int side) const { return fielders_[side]; }

    /// A manager may think again before the next pitch, so a change waits until play goes on, and gives way to
    /// a later one of its kind for the same place. The man must be on the roster.
    void announce(const league::SubstitutionEvent& change);
    void makeAnnouncedChanges();

private:
    void enterStarter(int side, PlayerId id, Role role);
    void make(const league::SubstitutionEvent& change);
    /// Without a slot of his own, he takes that of the fielder at that position.
    void addBatter(const league::SubstitutionEvent& change, std::optional<FieldPosition> position);

    GameContext& game_;
    PitcherDecisions& pitchers_;
    std::array<Fielders, 2> fielders_{};
    std::array<bool, 2> hasDesignatedHitter_{};
    std::vector<league::SubstitutionEvent> announced_;
};

} // namespace tallyman
