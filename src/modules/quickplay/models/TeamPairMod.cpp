/*
 * Keeps the visiting and home teams as indexes into the player pool, restoring both from the
 * settings when made and storing both when destroyed. Teams and their names are looked up in the
 * pool at each call.
 */
#include "modules/quickplay/models/TeamPairMod.h"

#include "modules/quickplay/models/PlayerPoolMod.h"
#include "modules/quickplay/models/SettingsMod.h"

namespace clubhouse {
namespace {

constexpr struct {
    int side;
    Setting setting;
    int usualTeam;
} Sides[] = {{league::HomeSide, {"Teams", "home"}, 17}, {league::VisitingSide, {"Teams", "visitors"}, 0}};

} // namespace

TeamPairMod::TeamPairMod(ModLibr& mods) : pool_(mods.get<PlayerPoolMod>()), settings_(mods.get<SettingsMod>())
{
    const int last = pool_.teamCount() - 1;
    // With 10 teams `last` is 9, so the usual home team 17 gives way to 0; an empty pool also
    // yields 0.
    for (const auto& [side, setting, usualTeam] : Sides)
        setIndex(side, settings_.saved(setting, 0, last).value_or(usualTeam <= last ? usualTeam : 0));
}

TeamPairMod::~TeamPairMod()
{
    for (const auto& side : Sides)
        settings_.store(side.setting, index(side.side));
}

const league::Team* TeamPairMod::team(int side) const
{
    return pool_.teamAt(index(side));
}

std::string TeamPairMod::teamName(int side) const
{
    return pool_.teamName(index(side));
}

} // namespace clubhouse
