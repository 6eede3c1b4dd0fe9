/*
 * Turns the climate regions, wind tables and cities of league/cities.toml into the weather data
 * file. Regions and winds are numbered from 1 in the order of their keys, and each city stores
 * those numbers, so the tables must be built in that same key order. Each city is looked up again
 * as soon as it is added, which stops the build at the row that is out of range.
 */
#include "content/league/Weather.h"

#include "content/league/Values.h"
#include "league/Records/Climate.h"

namespace content {
namespace {

using namespace league;

/// Quick play starts with the 26th city.
constexpr std::size_t FewestCities = 26;

/// Lays the chances end to end from 1 up.
void readChances(const Toml& chances, std::size_t count, std::span<PercentRange> ranges)
{
    // Chances of 40, 35 and 25 become 1 to 40, 41 to 75 and 76 to 100. A chance of 0 leaves low
    // one above high, a range that no roll falls in.
    int total = 0;
    auto range = ranges.begin();
    for (const Toml& chance : chances.items(count)) {
        range->low = static_cast<std::uint8_t>(total + 1);
        // The upper limit shrinks to what is left of 100, so the sum stays at 100 or less and fits
        // the byte.
        total += chance.integer(0, 100 - total);
        (range++)->high = static_cast<std::uint8_t>(total);
    }
}

std::uint8_t numberAmong(const Toml& table, const Toml& name)
{
    // The position among the keys plus 1, so the third key gives 3.
    const std::vector<std::string> keys = table.keys();
    return static_cast<std::uint8_t>(name.choice({keys.begin(), keys.end()}) + 1);
}

CityClimate readCity(const Toml& row, const Toml& source)
{
    row.allowOnly({"name", "altitude", "temperature", "rain", "region", "wind"});
    CityClimate city{.name = row["name"].text(),
                     .region = numberAmong(source["region"], row["region"]),
                     .calmTable = numberAmong(source["wind"], row["wind"])};
    read(row["altitude"], city.altitude);
    read(row["temperature"], city.temperature);
    read(row["rain"], city.rainChance);
    const Toml wind = source["wind"][row["wind"].text()];
    read(wind["die"], city.windDie);
    read(wind["offset"], city.windOffset);
    return city;
}

} // namespace

void buildWeather(Build& build)
{
    const Toml source = Toml::load(build, "league/cities.toml");
    Climate climate;
    for (const std::string& name : source["region"].keys())
        readChances(source["region"][name], 5, climate.regions.emplace_back().kinds);
    for (const std::string& name : source["wind"].keys())
        readChances(source["wind"][name]["calm"], 12, climate.calmTables.emplace_back().speeds);
    for (const Toml& row : source["city"].items()) {
        climate.cities.push_back(readCity(row, source));
        row.expect(climate.city(static_cast<int>(climate.cities.size())) != nullptr,
                   "one of the first 18 regions and the first 4 winds");
    }
    source["city"].expect(climate.cities.size() >= FewestCities, "at least 26 cities");
    build.writeData(ClimateFileName, climate.fileContents());
}

} // namespace content
