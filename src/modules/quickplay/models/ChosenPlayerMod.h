#pragma once

/// The two men of batting practice, each with the filters of the list from which he is picked.

#include "modules/quickplay/models/PlayerPoolMod.h"
#include "modules/quickplay/models/SettingsMod.h"

namespace clubhouse {

class ChosenPlayerMod : public ModBase {
public:
    ~ChosenPlayerMod() override;

    /// The man who is chosen stays so, even when a change of these drops him from the list.
    FilterKey& filters() { return filters_; }
    std::vector<const PoolEntry*> matches() const { return pool_.filter(view_, filters_); }

    /// By his place among the matches; any other number chooses nobody.
    void select(int place);
    /// Null for nobody.
    const PoolEntry* player() const { return player_; }
    std::string playerName() const { return player_ ? player_->name : "No Player"; }

protected:
    ChosenPlayerMod(ModLibr& mods, PoolView view);

private:
    void restore();

    const PlayerPoolMod& pool_;
    SettingsMod& settings_;
    PoolView view_;
    FilterKey filters_;
    const PoolEntry* player_ = nullptr;
};

class BatterMod : public ChosenPlayerMod {
public:
    static constexpr ModId Id = ModId::Batter;
    explicit BatterMod(ModLibr& mods) : ChosenPlayerMod(mods, PoolView::Batters) {}
};

class PitcherMod : public ChosenPlayerMod {
public:
    static constexpr ModId Id = ModId::Pitcher;
    explicit PitcherMod(ModLibr& mods) : ChosenPlayerMod(mods, PoolView::Pitchers) {}
};

} // namespace clubhouse
