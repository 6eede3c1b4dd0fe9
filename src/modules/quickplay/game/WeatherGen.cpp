/*
 * Draws the weather for a city, keeping what the presets fix and throwing dice for the rest.
 * generate settles the month first, since it selects the entries for temperature and rain chance,
 * then the sky and the kind of rain, and last the wind. If there is rain, scheduleRain lays out
 * its start and length, and scheduleDelays spreads the delays within them. Under a roof or without
 * a city, generate returns early with just the altitude and any preset month.
 */
#include "modules/quickplay/game/WeatherGen.h"

#include "league/TRV_Sys/League/generator/Dice.h"

namespace clubhouse {

using namespace league;

namespace {

struct Span {
    int least = 0;
    int most = 0;

    int draw() const { return RandomRange(least, most); }
};

constexpr int TemperatureSpread = 15;
constexpr int WindDice = 4;
// As many entries of a calm table as are searched. A throw that none of them holds gives a speed
// of 12.
constexpr std::size_t CalmSpeeds = 12;

// Times count outs.
constexpr int LastOut = 51;
constexpr int OutsOfSide = 3;
constexpr Span ToTheEnd = {LastOut, LastOut};
constexpr int ShortestDelay = 5;

/// By the kind of rain.
constexpr struct RainSchedule {
    // In outs, like the length. It leaves room for the shortest rain of its kind: 27 and 24 make
    // 51.
    int latestStart;
    Span length;
    Span delays;
    Span minutes; ///< Of all the delays together.
} RainSchedules[] = {
    {48, {1, 3}, {}, {}},
    {45, {12, 18}, {}, {}},
    {27, {24, 36}, {1, 1}, {5, 25}},
    {18, ToTheEnd, {1, 2}, {20, 85}},
    {18, ToTheEnd, {1, 3}, {80, 180}},
    {18, ToTheEnd, {1, 4}, {80, 240}},
};
constexpr int HeaviestShower = 2;
constexpr int Downpour = 5;

std::uint8_t byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

/// The first entry that holds a throw of the percent dice, or the one after the last.
int lookUp(std::span<const PercentRange> table)
{
    const int percent = RandomPercent();
    const auto holds = [&](const PercentRange& range) { return range.holds(percent); };
    return static_cast<int>(std::ranges::find_if(table, holds) - table.begin());
}

// A possible rain gives kinds 0 to 3 and a possible rainout kinds 2 to 5, so the two overlap. Any
// other sky stays dry.
int drawRainKind(Sky sky)
{
    if (sky == Sky::RainPossible)
        return RandomRange(0, HeaviestShower + 1);
    return sky == Sky::RainoutPossible ? RandomRange(HeaviestShower, Downpour) : Weather::NoRain;
}

/// They lie at least half an inning apart.
void scheduleDelays(Weather& weather, int minutes)
{
    const int count = weather.delayCount;
    // The outs left over once each delay has its minimum of three. Rain from out 10 for 33 outs
    // with two delays leaves 27. The first gap is then at most 13; if it is 8, the delay comes at
    // 10 + 8 + 3 = 21, and 19 outs remain for the second gap. No delay can fall beyond the end of
    // the rain.
    int room = weather.rainLength - OutsOfSide * count;
    int time = weather.rainStart;
    for (int delay = 0; delay < count; ++delay) {
        const int gap = RandomRange(0, room / (count - delay));
        room -= gap;
        time += gap + OutsOfSide;
        weather.delayTimes[delay] = byte(time);
        // At most an even share of what is left, so the later delays can still have their five
        // minutes. With 90 minutes and three delays the first gets 5 to 30.
        weather.delayMinutes[delay] = byte(RandomRange(ShortestDelay, minutes / (count - delay)));
        minutes -= weather.delayMinutes[delay];
    }
    // The last delay takes the minutes not yet given out, so the total comes to what was drawn.
    // The count must be at least one here, which scheduleRain sees to.
    weather.delayMinutes[count - 1] = byte(weather.delayMinutes[count - 1] + minutes);
    // The delay that may end the game comes as the sides change.
    if (weather.rainKind == Downpour)
        weather.delayTimes[count - 1] = byte((time + 1) / OutsOfSide * OutsOfSide);
}

void scheduleRain(Weather& weather)
{
    const RainSchedule& schedule = RainSchedules[weather.rainKind];
    weather.rainStart = byte(RandomRange(0, schedule.latestStart));
    // Cuts the rain off at out 51. A rain to the end that starts at out 18 lasts 33 outs.
    weather.rainLength = byte(std::min(schedule.length.draw(), LastOut - weather.rainStart));
    weather.delayCount = byte(schedule.delays.draw());
    if (weather.delayCount > 0)
        scheduleDelays(weather, schedule.minutes.draw());
}

} // namespace

Forecast WeatherGen::generate(const WeatherPresets& presets, bool roofed) const
{
    Forecast forecast{.month = presets.month, .altitude = city_ ? city_->altitude : std::int16_t{0}};
    if (roofed || !city_)
        return forecast;

    if (!forecast.month)
        forecast.month = RandomRange(CityClimate::FirstMonth, CityClimate::LastMonth);
    const auto month = static_cast<std::size_t>(*forecast.month - CityClimate::FirstMonth);

    Weather& weather = forecast.weather;
    // A city value of 70 gives 55 to 85. The limits below apply to a preset temperature as well.
    const int temperature =
        presets.temperature ? *presets.temperature
                            : city_->temperature.at(month) - TemperatureSpread + RandomRange(0, 2 * TemperatureSpread);
    weather.temperature = byte(std::clamp(temperature, Coldest, Hottest));

    if (presets.sky) {
        weather.sky = *presets.sky;
        weather.rainKind = byte(drawRainKind(weather.sky));
    } else {
        drawSky(weather, city_->rainChance.at(month));
    }
    if (weather.rainKind != Weather::NoRain)
        scheduleRain(weather);

    weather.windSpeed = byte(presets.windSpeed ? *presets.windSpeed : drawWindSpeed());
    weather.windDirection =
        presets.windDirection
            ? *presets.windDirection
            : static_cast<WindDirection>(RandomRange(0, static_cast<int>(WindDirection::InFromRight)));
    return forecast;
}

void WeatherGen::drawSky(Weather& weather, int rainChance) const
{
    // With a chance of 30, a throw of 31 or more stays dry and leaves the kind of rain untouched.
    if (rainChance < RandomPercent()) {
        weather.sky = static_cast<Sky>(RandomRange(0, static_cast<int>(Sky::Cloudy)));
        return;
    }
    // Regions are counted from one. Five entries are searched for kinds 0 to 4, and a throw that
    // none of them holds gives 5, the downpour.
    weather.rainKind = byte(lookUp(std::span(climate_.regions[city_->region - 1].kinds).first(Downpour)));
    weather.sky = weather.rainKind <= HeaviestShower ? Sky::RainPossible : Sky::RainoutPossible;
}

int WeatherGen::drawWindSpeed() const
{
    const int speed = RandomDice(-city_->windOffset, WindDice, city_->windDie);
    // A throw below zero means calm air, whose speed comes from the city's own table, counted from
    // one. Zero itself is kept as a speed.
    if (speed < 0)
        return lookUp(std::span(climate_.calmTables[city_->calmTable - 1].speeds).first(CalmSpeeds));
    return std::min(speed, StrongestWind);
}

} // namespace clubhouse
