#pragma once

/// The byte substitution that keeps game records, league tables and player files from casual reading. Its key is two
/// bytes stored in the clear beside the data, always passed in file order. It is no encryption.

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// Every byte is replaced on its own, so any part of a record can be read or changed without the rest.
class RecordScrambler {
public:
    RecordScrambler() { build(0, 0); }
    RecordScrambler(std::uint8_t key1, std::uint8_t key2) { build(key1, key2); }

    /// Draws a fresh pair from AdditiveRandom.
    static void drawKeys(std::uint8_t& key1, std::uint8_t& key2);

    void build(std::uint8_t key1, std::uint8_t key2);
    void scramble(std::span<std::uint8_t> data) const;
    void unscramble(std::span<std::uint8_t> data) const;

private:
    std::array<std::uint8_t, 256> scrambled_{};
    std::array<std::uint8_t, 256> plain_{};
};

/// The game's side of the same substitution: it reads what the shells scrambled.
class Decoder {
public:
    void build(std::uint8_t key1, std::uint8_t key2) { scrambler_.build(key1, key2); }
    void decode(std::span<std::uint8_t> data) const { scrambler_.unscramble(data); }
    void encode(std::span<std::uint8_t> data) const { scrambler_.scramble(data); }

private:
    RecordScrambler scrambler_;
};

} // namespace engine
