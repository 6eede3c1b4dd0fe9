#pragma once

/// The reader of content/league/teams.toml, for every family that needs a team's name, colours or park.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

class Build;

/// Red, green and blue on 0..255, as the colour looks in full light.
using TeamColour = std::array<std::uint8_t, 3>;

/// Cap, jersey, trousers, sleeves and trim: the order of a team's five ramps.
using UniformColours = std::array<TeamColour, 5>;

struct ParkRow {
    std::string file; ///< The base name of its files in stadia/: at most 8 capitals.
    std::string name;
    bool turf = false;
    bool roof = false;
    int altitude = 0; ///< That of its city, in feet.
};

struct TeamRow {
    int number = 0; ///< From 1.
    std::string city;
    int cityNumber = 0; ///< In weather.dat, from 1.
    std::string name;
    std::string abbreviation;
    std::size_t league = 0; ///< Indexes TeamTable::leagues.
    std::string division;
    std::string manager;
    TeamColour primary{};
    TeamColour secondary{};
    UniformColours homeUniform{};
    UniformColours roadUniform{};
    ParkRow park;
};

struct LeagueRow {
    std::string name;
    std::string abbreviation;
    bool designatedHitter = false;
};

struct TeamTable {
    std::string file; ///< The base name of the association's files.
    std::string name;
    std::string trophy;
    std::vector<LeagueRow> leagues;
    std::vector<TeamRow> teams;
};

TeamTable loadTeams(Build& build);

} // namespace content
