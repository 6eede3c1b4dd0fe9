#pragma once

/// One player on a game's roster: who he is, what he can do, how his game has gone, and his statistics.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/Baseball.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Transfer;
}

namespace league {
class StatSuperFileHandle;
struct PlayerRecordData;
} // namespace league

namespace ballpark {

struct RosterSource;

/// The places in the field, which are the first values of Position.
constexpr int FieldPositionCount = 9;
/// The kinds of pitch, as the pitch and bat phase counts them.
constexpr int PitchKindCount = 8;
/// Those that a pitcher has ratings for.
constexpr int RatedPitchCount = 7;

/// "P", "1B", "DH" and so on; empty for NoPosition.
std::string_view positionName(Position position);

enum class Hand { Right, Left, Switch };

/// A uniform number as a colour remap table for the picture of a number.
using NumberTable = std::array<std::uint8_t, 256>;

struct RosterPlayer {
    int id = -1;
    Side side = Visitors;
    std::string firstName = "Empty";
    std::string lastName = "Player";
    Hand bats = Hand::Right;
    Hand throws = Hand::Right;
    int skinTone = 0; ///< 0..2.
    Position primaryPosition = PosP;
    bool isSidearm = false;
    int uniformNumber = 0;
    NumberTable numberTable{};
    NumberTable mirroredNumberTable{};
    /// Days in a row on which he has played or, below zero, on which he has not.
    int workload = 0;
    int pitchAllowance = 0;
    int experience = 0;
    int careerGames = 0;
    std::array<int, FieldPositionCount> gamesAt{}; ///< By Position.
    std::array<bool, FieldPositionCount> qualified{};

    bool isPresent() const { return id != -1; }
    bool isPitcher() const { return primaryPosition == PosP; }

    /// Also sets uniformNumber. The side decides the colour.
    void buildNumberTables(int number);
    void updateQualifiedPositions();
};

enum class GameRole { Bench, Bullpen, WarmingUp, Playing, PlayingInjured, Removed, Empty };

enum class StaffRole {
    Starter,
    LongReliever,
    MiddleReliever,
    MiddleRelieverShortOfRest,
    SetupReliever,
    Closer,
    Unassigned,
    UnassignedShortOfRest,
    PositionPlayer,
};

enum class Warmth { Cold, HalfWarm, Warm, Tired, Exhausted };

enum class PitchResult { Ball, SwingingStrike, CalledStrike, Foul, InPlay, None = 6 };
constexpr int PitchResultCount = 5;

struct PlayerStatus {
    enum Flag : unsigned {
        AwaitsPosition = 1, ///< A pinch player who has not taken the field yet.
        InjuredInGame = 2,
        InjuryUnhandled = 4,
        NewlyWarm = 8,
        InTrouble = 16,
        LastBatterReached = 32,
        InjuredOnPitch = 64,
    };
    static constexpr int HistoryLength = 150;
    static constexpr int ZoneCount = 9;

    Position position = NoPosition;
    GameRole role = GameRole::Empty;
    Flags16 flags;
    Warmth warmth = Warmth::Cold;
    StaffRole staffRole = StaffRole::PositionPlayer;

    /// His latest pitches, oldest first; historyCount() of them are filled in.
    std::array<PitchResult, HistoryLength> pitchHistory;
    /// What batters have learnt of him, by kind of pitch: how many he has thrown, how many got away from him, and
    /// where in the zone they crossed the plate.
    std::array<int, PitchKindCount> thrownOfKind{};
    std::array<int, PitchKindCount> missedOfKind{};
    std::array<std::array<int, ZoneCount>, PitchKindCount> thrownToZone{};

    int injuryDuration = 0; ///< 0 while he is whole.
    int injuryType = 0;
    int injurySeverity = 0;
    int warmupNeeded = 0; ///< In pitches.
    int warmupDone = 0;
    int warmupChangedAt = 0; ///< When he last got up or sat down, by the game's clock.
    int warmupCountedTo = 0;
    int pitchingScore = 0;
    int pitchesWithWarmup = 0;
    int pitchesThrown = 0;
    int extraFatigue = 0; ///< In pitches.
    /// The pitches that had a result, in all and by PitchResult.
    int pitchCount = 0;
    std::array<int, PitchResultCount> resultCounts{};
    int trendHundredths = 9000;

    PlayerStatus() { pitchHistory.fill(PitchResult::None); }

    bool isPlaying() const { return role == GameRole::Playing || role == GameRole::PlayingInjured; }
    bool isEligible() const { return role < GameRole::Removed; }
    bool isPinchPlayer() const { return position == PosPH || position == PosPR; }
    std::string_view positionName() const { return ballpark::positionName(position); }
    /// The speed of pitch, in mph, that he is geared for as a batter.
    int trend() const { return trendHundredths / 100; }
    int historyCount() const { return pitchCount < HistoryLength ? pitchCount : HistoryLength; }

