#pragma once

/// Batting practice: any batter of the league against any pitcher.

#include "modules/quickplay/game/ModeMod.h"

namespace clubhouse {

class PracticeMod : public ModeMod {
public:
    static constexpr ModId Id = ModId::Practice;

    explicit PracticeMod(ModLibr& mods);

    bool hasBothPlayers() const;
    /// Appends the game to "game.in". False without both players, or when it cannot be written.
    [[nodiscard]] bool compose();
};

} // namespace clubhouse
