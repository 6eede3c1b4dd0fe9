#pragma once

/// The words that every folder of the game shares: sides, bases, the places in the field and on the roster, and the
/// units of length and time. The enums are plain ones, since their values index tables and are stored in files.

#include <cstdint>

namespace engine {
}

namespace ballpark {

constexpr int BallsForWalk = 4;
constexpr int StrikesForOut = 3;

using namespace engine;

/// The field has home plate at the origin, +y toward second base and z up.
constexpr int UnitsPerFoot = 30;
constexpr int MsPerTick = 33;
/// An animation frame lasts this long, and the players think once in each.
constexpr int TicksPerFrame = 3;

enum Side : int { Visitors, HomeTeam };
constexpr int SideCount = 2;
constexpr Side BothSides[] = {Visitors, HomeTeam};

constexpr Side opponentOf(Side side)
{
    return side == Visitors ? HomeTeam : Visitors;
}

/// In the order in which a runner reaches them. A batter has reached none.
enum Base : int { NoBase = -1, FirstBase, SecondBase, ThirdBase, HomePlate };
constexpr int BaseCount = 4;

constexpr Base nextBase(Base base)
{
    return static_cast<Base>(base + 1);
}

constexpr Base previousBase(Base base)
{
    return static_cast<Base>(base - 1);
}

/// The nine men in the field, as the play counts them.
enum FielderSlot : int { NoFielder = -1, Slot1B, Slot2B, Slot3B, SlotSS, SlotP, SlotC, SlotRF, SlotCF, SlotLF };
constexpr int FielderCount = 9;
constexpr FielderSlot AllFielders[] = {Slot1B, Slot2B, Slot3B, SlotSS, SlotP, SlotC, SlotRF, SlotCF, SlotLF};

constexpr bool isOutfielder(FielderSlot slot)
{
    return slot >= SlotRF;
}

/// What a player is in the game as, on the roster. The first nine are the scorer's numbers less one.
enum Position : int {
    PosP,
    PosC,
    Pos1B,
    Pos2B,
    Pos3B,
    PosSS,
    PosLF,
    PosCF,
    PosRF,
    PosDH,
    PosPH,
    PosPR,
    NoPosition = 13
};

constexpr Position positionOf(FielderSlot slot)
{
    constexpr Position Positions[FielderCount] = {Pos1B, Pos2B, Pos3B, PosSS, PosP, PosC, PosRF, PosCF, PosLF};
    return slot == NoFielder ? NoPosition : Positions[slot];
}

constexpr FielderSlot fielderSlotOf(Position position)
{
    constexpr FielderSlot Slots[FielderCount] = {SlotP, SlotC, Slot1B, Slot2B, Slot3B, SlotSS, SlotLF, SlotCF, SlotRF};
    return position >= PosP && position <= PosRF ? Slots[position] : NoFielder;
}

/// The number by which a scorer knows a fielder, as in "6-4-3".
constexpr int scorerNumber(FielderSlot slot)
{
    return positionOf(slot) + 1;
}

/// The men of the batting side, by where they were when the play began.
enum RunnerSlot : int { OnDeckSlot, BatterSlot, FromFirstSlot, FromSecondSlot, FromThirdSlot };
constexpr int RunnerSlotCount = 5;

/// How much of a job, such as batting or fielding, a person does himself.
enum class ControlLevel { Computer, Basic, Standard, Advanced };

/// What ended the pitch and bat phase, and so what live play starts with.
enum class BpiExitCode {
    None,
    Swing,
    Bunt,
    Strikeout,
    Walk,
    IntentionalWalk,
    Pickoff,
    PassedBall,
    WildPitch,
    Steal,
    DoubleSteal,
    HitByPitchLow,
    HitByPitchHigh,
};

} // namespace ballpark
