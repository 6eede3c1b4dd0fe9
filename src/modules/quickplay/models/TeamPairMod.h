#pragma once

/// Who visits and who is at home, in an arcade game or an exhibition.

#include "league/Records/GameRecordData.h"
#include "modules/quickplay/models/ModBase.h"

namespace league {
class Team;
}

namespace clubhouse {

class PlayerPoolMod;
class SettingsMod;

/// A `side` is league::VisitingSide or league::HomeSide.
class TeamPairMod : public ModBase {
public:
    static constexpr ModId Id = ModId::TeamPair;

    explicit TeamPairMod(ModLibr& mods);
    ~TeamPairMod() override;

    /// In the pool.
    int index(int side) const { return indexes_.at(side); }
    void setIndex(int side, int index) { indexes_.at(side) = index; }

    /// Null when the pool is empty.
    const league::Team* team(int side) const;
    std::string teamName(int side) const;

private:
    const PlayerPoolMod& pool_;
    SettingsMod& settings_;
    std::array<int, 2> indexes_{};
};

} // namespace clubhouse
