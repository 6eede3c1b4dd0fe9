#pragma once

/// A day's weather, drawn from a city's climate with the shells' dice.

#include "league/Records/Climate.h"
#include "league/Records/GameRecordData.h"

namespace clubhouse {

// Fahrenheit, and miles per hour.
constexpr int Coldest = 35;
constexpr int Hottest = 105;
constexpr int RoomTemperature = 72;
constexpr int StrongestWind = 40;

/// What is not left to chance.
struct WeatherPresets {
    std::optional<int> month{}; ///< 4..10
    std::optional<int> temperature{};
    std::optional<league::Sky> sky{};
    std::optional<int> windSpeed{};
    std::optional<league::WindDirection> windDirection{};
};

struct Forecast {
    league::Weather weather = {.temperature = RoomTemperature, .rainKind = league::Weather::NoRain};
    /// None when it was neither preset nor needed.
    std::optional<int> month{};
    std::int16_t altitude = 0;
};

class WeatherGen {
public:
    /// Cities count from 1. The climate must outlive it.
    WeatherGen(const league::Climate& climate, int city) : climate_(climate), city_(climate.city(city)) {}

    /// Under a roof, and in a city of which nothing is known, it is mild, dry and still.
    Forecast generate(const WeatherPresets& presets, bool roofed) const;

private:
    void drawSky(league::Weather& weather, int rainChance) const;
    int drawWindSpeed() const;

    const league::Climate& climate_;
    const league::CityClimate* city_;
};

} // namespace clubhouse
