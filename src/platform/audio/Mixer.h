#pragma once

/// Sums every SoundBuffer that plays into one stereo stream.
///
/// With a device, the device's thread asks for that stream. Without one the clock drives it, so that sounds still take
/// their time and end, and a test can listen.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const StereoFrame&) const = default;
};

class Mixer {
public:
    static constexpr int Rate = 44'100;

    /// False when the machine has no audio device; the game then runs silent.
    static bool openDevice();
    static void closeDevice();

    /// Without a device: keeps what would be heard from now on, until it is taken.
    static void startCapture();
    static std::vector<StereoFrame> takeCapture();

private:
    static void setDrivenByDevice(bool driven);
    static void mix(std::span<StereoFrame> frames);
};

} // namespace platform
