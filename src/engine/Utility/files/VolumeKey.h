#pragma once

/// What the reader and the writer of keyed volumes share. A volume stores no names, only a key of each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::keyed {

constexpr std::size_t MaxNameLength = 12;
constexpr int MaxMembers = 4094;
constexpr int HeadSize = 6;
constexpr int EntrySize = 8;

/// The four places in a name whose characters go into its key, each 0..12. Every volume has its own.
using KeyPositions = std::array<std::uint8_t, 4>;

/// 0, which no member has, for a name that is too long.
constexpr std::uint32_t nameKey(std::string_view name, const KeyPositions& positions)
{
    if (name.size() > MaxNameLength)
        return 0;

    // Makes capitals of small letters, and changes digits and punctuation on the way.
    constexpr std::uint8_t CaseMask = 0x5F;
    std::array<std::uint8_t, MaxNameLength + 1> folded{};
    int sum = 0;
    int parity = 0;
    for (std::size_t place = 0; place < name.size(); ++place) {
        folded[place] = static_cast<std::uint8_t>(name[place] & CaseMask);
        sum += folded[place];
        parity ^= folded[place];
    }

    std::uint32_t key = 0;
    for (const std::uint8_t position : positions)
        key = (key << 8) | folded.at(position);
    return key + static_cast<std::uint32_t>(static_cast<std::int16_t>(parity * sum));
}

} // namespace engine::keyed
