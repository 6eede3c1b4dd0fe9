#include "engine/Utility/coding/RecordScrambler.h"

#include "engine/Utility/random/AdditiveRandom.h"

namespace engine {
namespace {

using Table = std::array<std::uint8_t, 256>;

/// Deals the values out from the first key upward, striding by the second. Moving on past the places that are
/// taken makes a permutation of any pair. The stride grows as it goes, or a small one would give a mere shift.
Table permutation(std::uint8_t key1, std::uint8_t key2)
{
    Table table{};
    std::array<bool, 256> taken{};
    std::uint8_t place = 0;
    for (int dealt = 0; dealt < 256; ++dealt) {
        place = static_cast<std::uint8_t>(place + key2 + dealt);
        while (taken[place])
            ++place;
        taken[place] = true;
        table[place] = static_cast<std::uint8_t>(key1 + dealt);
    }
    return table;
}

void substitute(std::span<std::uint8_t> data, const Table& table)
{
    for (std::uint8_t& byte : data)
        byte = table[byte];
}

} // namespace

void RecordScrambler::drawKeys(std::uint8_t& key1, std::uint8_t& key2)
{
    key1 = static_cast<std::uint8_t>(AdditiveRandom::range(0, 255));
    key2 = static_cast<std::uint8_t>(AdditiveRandom::range(0, 255));
}

void RecordScrambler::build(std::uint8_t key1, std::uint8_t key2)
{
    const Table once = permutation(key1, key2);
    for (std::size_t value = 0; value < once.size(); ++value) {
        const std::uint8_t thrice = once[once[once[value]]];
        scrambled_[value] = thrice;
        plain_[thrice] = static_cast<std::uint8_t>(value);
    }
}

void RecordScrambler::scramble(std::span<std::uint8_t> data) const
{
    substitute(data, scrambled_);
}

void RecordScrambler::unscramble(std::span<std::uint8_t> data) const
{
    substitute(data, plain_);
}

} // namespace engine
