/*
 * Supplies the main menu's buttons, a random background for the menu and the controller screen,
 * and the menu's auto preview flag. The flag is loaded when the menu module is constructed and
 * stored when it is destroyed.
 */
#include "modules/quickplay/game/ModeMod.h"

#include "league/TRV_Sys/League/generator/Dice.h"
#include "modules/quickplay/models/SettingsMod.h"

namespace clubhouse {
namespace {

constexpr Setting AutoPreview = {"Misc", "auto preview"};

constexpr ButtonSpec MainButtons[] = {
    {{ButtonFace::Arcade, Command::ArcadePlay, "Arcade Play", "Easier to Hit, Field and Run"}, {52, 219}, true},
    {{ButtonFace::Exhibition, Command::ExhibitionPlay, "Exhibition Play", "Practice Game at the Major League Level"},
     {52, 269}},
    {{ButtonFace::Practice, Command::BattingPractice, "Batting Practice",
      "Face Any Major League Batter Against Any Pitcher"},
     {52, 319}},
    {{ButtonFace::League, Command::LeagueManagement, "League Management", "Create New Leagues, Run Seasons"},
     {52, 369}},
    {{ButtonFace::Web, Command::WebSite, "Web Site", "Visit Halvor Online's KD98 Web Site"}, {52, 419}},
    {{ButtonFace::Hints, Command::Hints, "", "View Helpful Hints to Get Started"}, {201, 419}},
};

// Both ends of the range can be drawn, hence the size less one.
std::string_view anyBackground()
{
    return picture::Backgrounds.at(league::RandomRange(0, picture::Backgrounds.size() - 1));
}

} // namespace

// The flag is read through settings_, so the header must keep declaring settings_ before
// autoPreview_.
MainMenuMod::MainMenuMod(ModLibr& mods)
    : ModeMod(mods, anyBackground(), MainButtons), settings_(mods.get<SettingsMod>()),
      autoPreview_(settings_.saved(AutoPreview, 0, 1) != 0)
{
}

// Writes 0 or 1, the range within which the constructor reads it. The settings module must outlive
// this one.
MainMenuMod::~MainMenuMod()
{
    settings_.store(AutoPreview, autoPreview_ ? 1 : 0);
}

ControllerMod::ControllerMod(ModLibr& mods) : ModeMod(mods, anyBackground(), {}) {}

} // namespace clubhouse
