#pragma once

/// Everything that is settled before a game's first pitch: what the shells hand to the game in "game.in".

#include "engine/Utility/time/DayNumber.h"
#include "league/Records/RosterRecord.h"
#include "league/Records/TeamRecord.h"

namespace league {

/// Indexes a game's team blocks and difficulty blocks.
constexpr int VisitingSide = 0;
constexpr int HomeSide = 1;

enum class GameType : std::uint8_t { Normal = 1, Simulated, Highlights, BattingPractice, Arcade, None = 0xFF };

enum class SeasonPhase : std::uint8_t { Exhibition, RegularSeason, Postseason, OtherLeaguePlay, Arcade, None = 0xFF };

/// Only these games have a date.
constexpr bool isLeaguePlay(SeasonPhase phase)
{
    return phase >= SeasonPhase::RegularSeason && phase <= SeasonPhase::OtherLeaguePlay;
}

/// Who plays a side: the computer when no bit is set.
struct Controller {
    enum : std::uint8_t { Computer = 0, KeyboardRight = 1, Joystick = 2, KeyboardLeft = 4 };

    std::uint8_t code = Computer;

    static constexpr Controller joystick(int number) { return {static_cast<std::uint8_t>(number << 4 | Joystick)}; }
    bool has(std::uint8_t device) const { return (code & device) != 0; }
    int joystickNumber() const { return code >> 4; }
    bool operator==(const Controller&) const = default;
};

struct TeamOptions {
    bool injuries = false;
    bool fatigue = false;
    bool designatedHitter = false;
    bool useRatings = false;
    bool fieldingErrors = false;
    bool baseStealing = false;
    bool pitchToCenter = false;

    bool operator==(const TeamOptions&) const = default;
};

/// Red, green and blue on 0..255, in five ramps of 6, 8, 8, 6 and 4 shades.
using UniformRamps = std::array<std::array<std::uint8_t, 3>, 32>;

struct TeamBlock : TeamProfile {
    static constexpr std::size_t Size = 490;
    static constexpr std::size_t RosterSize = RosterRecord::ReserveEnd;
    using Roster = std::array<PlayerId, RosterSize>;

    UniformRamps colours{}; ///< Of the uniform that it wears today.
    Roster roster{};        ///< The 25 active players, then the reserves.
    BattingOrder battingOrder{};
    Alignment fielders{};
    SavedLineups lineups;
    PlayerId starter = NoPlayer;
    PitchingStaff staff;
    std::array<std::uint8_t, RosterSize> uniformNumbers{}; ///< In the roster's order.
    std::string association;                               ///< The base name of its player and statistics files.
    Controller controller;
    TeamOptions options;

    void transfer(engine::Transfer& io);
    /// The 203 bytes of names and colours alone, which a replay tape also holds.
    void transferAppearance(engine::Transfer& io);
    bool operator==(const TeamBlock&) const = default;
};

enum class WindDirection : std::uint8_t {
    InFromCenter,
    InFromLeft,
    LeftToRight,
    OutToRight,
    OutToCenter,
    OutToLeft,
    RightToLeft,
    InFromRight,
};

enum class Sky : std::uint8_t { Clear, PartlyCloudy, Cloudy, RainPossible, RainoutPossible };

/// Times count the outs since the first pitch.
struct Weather {
    static constexpr std::uint8_t NoRain = 8;
    static constexpr std::uint8_t MaxDelays = 4;

    WindDirection windDirection = WindDirection::InFromCenter;
    std::uint8_t windSpeed = 0; ///< Miles per hour.
    Sky sky = Sky::Clear;
    std::uint8_t temperature = 0; ///< Fahrenheit.
    std::uint8_t rainKind = 0;    ///< From 0, a sprinkle, to 5; or NoRain.
    std::uint8_t rainStart = 0;
    std::uint8_t rainLength = 0;
    std::uint8_t delayCount = 0;
    std::array<std::uint8_t, MaxDelays> delayTimes{};
    std::array<std::uint8_t, MaxDelays> delayMinutes{};

    /// 16 bytes. A direction, a sky or a count that is out of range loads as a valid one.
    void transfer(engine::Transfer& io);
    bool operator==(const Weather&) const = default;
};

/// The "GDI:" part.
struct GameInfo {
    static constexpr std::size_t Size = 1029;

    std::array<TeamBlock, 2> teams;
    Weather weather;
    std::uint16_t seed = 0;
    GameType type = GameType::None;
    SeasonPhase phase = SeasonPhase::Exhibition;
    std::uint8_t month = 0; ///< From 1; 0 in an arcade game.
    bool battingPractice = false;
    bool onePitchMode = false;
    std::string stadium; ///< The base name of its files.
    std::string name;    ///< That of its highlight reel.
    bool turf = false;
    std::int16_t altitude = 0; ///< Feet.

    void transfer(engine::Transfer& io);
    bool operator==(const GameInfo&) const = default;
};

/// One side's aids. Sizes and speeds are percentages, and the rest are on unless 0. The game clamps them all.
struct DifficultyBlock {
    static constexpr std::int32_t Unset = -1;

    std::int32_t batSize = Unset;
    std::int32_t playerRelativeMove = Unset;
    std::int32_t fielderSpeed = Unset;
    std::int32_t gloveSize = Unset;
    std::int32_t pitchSpeed = Unset;
    std::int32_t singleFielder = Unset;
    std::int32_t singleBaserunner = Unset;
    std::int32_t smartMove = Unset;
    std::int32_t smartThrow = Unset;

    void transfer(engine::Transfer& io);
    bool operator==(const DifficultyBlock&) const = default;
};

/// The "DIF:" part.
struct GameDifficulty {
    static constexpr std::size_t Size = 72;

    std::array<DifficultyBlock, 2> sides;

    bool isSet() const { return *this != GameDifficulty{}; }
    void transfer(engine::Transfer& io);
    bool operator==(const GameDifficulty&) const = default;
};

/// The "ADI:" part.
struct GameDate {
    static constexpr std::size_t Size = 12;

    engine::DayNumber day;
    Spare<4> afterDay{};
    std::uint8_t gameNumber = 0; ///< Within its day, 0..35.
    Spare<3> tail{};

    void transfer(engine::Transfer& io);
    bool operator==(const GameDate&) const = default;
};

struct GameRecordData : GameInfo {
    GameDifficulty difficulty;
    GameDate date;

    bool operator==(const GameRecordData&) const = default;
};

} // namespace league
