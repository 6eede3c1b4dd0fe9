#pragma once

/// Sounds while they are being made: one channel of samples, with full scale at 1. Levels are in decibels.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace content {

using Signal = std::vector<float>;

constexpr int Rate = 22'050;
constexpr double Tau = 2 * std::numbers::pi;

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * Rate));
}
inline double secondsOf(const Signal& signal)
{
    return static_cast<double>(signal.size()) / Rate;
}
inline double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// Chance that comes out the same in every build. It is seeded with the name of what it is for.
class Dice {
public:
    explicit Dice(std::string_view name);

    double between(double low, double high) { return low + (high - low) * (next() / 4294967296.0); }
    /// Within that fraction of 1, either way.
    double aboutOne(double spread) { return between(1 - spread, 1 + spread); }
    std::size_t below(std::size_t limit) { return next() % limit; }
    /// White, of unit power.
    double noise() { return between(-std::numbers::sqrt3, std::numbers::sqrt3); }

private:
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<std::uint32_t>(state_ >> 32);
    }

    std::uint64_t state_ = 0;
};

/// Filters of two poles, which work in place.
void lowPass(Signal& signal, double hertz);
void highPass(Signal& signal, double hertz);
void bandPass(Signal& signal, double hertz, double sharpness);
/// Delays each frequency by its own amount and leaves its strength alone.
void allPass(Signal& signal, double hertz, double sharpness);
/// Spreads the sharp push of each beat of a voice over the beat, by turning the phase of its lower partials, which
/// the ear does not hear: its peaks come down by two or three decibels against its loudness.
void turnPhase(Signal& signal);

/// The mix grows as it needs to.
void mixInto(Signal& mix, const Signal& sound, double start = 0, double gain = 1);
void amplify(Signal& signal, double gain);
/// As a tape played that many times as fast.
Signal resampled(const Signal& signal, double speed);
/// At half the rate, without the upper half of its spectrum.
Signal halved(const Signal& signal, bool loops = false);

/// The power of its loudest third of a second, which is about how long the ear takes to judge.
double loudnessOf(const Signal& signal);
double peakOf(const Signal& signal);
void setLoudness(Signal& signal, double decibels);
void setPeak(Signal& signal, double decibels);
/// Rounds off the peaks, so that none passes the ceiling.
void limit(Signal& signal, double ceilingDecibels);
/// Turns the sound down about each moment that would pass the ceiling, and back up over a twentieth of a second, so
/// that no peak passes it and the wave keeps its shape.
void ride(Signal& signal, double ceilingDecibels);

/// Cuts off what has died away, and ends in silence.
void trimTail(Signal& signal);
/// What sounds after that time comes round to the start, so that it repeats without a seam.
void foldIntoLoop(Signal& signal, double seconds);

} // namespace content
