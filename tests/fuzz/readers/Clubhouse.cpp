/// "clubhouse.cfg", from which quick play takes back its teams, players, park and weather: each kind of game is put
/// together from them, and the file is written back.

#include "fuzz/Reader.h"
#include "modules/quickplay/game/ModeMod.h"
#include "modules/quickplay/game/PracticeMod.h"
#include "modules/quickplay/game/TwoTeamMod.h"
#include "modules/quickplay/models/ChosenPlayerMod.h"
#include "modules/quickplay/models/PathsMod.h"
#include "modules/quickplay/models/StadiumMod.h"
#include "modules/quickplay/models/TeamPairMod.h"
#include "modules/quickplay/models/WeatherMod.h"
#include "modules/quickplay/pictures/ResLibr.h"

namespace fuzz {
namespace {

using namespace clubhouse;

const std::string& fileName()
{
    static const std::string name(PathsMod::settingsFileName());
    return name;
}

/// Quick play from its first screen to the start of each kind of game, as a player leaves it.
void visit()
{
    ResLibr pictures;
    ModLibr mods(pictures);
    mods.get<MainMenuMod>();
    for (TwoTeamMod& mode :
         {std::ref<TwoTeamMod>(mods.get<ArcadeMod>()), std::ref<TwoTeamMod>(mods.get<ExhibitionMod>())}) {
        mode.updatePreview();
        std::ignore = mode.compose();
    }
    std::ignore = mods.get<PracticeMod>().compose();
    files::remove("game.in");
}

Seeds prepare()
{
    // A player's choices, as quick play stores them when he leaves.
    files::write(fileName(), platform::Bytes());
    {
        ResLibr pictures;
        ModLibr mods(pictures);
        TeamPairMod& teams = mods.get<TeamPairMod>();
        teams.setIndex(league::HomeSide, 3);
        teams.setIndex(league::VisitingSide, 5);
        mods.get<BatterMod>().select(2);
        mods.get<PitcherMod>().select(4);
        mods.get<StadiumMod>();
        mods.get<WeatherMod>();
    }
    visit();
    return {contentsOf(fileName())};
}

void read(ByteView input)
{
    files::write(fileName(), input);
    visit();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
