#pragma once

/// How the running game is played: who controls each side and how much of it, each side's rules and aids, the weather,
/// the altitude and the surface. The game record fills it, and the Game Options sheet edits it.

#include "engine/Math/Angle.h"
#include "engine/Math/Flags16.h"
#include "league/Records/GameRecordData.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <array>
#include <string_view>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

enum class Role { Managing, Pitching, Batting, Fielding, Running };
constexpr int RoleCount = 5;

enum GameOption : unsigned {
    /// The people only manage, and the game plays on unseen to the pitch that ends each turn at bat.
    OnePitchMode = 1,
};

enum TeamOption : unsigned {
    ManageOnly = 1,
    Injuries = 2,
    Fatigue = 4,
    DhRule = 8,
    UseRatings = 16,
    FieldingErrors = 32,
    BaseStealing = 64,
    PitchToCenter = 128,
};

/// What a person controls a side with. The values are the device masks of PlayerInput.
enum HumanControl : int { NoHuman = 0, ByJoystick = 1, ByKeyboard = 4 };

/// Input devices. From 0 up they are joysticks.
constexpr int NoDevice = -3;
constexpr int KeyboardLeft = -2;
constexpr int KeyboardRight = -1;

/// A side's aids. Sizes and speeds are percentages of the real thing.
struct Difficulty {
    static constexpr int Real = 100;
    static constexpr int LargestBat = 500;
    static constexpr int SlowestPitch = 10;
    static constexpr int FastestFielder = 300;
    static constexpr int LargestGlove = 500;

    int batSize = Real;
    int pitchSpeed = Real;
    bool singleBaserunner = false;
    int fielderSpeed = Real;
    int gloveSize = Real;
    bool singleFielder = false;
    bool smartMove = false;
    bool smartThrow = false;
    bool playerRelativeMove = false; ///< Otherwise a fielder moves as the camera sees him.

    bool operator==(const Difficulty&) const = default;
};

constexpr std::string_view SkyNames[] = {"Clear", "Partly Cloudy", "Cloudy", "Rain Poss.", "Rainout Poss."};
constexpr std::string_view WindDirectionNames[] = {"In From Center", "In From Left", "Left To Right", "Out To Right",
                                                   "Out To Center",  "Out To Left",  "Right To Left", "In From Right"};

/// Grass is mown in one of three patterns, of which the player's plain choice of grass is the first.
enum FieldType : int { StadiumsOwnField, TurfField, GrassField, CheckedGrassField, CircledGrassField };

class RealismSettings {
public:
    /// The kind of game decides much: nobody controls a simulated one.
    explicit RealismSettings(const GameSet& game) : game_(game) {}

    /// Sets the surface and the aids, once the game record has filled in the rest and the stadium's surface is known.
    void setUp();
    /// Drops the options that contradict the others.
    void normalise();

    bool hasOption(unsigned options) const { return options_.test(options); }
    void setOption(unsigned options, bool on) { options_.setTo(options, on); }
    bool teamOption(Side side, unsigned options) const { return sides_[side].options.test(options); }
    void setTeamOption(Side side, unsigned options, bool on) { sides_[side].options.setTo(options, on); }

    HumanControl humanControl(Side side) const;
    void setHumanControl(Side side, HumanControl control) { sides_[side].humanControl = control; }
    /// The level in force: the computer's for a side that nobody controls, and for the players of one that only
    /// manages.
    ControlLevel controlLevel(Side side, Role role) const;
    ControlLevel rawControlLevel(Side side, Role role) const { return sides_[side].levels[static_cast<int>(role)]; }
    void setControlLevel(Side side, Role role, ControlLevel level)
    {
        sides_[side].levels[static_cast<int>(role)] = level;
    }
    int inputDevice(Side side) const { return sides_[side].inputDevice; }
    void setInputDevice(Side side, int device) { sides_[side].inputDevice = device; }
    /// Sets the device, and the kind of control that goes with it.
    void giveSideTo(Side side, int device);

