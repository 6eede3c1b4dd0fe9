#pragma once

/// "weather.dat": the cities, and the tables of rain and of calm days that they share.

#include "league/Records/Terms.h"
#include "platform/Bytes.h"

#include <optional>

namespace league {

constexpr std::string_view ClimateFileName = "weather.dat";

/// The throws of 1..100 that select an entry: none when `low` is above `high`.
struct PercentRange {
    std::uint8_t low = 1;
    std::uint8_t high = 0;

    bool holds(int percent) const { return low <= percent && percent <= high; }
    void transfer(engine::Transfer& io);
};

struct CityClimate {
    static constexpr std::size_t Size = 42;
    static constexpr int FirstMonth = 4;
    static constexpr int LastMonth = 10;
    using ByMonth = std::array<std::uint8_t, LastMonth - FirstMonth + 1>;

    std::string name;
    ByMonth temperature{};       ///< Fahrenheit.
    ByMonth rainChance{};        ///< Percent.
    std::uint8_t region = 0;     ///< From 1.
    std::uint8_t windDie = 0;    ///< The wind is four throws of this,
    std::uint8_t windOffset = 0; ///< less this.
    std::uint8_t calmTable = 0;  ///< From 1.
    std::int16_t altitude = 0;   ///< Feet.

    void transfer(engine::Transfer& io);
};

/// The first five entries select the rain kinds 0..4.
struct RainRegion {
    static constexpr std::size_t Size = 14;
    static constexpr std::size_t MaxCount = 18;

    std::array<PercentRange, 7> kinds{};

    void transfer(engine::Transfer& io);
};

/// The first twelve entries select the wind speeds 0..11.
struct CalmTable {
    static constexpr std::size_t Size = 26;
    static constexpr std::size_t MaxCount = 4;

    std::array<PercentRange, 13> speeds{};

    void transfer(engine::Transfer& io);
};

struct Climate {
    std::vector<CityClimate> cities;
    std::vector<RainRegion> regions;
    std::vector<CalmTable> calmTables;

    /// Empty when the file is missing; of a damaged one, the records before the damage.
    static Climate load();
    platform::Bytes fileContents() const;

    /// Counted from 1. None if there is no such city, or it names a table that is missing.
    const CityClimate* city(int number) const;
};

} // namespace league
