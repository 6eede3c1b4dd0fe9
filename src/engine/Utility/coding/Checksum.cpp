#include "engine/Utility/coding/Checksum.h"

#include <array>

namespace engine {
namespace {

constexpr std::uint32_t Polynomial = 0x1021;
constexpr std::uint32_t TopBit = 0x8000;

/// What eight shifts fold into the register depends on nothing but the byte that leaves its lower half.
constexpr std::array<std::uint32_t, 256> Feedback = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t leaving = 0; leaving < table.size(); ++leaving) {
        std::uint32_t sum = leaving << 8;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ ((sum & TopBit) != 0 ? Polynomial : 0);
        table[leaving] = sum ^ (leaving << 16);
    }
    return table;
}();

} // namespace

std::uint32_t Checksum(std::span<const std::uint8_t> bytes)
{
    return Checksum(bytes, 0);
}

std::uint32_t Checksum(std::span<const std::uint8_t> bytes, std::uint32_t sumBefore)
{
    std::uint32_t sum = sumBefore;
    for (const std::uint8_t byte : bytes)
        sum = ((sum << 8) | byte) ^ Feedback[(sum >> 8) & 0xFF];
    return sum;
}

} // namespace engine
