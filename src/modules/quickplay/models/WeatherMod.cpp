/*
 * Holds the player's weather choices, restoring them from the settings when made and storing them
 * when destroyed, and turns them into presets for the weather generator. It also registers the
 * engine's volumes before it loads the climate, and releases them in the destructor.
 */
#include "modules/quickplay/models/WeatherMod.h"

#include "engine/Utility/streams/VolumeSet.h"
#include "modules/quickplay/models/SettingsMod.h"

namespace clubhouse {

using namespace league;

namespace {

constexpr std::size_t VolumeBufferSize = 512;
constexpr std::uint32_t AllVolumeTypes = ~0U;

constexpr std::string_view Section = "Weather";
constexpr Setting City = {Section, "city"};

// Each row serves both loading and storing: the member pointer says which field the key belongs
// to, and the limits bound what is accepted from the file.
constexpr struct {
    std::string_view key;
    int WeatherSettings::*value;
    int least;
    int most;
} Saved[] = {
    {"mode", &WeatherSettings::mode, WeatherSettings::ComputerPicks, WeatherSettings::AllIsSet},
    {"temp", &WeatherSettings::temperature, Coldest, Hottest},
    {"wind speed", &WeatherSettings::windSpeed, 0, StrongestWind},
    {"wind direction", &WeatherSettings::windDirection, 0, static_cast<int>(WindDirection::InFromRight)},
    {"month", &WeatherSettings::month, 0, CityClimate::LastMonth - CityClimate::FirstMonth},
    {"skies", &WeatherSettings::skies, 0, static_cast<int>(Sky::RainPossible)},
};

} // namespace

WeatherPresets WeatherSettings::presets() const
{
    // No preset is filled in, whatever the other fields hold.
    if (mode == ComputerPicks)
        return {};
    if (mode == MonthIsSet)
        return {.month = calendarMonth()};
    return {calendarMonth(), temperature, static_cast<Sky>(skies), windSpeed,
            static_cast<WindDirection>(windDirection)};
}

WeatherMod::WeatherMod(ModLibr& mods) : file_(mods.get<SettingsMod>())
{
    engine::SetVolumeBufferSize(VolumeBufferSize);
    engine::RegisterVolumes(AllVolumeTypes, ".vol");
    climate_ = Climate::load();

    for (const auto& [key, value, least, most] : Saved)
        chosen_.*value = file_.saved({Section, key}, least, most).value_or(chosen_.*value);
    const int lastCity = static_cast<int>(climate_.cities.size()) - 1;
    // The city is handled apart from the table because its limit is known only once the climate is
    // loaded. With no cities `lastCity` is -1 and the choice becomes 0.
    chosen_.city = file_.saved(City, 0, lastCity).value_or(chosen_.city <= lastCity ? chosen_.city : 0);
}

WeatherMod::~WeatherMod()
{
    for (const auto& saved : Saved)
        file_.store({Section, saved.key}, chosen_.*saved.value);
    file_.store(City, chosen_.city);
    engine::ReleaseVolumes();
}

} // namespace clubhouse
