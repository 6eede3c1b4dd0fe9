/*
 * Draws 16-bit numbers from a table of 56 words: each draw adds one entry into another, returns
 * the sum and moves both indices on by one place. The table and indices are shared by all callers,
 * so any draw shifts what the others get next.
 */
#include "engine/Utility/random/AdditiveRandom.h"

#include "platform/Clock.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t TableSize = 56;
using Table = std::array<std::uint16_t, TableSize>;

/// Any well-mixed values serve, provided that some are odd.
constexpr Table startingTable()
{
    // The lowest bit of a sum depends on the lowest bits alone, so a table of even values would
    // yield even numbers for ever.
    Table table{};
    std::uint32_t state = 1869;
    for (std::uint16_t& value : table) {
        state = state * 1664525U + 1013904223U;
        value = static_cast<std::uint16_t>(state >> 16);
    }
    return table;
}

constinit Table table = startingTable();
std::size_t addend = 24;
std::size_t target = TableSize - 1;
std::uint16_t lastSeed = 0;

} // namespace

std::uint16_t AdditiveRandom::next()
{
    const auto value = static_cast<std::uint16_t>(table[target] + table[addend]);
    table[target] = value;
    target = (target + 1) % TableSize;
    addend = (addend + 1) % TableSize;
    return value;
}

int AdditiveRandom::next15()
{
    return next() & 0x7FFF;
}

int AdditiveRandom::range(int low, int high)
{
    // For 1..6 the span is 5, and a draw modulo 6 adds 0..5 to low.
    const int span = static_cast<std::uint16_t>(high) - static_cast<std::uint16_t>(low);
    return span > 0 ? low + next15() % (span + 1) : low;
}

void AdditiveRandom::seed(std::uint32_t value)
{
    lastSeed = static_cast<std::uint16_t>(value);
    for (int draw = 0; draw < lastSeed; ++draw)
        next();
}

void AdditiveRandom::seedFromTime()
{
    seed(static_cast<std::uint32_t>(platform::Clock::secondsSince1970()));
}

std::uint16_t AdditiveRandom::seedValue()
{
    return lastSeed;
}

} // namespace engine
