#pragma once

/// One player, as the association's player file keeps him.

#include "engine/Utility/time/DayNumber.h"
#include "league/Records/Terms.h"

#include <string>

namespace league {

constexpr int MaxRating = 99;
/// Where a rating says nothing either way.
constexpr std::uint8_t NeutralRating = 50;

struct Ratings {
    enum Pitch : std::size_t { Fastball, Curve, Sinker, Slider, Changeup, Screwball, Knuckleball, PitchCount };
    static constexpr std::size_t Count = 23;

    std::uint8_t contact = 0;     ///< CH
    std::uint8_t power = 0;       ///< PH
    std::uint8_t speed = 0;       ///< SP
    std::uint8_t arm = 0;         ///< AS
    std::uint8_t holdRunners = 0; ///< HR
    std::uint8_t endurance = 0;   ///< EN
    std::uint8_t control = 0;     ///< CO
    std::array<std::uint8_t, PitchCount> pitches{};
    PerPosition<std::uint8_t> fielding{}; ///< FA

    /// Any of the above, counted in that order.
    std::uint8_t& operator[](std::size_t index);
    std::uint8_t operator[](std::size_t index) const;

    void limitTo(const Ratings& potential);
    void transfer(engine::Transfer& io);
    bool operator==(const Ratings&) const = default;
};

/// How much better or worse than usual a batter or a pitcher does in a situation.
struct Situations {
    static constexpr std::size_t MonthCount = 6;

    std::uint8_t vsLeft = NeutralRating;
    std::uint8_t atHome = NeutralRating;
    std::uint8_t scoringPosition = NeutralRating;
    std::uint8_t closeAndLate = NeutralRating;
    /// April to September.
    std::array<std::uint8_t, MonthCount> months = {NeutralRating, NeutralRating, NeutralRating,
                                                   NeutralRating, NeutralRating, NeutralRating};

    void transfer(engine::Transfer& io);
    bool operator==(const Situations&) const = default;
};

struct PlayerInjury {
    /// From this severity up he cannot play.
    static constexpr std::uint8_t Disabling = 100;

    std::int16_t duration = 0; ///< 0 when he is well.
    std::uint8_t type = 0;
    std::uint8_t severity = 0; ///< Percent.

    bool operator==(const PlayerInjury&) const = default;
};

enum class Skin : std::uint8_t { Dark = 0, Medium = 128, Light = 255 };

struct PlayerRecordData {
    static constexpr std::size_t Size = 192;
    static constexpr std::size_t NameSize = 17;
    /// A count of games that stays as it is.
    static constexpr std::uint16_t NeverCounted = 0xFFFF;

    PlayerId id = NoPlayer;
    PerPosition<std::uint16_t> gamesAt{};
    std::uint16_t gamesPlayed = 0;
    engine::DayNumber firstDate;
    engine::DayNumber birthDate;
    std::string firstName;
    std::string lastName;
    std::uint8_t experience = 0; ///< Years.
    Hand bats = Hand::Right;
    Hand throws = Hand::Right;
    Skin skin = Skin::Dark;
    FieldPosition primaryPosition = FieldPosition::Pitcher; ///< A record is refused unless it is one of the nine.
    bool sidearm = false;
    Ratings potential;
    Ratings current;
    std::uint8_t pull = NeutralRating;      ///< PL
    std::uint8_t groundFly = NeutralRating; ///< GF
    Spare<1> afterGroundFly{};
    std::uint8_t movement = 0;
    std::uint8_t pitchingGroundFly = NeutralRating;
    Situations batting;
    Situations pitching;
    std::int8_t workload = 0;  ///< Days in a row with play; below zero, days without.
    std::uint8_t restDays = 0; ///< That a starter still owes.
    PlayerInjury injury;
    Spare<1> afterInjury{};
    std::uint16_t shellValue = 0; ///< The league shell's; the stat grid shows it.
    std::uint8_t freshness = 0;   ///< The pitches that he has in him for the next game.
    Spare<41> tail{};

    /// His freshness when he is fully rested.
    int fullFreshness() const { return current.endurance + 51; }

    void transfer(engine::Transfer& io);
    bool operator==(const PlayerRecordData&) const = default;
};

} // namespace league
