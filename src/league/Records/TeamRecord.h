#pragma once

/// A team as the association's member "t" keeps it, and the part of that which also travels with a game.

#include "league/Records/Terms.h"

#include <string>

namespace league {

constexpr int MaxTeams = 48;

/// How much of a job a person does himself.
enum class ControlCode : std::uint8_t { Basic, Standard, Advanced, Computer };

struct TeamControl {
    bool manageOnly = false;
    bool computerManaged = false;  ///< The lineup manager sets its lineups without asking.
    bool personControlled = false; ///< In a league game, nobody plays the team without this.
    ControlCode managing = ControlCode::Basic;
    ControlCode pitching = ControlCode::Basic;
    ControlCode batting = ControlCode::Basic;
    ControlCode fielding = ControlCode::Basic;
    ControlCode running = ControlCode::Basic;

    bool operator==(const TeamControl&) const = default;
};

/// A team's home stadium.
struct NameRecord {
    std::string name;
    std::string fileName; ///< The base name of its files in "stadia".
    bool turf = false;

    void assign(const NameRecord& other) { *this = other; }
    bool equals(const NameRecord& other) const { return *this == other; }
    bool operator==(const NameRecord&) const = default;
};

struct TeamProfile {
    std::uint8_t number = 0; ///< From 1. In a game record, 0 for a team that no association knows.
    std::uint8_t associationNumber = 0;
    std::uint8_t leagueNumber = 0;
    std::uint8_t divisionNumber = 0;
    TeamControl control;
    std::string name;     ///< "Boston"
    std::string nickname; ///< "Lamplighters"
    std::string manager;
    std::string shortName; ///< "BOS"
    std::string password;
    NameRecord stadium;
    Spare<1> afterSurface{};

    bool operator==(const TeamProfile&) const = default;

protected:
    /// Both records store these runs alike.
    void transferPlayingLevels(engine::Transfer& io);
    void transferNames(engine::Transfer& io);
};

/// Cap, jersey, trousers, sleeves and trim, each as red, green and blue on 0..63.
using UniformDyes = std::array<std::array<std::int8_t, 3>, 5>;

struct ColourBlock {
    enum Set : std::size_t { Home, Road };

    std::array<UniformDyes, 2> sets{};
    Spare<15> tail{};

    bool operator==(const ColourBlock&) const = default;
};

struct TeamRecord : TeamProfile {
    static constexpr std::size_t Size = 256;

    std::uint8_t city = 0; ///< In weather.dat, from 1.
    Spare<5> afterFlags{};
    ColourBlock colours;
    Spare<84> tail{};

    void transfer(engine::Transfer& io);
    bool operator==(const TeamRecord&) const = default;
};

/// Of the association's, a stadium's or a player file's base name, terminator included.
constexpr std::size_t BaseNameSize = 9;

void transferControlCode(engine::Transfer& io, ControlCode& code);

} // namespace league
