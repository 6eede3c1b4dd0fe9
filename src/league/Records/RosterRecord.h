#pragma once

/// A team's players, lineups and pitching staff, as the association's member "r" keeps them.

#include "league/Records/Terms.h"

namespace league {

/// The lineups that a manager has made ready, by the hand of the opposing starter.
struct SavedLineups {
    BattingOrder orderVsLeft{};
    BattingOrder orderVsRight{};
    Alignment fieldersVsLeft{};
    Alignment fieldersVsRight{};

    const BattingOrder& orderVs(Hand starter) const { return starter == Hand::Left ? orderVsLeft : orderVsRight; }
    const Alignment& fieldersVs(Hand starter) const { return starter == Hand::Left ? fieldersVsLeft : fieldersVsRight; }

    void transfer(engine::Transfer& io);
    bool operator==(const SavedLineups&) const = default;
};

struct PitchingStaff {
    using Rotation = std::array<PlayerId, 5>;
    using Pair = std::array<PlayerId, 2>;

    Rotation rotation{};
    Pair longRelievers{}; ///< They are also the spot starters.
    Pair middleRelievers{};
    Pair setupRelievers{};
    Pair closers{};

    /// Four when there is no fifth starter.
    std::size_t rotationLength() const { return rotation.back() == NoPlayer ? rotation.size() - 1 : rotation.size(); }

    void transfer(engine::Transfer& io);
    bool operator==(const PitchingStaff&) const = default;
};

/// Where a man in one of the reserve places is.
enum class ReserveStatus : std::int16_t { Empty = -1, Active, Minors, Disabled, CalledUp };

struct RosterSlot {
    static constexpr std::uint8_t NoUniform = 255;

    PlayerId id = NoPlayer;
    ReserveStatus status = ReserveStatus::Active;
    std::uint8_t uniformNumber = NoUniform;

    /// Whether the place's status lets its man dress for a game.
    bool isActive() const { return status == ReserveStatus::Active || status == ReserveStatus::CalledUp; }
    bool operator==(const RosterSlot&) const = default;
};

struct RosterRecord {
    static constexpr std::size_t Size = 294;

    /// Where the active, reserve and low-level places end among the slots. Only the first two kinds have uniforms.
    static constexpr std::size_t ActiveEnd = 25;
    static constexpr std::size_t ReserveEnd = 40;
    static constexpr std::size_t LowLevelEnd = 50;
    static constexpr std::size_t SlotCount = 62;

    std::uint8_t teamNumber = 0;
    std::uint8_t rotationIndex = 0; ///< Whose turn it is to start.
    std::array<RosterSlot, SlotCount> slots{};
    SavedLineups lineups;
    PitchingStaff staff;

    void transfer(engine::Transfer& io);
    bool operator==(const RosterRecord&) const = default;
};

} // namespace league