    const Difficulty& difficulty(Side side) const { return sides_[side].difficulty; }
    int batSize(Side side) const { return difficulty(side).batSize; }
    int pitchSpeed(Side side) const { return difficulty(side).pitchSpeed; }
    int fielderSpeed(Side side) const { return difficulty(side).fielderSpeed; }
    int gloveSize(Side side) const { return difficulty(side).gloveSize; }
    bool smartMove(Side side) const { return difficulty(side).smartMove; }
    bool smartThrow(Side side) const { return difficulty(side).smartThrow; }
    bool playerRelativeMove(Side side) const { return difficulty(side).playerRelativeMove; }
    void setBatSize(Side side, int percent) { sides_[side].difficulty.batSize = percent; }
    void setPitchSpeed(Side side, int percent) { sides_[side].difficulty.pitchSpeed = percent; }
    void setFielderSpeed(Side side, int percent) { sides_[side].difficulty.fielderSpeed = percent; }
    void setGloveSize(Side side, int percent) { sides_[side].difficulty.gloveSize = percent; }
    void setSmartMove(Side side, bool on) { sides_[side].difficulty.smartMove = on; }
    void setSmartThrow(Side side, bool on) { sides_[side].difficulty.smartThrow = on; }
    void setPlayerRelativeMove(Side side, bool on) { sides_[side].difficulty.playerRelativeMove = on; }
    /// Keeps a side's aids as the ones that a person starts with, in games that bring none of their own.
    void saveDifficulty(Side side) const;

    void setWeather(const league::Weather& weather);
    int temperature() const { return weather_.temperature; }
    int windSpeed() const { return weather_.windSpeed; }
    int windDirection() const { return static_cast<int>(weather_.windDirection); }
    int sky() const { return static_cast<int>(weather_.sky); }
    int precipitation() const { return weather_.rainKind; }
    int altitude() const { return altitude_; }
    void setTemperature(int fahrenheit) { weather_.temperature = static_cast<std::uint8_t>(fahrenheit); }
    void setWindSpeed(int mph) { weather_.windSpeed = static_cast<std::uint8_t>(mph); }
    void setWindDirection(int direction) { weather_.windDirection = static_cast<league::WindDirection>(direction); }
    void setSky(int sky) { weather_.sky = static_cast<league::Sky>(sky); }
    void setAltitude(int feet) { altitude_ = feet; }
    /// The heading toward which the wind blows.
    BinAngle windHeading() const { return wrap16(windDirection() * (FullTurn / 8) + HalfTurn); }
    std::string_view skyName() const;
    std::string_view windDirectionName() const;

    bool isRaining(int outsPlayed) const;
    /// The minutes of a rain delay that has come due and has not been given yet, or 0.
    int nextRainDelay(int outsPlayed);

    /// Takes the current stadium's own surface from its archive.
    void readStadiumSurface();
    void setStadiumSurface(FieldType surface) { stadiumSurface_ = surface; }
    /// Plain grass keeps the pattern that the stadium has.
    void setFieldType(FieldType type);
    /// The surface that is played on: never StadiumsOwnField, once the stadium is known.
    FieldType fieldType() const { return fieldType_ == StadiumsOwnField ? stadiumSurface_ : fieldType_; }
    /// As the player's list of three shows it.
    FieldType fieldTypeChoice() const { return fieldType_ > GrassField ? GrassField : fieldType_; }
    bool isTurf() const { return fieldType() == TurfField; }

    void save(MemBuf& buffer);
    void load(MemBuf& buffer);
    void transfer(Transfer& io);
    /// A replay is shown on the surface that it was played on.
    bool writeFieldType(MemBuf& buffer) const;
    bool readFieldType(MemBuf& buffer);
    void backupFieldType() { fieldTypeBackup_ = fieldType_; }
    void restoreFieldType() { fieldType_ = fieldTypeBackup_; }

private:
    struct SideSettings {
        Flags16 options;
        HumanControl humanControl = NoHuman;
        std::array<ControlLevel, RoleCount> levels{};
        int inputDevice = 0;
        Difficulty difficulty;
    };

    void takeDifficultyRecord(Side side);
    void loadDifficulty(Side side);

    const GameSet& game_;
    Flags16 options_;
    std::array<SideSettings, SideCount> sides_{};
    league::Weather weather_{.windSpeed = 10, .temperature = 69};
    int altitude_ = 69;
    std::int16_t lastRainDelay_ = 0;
    FieldType fieldType_ = StadiumsOwnField;
    FieldType stadiumSurface_ = StadiumsOwnField;
    FieldType fieldTypeBackup_ = StadiumsOwnField;
};

} // namespace ballpark
