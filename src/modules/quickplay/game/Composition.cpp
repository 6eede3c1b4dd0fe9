/*
 * Starts a game record and fills in the parts that depend on the chosen park and weather.
 * setChosenPlace reads the stadium and weather models, has a forecast drawn from both, and hands
 * it to setWeather before it settles the month.
 */
#include "modules/quickplay/game/Composition.h"

#include "modules/quickplay/models/StadiumMod.h"
#include "modules/quickplay/models/WeatherMod.h"

namespace clubhouse {

using namespace league;

GameRecord newGame(GameType type, SeasonPhase phase)
{
    GameRecord game;
    game.data().type = type;
    game.data().phase = phase;
    game.data().name = ExhibitionName;
    return game;
}

void setWeather(GameInfo& game, const Forecast& forecast)
{
    game.weather = forecast.weather;
    game.altitude = forecast.altitude;
}

void setChosenPlace(GameInfo& game, ModLibr& mods)
{
    const StadiumMod& stadiums = mods.get<StadiumMod>();
    game.stadium = stadiums.current().baseName;
    game.turf = stadiums.isTurf();

    WeatherMod& weather = mods.get<WeatherMod>();
    const WeatherSettings& wishes = weather.settings();
    // A player who sets the weather himself gets it, even indoors.
    const bool roofed = stadiums.current().roofed && wishes.mode != WeatherSettings::AllIsSet;
    const Forecast forecast = WeatherGen(weather.climate(), wishes.city + 1).generate(wishes.presets(), roofed);
    setWeather(game, forecast);
    // The generator returns before it draws a month when there is a roof or no city. Unless the
    // presets named one, the calendar month stands in.
    game.month = static_cast<std::uint8_t>(forecast.month.value_or(wishes.calendarMonth()));
}

} // namespace clubhouse
