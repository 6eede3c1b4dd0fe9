#pragma once

/// The event stream: everything countable that happened in a game, in the order in which it happened. The game writes
/// it to "game.evt", from where it becomes the body of a "GDO:" record, and the statistics are made from it.
///
/// A team is 0 for the visitors and 1 for the home side, and is always the one that the player belongs to.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace league {

enum class TeamCode : std::uint16_t { Run, EarnedRun, TriplePlay, DoublePlay };

enum class SubstitutionKind : std::uint16_t { PinchHitter, PinchRunner, ReliefPitcher, Defensive };

/// Up to CaughtStealing these are also the pitching codes of the same values.
enum class BattingCode : std::uint16_t {
    AtBat,
    Single,
    Double,
    Triple,
    HomeRun,
    RunBattedIn,
    Walk,
    Strikeout,
    HitByPitch,
    IntentionalWalk,
    SacrificeHit,
    SacrificeFly,
    Run,
    StolenBase,
    CaughtStealing,
    GroundedIntoDoublePlay,
    PickedOff,
};

enum class PitchingCode : std::uint8_t {
    AtBat,
    Single,
    Double,
    Triple,
    HomeRun,
    RunBattedIn,
    Walk,
    Strikeout,
    HitByPitch,
    IntentionalWalk,
    SacrificeHit,
    SacrificeFly,
    Run,
    StolenBase,
    CaughtStealing,
    BatterFaced,
    EarnedRun,
    InheritedRunner,
    InheritedRunnerScored,
    PitchThrown,
    StrikeThrown,
    WildPitch,
};

enum class FieldingCode : std::uint16_t { Putout, Assist, Error, DoublePlay, PassedBall };

/// The circumstances of a pitch, by which the statistics are split.
struct PitchSituation {
    bool closeAndLate = false;
    bool scoringPosition = false;
    bool pitcherLeft = false;
    bool batterLeft = false;

    bool operator==(const PitchSituation&) const = default;
};

struct EnterGameEvent {
    static constexpr std::uint16_t CurrentVersion = 4;
    std::uint16_t version = CurrentVersion;

    bool operator==(const EnterGameEvent&) const = default;
};

struct LineScore {
    std::array<std::uint8_t, 30> inningRuns{};
    std::uint16_t runs = 0;
    std::uint16_t hits = 0;
    std::uint16_t errors = 0;
    std::uint16_t leftOnBase = 0;

    bool operator==(const LineScore&) const = default;
};

struct ExitGameEvent {
    std::uint16_t seconds = 0;
    std::uint16_t outs = 0;         ///< Of both sides together.
    std::array<LineScore, 2> lines; ///< By team.

    bool operator==(const ExitGameEvent&) const = default;
};

struct PlateAppearanceEvent {
    std::array<std::uint16_t, 9> fielders{}; ///< In the scorer's order, from the pitcher on.
    std::uint16_t onDeck = 0;
    std::uint16_t batter = 0;
    std::array<std::uint16_t, 3> runners{}; ///< On first, second and third; 0 is nobody.

    bool operator==(const PlateAppearanceEvent&) const = default;
};

struct PlayerEvent {
    std::uint16_t team = 0;
    std::uint16_t player = 0;

    bool operator==(const PlayerEvent&) const = default;
};

/// The player is the one who comes in.
struct SubstitutionEvent : PlayerEvent {
    SubstitutionKind kind = SubstitutionKind::PinchHitter;
    std::int16_t battingSlot = -1; ///< 0..8, or -1 for none.
    std::uint16_t position = 0;    ///< The scorer's number, 10 for the designated hitter, or 0 for none.
    std::uint16_t runnersOn = 0;

    bool operator==(const SubstitutionEvent&) const = default;
};

struct TeamEvent {
    std::uint16_t team = 0;
    TeamCode code = TeamCode::Run;

    bool operator==(const TeamEvent&) const = default;
};

struct PitchingEvent : PlayerEvent {
    PitchingCode code = PitchingCode::AtBat;
    PitchSituation situation; ///< Only with PitchThrown.

    bool operator==(const PitchingEvent&) const = default;
};

struct BattingEvent : PlayerEvent {
    BattingCode code = BattingCode::AtBat;

    bool operator==(const BattingEvent&) const = default;
};

struct FieldingEvent : PlayerEvent {
    FieldingCode code = FieldingCode::Putout;
    std::uint16_t position = 1; ///< The scorer's number.

    bool operator==(const FieldingEvent&) const = default;
};

struct InjuryEvent : PlayerEvent {
    std::uint16_t type = 0;
    std::uint16_t duration = 0;
    std::uint16_t severity = 0;

    bool operator==(const InjuryEvent&) const = default;
};

/// The index of an alternative is its type in the stream.
using EventRecord = std::variant<EnterGameEvent, ExitGameEvent, PlateAppearanceEvent, SubstitutionEvent, TeamEvent,
                                 PitchingEvent, BattingEvent, FieldingEvent, InjuryEvent>;

/// The bytes that a record takes in the stream.
std::size_t storedSize(const EventRecord& record);
std::vector<std::uint8_t> writeEvents(std::span<const EventRecord> records);

struct EventStream {
    std::vector<EventRecord> records;
    /// False when reading stopped at a record that is cut short, or has a type, version, team, code or position that
    /// no game writes. The records before it are good.
    bool isWhole = true;
    /// That record is all there and of a known type: the stream is not cut, but wrong.
    bool hasBadValue = false;
};
EventStream readEvents(std::span<const std::uint8_t> bytes);

/// The result of a game, from the end of its stream and without reading the rest.
std::optional<ExitGameEvent> readExitGame(std::span<const std::uint8_t> bytes);

/// "Enter Game", "Pitching" and so on; and the abbreviations of the codes, such as "RBI".
std::string_view nameOf(const EventRecord& record);
std::string_view nameOf(TeamCode code);
std::string_view nameOf(SubstitutionKind kind);
std::string_view nameOf(BattingCode code);
std::string_view nameOf(PitchingCode code);
std::string_view nameOf(FieldingCode code);

} // namespace league
