#pragma once

/// What the three kinds of game have in common as they are put together.

#include "league/Records/GameRecord.h"
#include "modules/quickplay/game/WeatherGen.h"

namespace clubhouse {

class ModLibr;

constexpr league::TeamOptions MajorLeagueOptions = {.injuries = true,
                                                    .fatigue = true,
                                                    .designatedHitter = true,
                                                    .useRatings = true,
                                                    .fieldingErrors = true,
                                                    .baseStealing = true};

league::GameRecord newGame(league::GameType type, league::SeasonPhase phase);
void setWeather(league::GameInfo& game, const Forecast& forecast);
/// The park, the surface and the weather that the player has chosen for this kind of game.
void setChosenPlace(league::GameInfo& game, ModLibr& mods);

} // namespace clubhouse
