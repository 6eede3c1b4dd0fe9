#pragma once

/// "PGenD.dat": the distributions from which new players are drawn.

#include "league/Records/PlayerRecordData.h"
#include "league/TRV_Sys/League/generator/Dice.h"
#include "platform/Bytes.h"

#include <optional>

namespace league {

/// Where a new player comes from, which decides his age and his talent.
enum class PlayerKind { Veteran, FreeAgent, Draftee };

struct PgdBlock {
    static constexpr std::size_t Size = 938;
    static constexpr std::string_view FileName = "PGenD.dat";
    static constexpr int PositionWeightTotal = 200;
    static constexpr int FirstAge = 18;
    static constexpr int LastAge = 49;

    struct DiceByKind {
        Dice veteran;
        Dice draftee;
        Dice freeAgent;

        const Dice& of(PlayerKind kind) const;
    };

    /// Batting: contact, power, speed, fielding, arm. Pitching: endurance, control, holding runners, movement, arm.
    using GroupWeights = std::array<std::uint16_t, 5>;
    /// In the order of PitchSlots.
    using PitchWeights = std::array<std::uint16_t, Ratings::PitchCount>;

    struct Hands {
        Hand bats = Hand::Right;
        Hand throws = Hand::Right;
    };

    /// An entry of a table whose percentages add up to 100.
    template <class Value>
    struct Share {
        Value value{};
        std::int8_t percent = 0;
    };

    struct Range {
        std::int8_t low = 0;
        std::int8_t high = 0;

        bool holds(int value) const { return low <= value && value <= high; }
    };

    /// A throw beyond the limit, which would favour the wrong hand too much, is made again with the second dice.
    struct PlatoonDice {
        Dice first;
        Dice again;
        std::int8_t limit = 0;
    };

    /// Percent of his potential gained in a year: contact, power, speed, arm, holding runners, control, endurance,
    /// and fielding anywhere.
    using Growth = std::array<std::int8_t, 8>;

    struct SecondPosition {
        std::int8_t chance = 0;
        PerPosition<std::int8_t> percents{};
    };

    PerPosition<std::int32_t> generatedAt{};
    std::int32_t generated = 0;

    /// His talent: the points that are spread over his main group of ratings.
    DiceByKind tier;
    std::int8_t leastTier = 0;
    Dice tierInstead;
    PerPosition<std::int8_t> positionWeights{};

    /// The points for the other group: with some chance, a share of his talent.
    Fraction pitcherHitsChance;
    Fraction pitcherHitsShare;
    Dice pitcherBatting;
    Fraction fielderPitchesChance;
    Fraction fielderPitchesShare;

    PerPosition<GroupWeights> battingWeights{};
    GroupWeights pitchersWeights{};
    GroupWeights fieldersPitchingWeights{};

    PerPosition<std::array<Share<Hands>, 6>> hands{};
    std::array<Share<bool>, 2> sidearm{};
    std::array<Share<Skin>, 3> skin{};
    DiceByKind age;

    /// A left-hander with little movement and control to spare trades the one for the other.
    struct {
        std::int8_t movementBelow = 0;
        std::int8_t controlAbove = 0;
        std::int8_t amount = 0;
    } leftyTrade;

    struct {
        std::int8_t pointsEach = 0;
        Range count;
    } repertoire;
    std::int8_t pitchersBonus = 0;

    /// Pushes a middling endurance toward a reliever's or a starter's.
    struct {
        Range falls;
        Range rises;
        Fraction chance;
        Dice amount;
    } enduranceSplit;

    /// By throwing hand, left first, and then overhand and sidearm.
    std::array<std::array<PitchWeights, 2>, 2> pitchWeights{};

    /// Where he stands at 18: percent of his potential for the first three, and points short of it for the pitches.
    struct {
        Dice skill;
        Dice body;
        Dice glove;
        Dice hardPitches;
        Dice otherPitches;
        Dice knuckleball;
    } youth;

    Dice month;
    Dice groundFly;
    Dice closeAndLate;
    Dice atHome;
    Dice scoringPosition;
    Dice pull;
    PlatoonDice batsLeft;
    PlatoonDice batsRight;
    Dice batsBoth;
    PlatoonDice throwsLeft;
    PlatoonDice throwsRight;

    Dice growthLuck;
    std::array<Growth, LastAge - FirstAge + 1> growth{};
    std::int8_t pitchGrowthPercent = 0;
    std::int8_t pitchesWorkedOn = 0; ///< In a year.

    /// By his own position: percent of his fielding there that he would have at each.
    PerPosition<PerPosition<std::int8_t>> fieldingElsewhere{};
    PerPosition<SecondPosition> secondPosition{};
    Dice secondPositionPercent;

    /// None when the file is missing or cut, or one of its divisors is 0.
    static std::optional<PgdBlock> load();
    platform::Bytes fileContents() const;

    void transfer(engine::Transfer& io);
};

/// The order in which the generator counts pitches.
inline constexpr std::array PitchSlots = {Ratings::Fastball, Ratings::Sinker,      Ratings::Changeup, Ratings::Curve,
                                          Ratings::Slider,   Ratings::Knuckleball, Ratings::Screwball};

} // namespace league
