#pragma once

/// The games that two whole teams play: the arcade game and the exhibition.

#include "league/Records/GameRecord.h"
#include "modules/quickplay/game/ModeMod.h"

namespace clubhouse {

class TwoTeamMod : public ModeMod {
public:
    /// Appends the game to "game.in". False when there are not two teams, or it cannot be written.
    [[nodiscard]] bool compose();
    /// Both sides have the same team, whose players cannot bat and field for both.
    bool pitsATeamAgainstItself() const;

    /// Brings the preview up to date with the teams, the park and the weather.
    virtual void updatePreview();
    virtual platform::Point previewPosition() const = 0;

protected:
    using ModeMod::ModeMod;

    /// All but the teams and their controllers. Both teams exist.
    virtual league::GameRecord beginGame() = 0;

private:
    void fillTeam(league::GameRecord& game, int side);
    void applyTeamColours();
};

/// Always in the home team's park, with whatever weather its city has.
class ArcadeMod : public TwoTeamMod {
public:
    static constexpr ModId Id = ModId::Arcade;

    explicit ArcadeMod(ModLibr& mods);

    void updatePreview() override;
    platform::Point previewPosition() const override { return {153, 86}; }

private:
    league::GameRecord beginGame() override;
    void stadiumFromHomeTeam();
};

class ExhibitionMod : public TwoTeamMod {
public:
    static constexpr ModId Id = ModId::Exhibition;

    explicit ExhibitionMod(ModLibr& mods);

    platform::Point previewPosition() const override { return {-117, 85}; }

private:
    league::GameRecord beginGame() override;
};

} // namespace clubhouse
