#pragma once

/// The words that all of the league's records share: players' ids, hands and the scorer's positions.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
class Transfer;
}

namespace league {

/// Also the number of his record in the player file.
using PlayerId = std::int16_t;
constexpr PlayerId NoPlayer = 0;
/// In a batting order, the place that is kept for the pitcher or a designated hitter.
constexpr PlayerId OpenSlot = -1;
/// Statistics under a lower id are a team's.
constexpr PlayerId FirstPlayerId = 100;

constexpr bool isPlayer(PlayerId id)
{
    return id != NoPlayer && id != OpenSlot;
}

enum class Hand : std::uint8_t { Left = 1, Right, Switch };

/// By the scorer's numbers.
enum class FieldPosition : std::uint8_t {
    Pitcher = 1,
    Catcher,
    FirstBase,
    SecondBase,
    ThirdBase,
    Shortstop,
    LeftField,
    CenterField,
    RightField,
    DesignatedHitter,
    Bench,
};

constexpr std::size_t FieldPositionCount = 9;

/// The pitcher's is 0.
constexpr std::size_t indexOf(FieldPosition position)
{
    return static_cast<std::size_t>(position) - 1;
}

constexpr FieldPosition positionAt(std::size_t index)
{
    return static_cast<FieldPosition>(index + 1);
}

constexpr std::array<FieldPosition, FieldPositionCount> AllPositions = {
    FieldPosition::Pitcher,    FieldPosition::Catcher,     FieldPosition::FirstBase,
    FieldPosition::SecondBase, FieldPosition::ThirdBase,   FieldPosition::Shortstop,
    FieldPosition::LeftField,  FieldPosition::CenterField, FieldPosition::RightField};

/// One value for each of nine positions in the scorer's order, found by position or by index.
template <class Value, FieldPosition First = FieldPosition::Pitcher>
struct PerPosition : std::array<Value, FieldPositionCount> {
    using std::array<Value, FieldPositionCount>::operator[];

    constexpr Value& operator[](FieldPosition position) { return this->at(indexOf(position) - indexOf(First)); }
    constexpr const Value& operator[](FieldPosition position) const
    {
        return this->at(indexOf(position) - indexOf(First));
    }
};

using BattingOrder = std::array<PlayerId, 9>;

/// Who plays where: the catcher first, and the designated hitter last.
using Alignment = PerPosition<PlayerId, FieldPosition::Catcher>;

/// Bytes that belong to the league shell, which we carry unchanged.
template <std::size_t Size>
using Spare = std::array<std::uint8_t, Size>;

} // namespace league
