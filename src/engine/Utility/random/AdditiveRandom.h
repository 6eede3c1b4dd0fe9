#pragma once

#include <cstdint>

namespace engine {

/// The shells' generator, one to a module: game seeds, scrambler keys, weather and new players all come from it.
class AdditiveRandom {
public:
    static std::uint16_t next();

    /// 0..32767.
    static int next15();

    /// low..high, or low without a draw when low is not below high. The bounds compare as unsigned 16-bit numbers.
    static int range(int low, int high);

    /// Keeps the low 16 bits as the seed and draws that many values. It does not start the sequence again.
    static void seed(std::uint32_t value);
    static void seedFromTime();
    static std::uint16_t seedValue();
};

} // namespace engine
