#pragma once

/// What the player has asked of the weather, for an exhibition or batting practice.

#include "modules/quickplay/game/WeatherGen.h"
#include "modules/quickplay/models/ModBase.h"

namespace clubhouse {

class SettingsMod;

/// The settings file keeps these numbers.
struct WeatherSettings {
    enum Mode { ComputerPicks = 1, MonthIsSet, AllIsSet };

    int mode = ComputerPicks;
    int temperature = RoomTemperature;
    int windSpeed = 0;
    int windDirection = 0;
    int month = 0; ///< From April.
    int skies = 0;
    int city = 25; ///< From 0.

    int calendarMonth() const { return league::CityClimate::FirstMonth + month; }
    /// As much as the mode leaves to the player.
    WeatherPresets presets() const;
};

class WeatherMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Weather;

    explicit WeatherMod(ModLibr& mods);
    ~WeatherMod() override;

    WeatherSettings& settings() { return chosen_; }
    /// Empty without the weather file.
    const league::Climate& climate() const { return climate_; }

private:
    SettingsMod& file_;
    league::Climate climate_;
    WeatherSettings chosen_;
};

} // namespace clubhouse