    /// A foul takes the place of the ball in play that was recorded at contact.
    void addPitchResult(PitchResult result);
    /// A pitch that the batters have seen: `zone` is where it crossed the strike zone, if it did.
    void addPitchSeen(int kind, std::optional<int> zone, bool gotAway);
    void transfer(Transfer& io);
};

/// Ratings run from 0 to 100. For a split, 50 is neutral.
enum class Skill {
    Speed,
    ArmStrength,
    Fielding,     ///< The first of nine, by Position.
    Defense = 11, ///< Likewise: fielding and arm combined.
    Contact = 20,
    Power,
    Pull,
    GroundFly,
    Offense,  ///< Contact and power combined, and
    Slugging, ///< power and contact.
    VsLeft,
    AtHome,
    ScoringPosition,
    CloseAndLate,
    Month,
    HoldRunners,
    Endurance,
    Control,
    Movement,
    PitcherGroundFly,
    Fastball,
    Curveball,
    Sinker,
    Slider,
    ChangeUp,
    Screwball,
    Knuckleball,
    PitcherVsLeft,
    PitcherAtHome,
    PitcherScoringPosition,
    PitcherCloseAndLate,
    PitcherMonth,
};
constexpr int SkillCount = static_cast<int>(Skill::PitcherMonth) + 1;

/// Where a kind of pitch comes among the rated ones, from the fastball on.
constexpr int ratedPitchOf(int pitchKind)
{
    constexpr int Rated[PitchKindCount] = {0, 1, 4, 3, 5, 6, 2, 0};
    return Rated[pitchKind];
}

struct PlayerSkills {
    std::array<int, SkillCount> values{};
    /// Kept while he is hurt, since going back to a save can undo an injury.
    std::optional<std::array<int, SkillCount>> beforeInjury;

    int at(Skill skill, int offset = 0) const { return values[static_cast<int>(skill) + offset]; }
    int& at(Skill skill, int offset = 0) { return values[static_cast<int>(skill) + offset]; }
    /// Anyone without a place in the field counts as a right fielder.
    int fieldingAt(Position position) const { return at(Skill::Fielding, position < PosRF ? position : PosRF); }
    int defenseAt(Position position) const { return at(Skill::Defense, position < PosRF ? position : PosRF); }
    int ofPitchKind(int pitchKind) const { return at(Skill::Fastball, ratedPitchOf(pitchKind)); }

    /// An injury takes its share of his hitting, legs, arm and glove, but only once. A severity of 0 gives it back.
    void scaleForInjury(int severity);
    /// Contact, power and fielding.
    void scaleBatAndGlove(int percent);
    void scale(Skill first, int count, int percent);
};

struct PitchRatings {
    int speed = 0;
    int armStrength = 0;
    int control = 0;
    int movement = 0;
    std::array<int, RatedPitchCount> pitches{};

    int ofPitchKind(int pitchKind) const { return pitches[ratedPitchOf(pitchKind)]; }
};

struct PitchingLine {
    int wins = 0;
    int losses = 0;
    int saves = 0;
    int starts = 0;
    int completeGames = 0;
    int outs = 0;
    int hits = 0;
    int runs = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeouts = 0;
    int atBats = 0;
};

struct BattingLine {
    int atBats = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int runs = 0;
    int runsBattedIn = 0;
    int stolenBases = 0;
    int walks = 0;
    int strikeouts = 0;
    int plateAppearances = 0; ///< Only counted for this game.
};

struct StatLines {
    PitchingLine pitching;
    BattingLine batting;
};

struct RosterEntry {
    RosterPlayer player;
    PlayerStatus status;
    PlayerSkills skills;
    PitchRatings today; ///< With the day's form.
    PitchRatings base;
    StatLines game;
    StatLines season;
    StatLines career;
    StatLines historical;

    /// What every lookup gives that finds nobody.
    static const RosterEntry& empty();

    bool isPresent() const { return player.isPresent(); }
    int id() const { return player.id; }
    const std::string& lastName() const { return player.lastName; }
    /// The allowance of a pitcher who is fully rested.
    int fullAllowance() const { return skills.at(Skill::Endurance) + 51; }
    /// Negative once he has gone past his allowance.
    int pitchesLeft() const { return player.pitchAllowance - status.extraFatigue - status.pitchCount; }

    /// Where he sits when he is not in the game.
    GameRole reserveRole() const { return player.isPitcher() ? GameRole::Bullpen : GameRole::Bench; }

    /// Takes who he is and what he can do, and draws his form for the day. How his game has gone is left alone.
    void readPlayer(const league::PlayerRecordData& record, const RosterSource& source);
    /// The totals tables must be open. A line that the file lacks stays as it is.
    void readStatistics(league::StatSuperFileHandle& file);
    /// For a side that plays without ratings.
    void setNeutralRatings();
    /// Only what changes during a game.
    void transfer(Transfer& io);
};

} // namespace ballpark
