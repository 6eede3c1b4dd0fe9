#pragma once

#include "platform/audio/WaveFormat.h"

#include <optional>

namespace engine {

struct SoundSample {
    platform::WaveFormat format;
    platform::Bytes data;
};

/// The module's one file of short effects, which are read from it as they are needed.
class SoundBank {
public:
    /// A missing or cut file is reported, and leaves the bank empty.
    static bool open(std::string_view fileName);
    static int count();

    /// None for an effect that the bank lacks or that is no plain PCM WAVE image. One that is cut is reported too.
    static std::optional<SoundSample> read(int index);
};

} // namespace engine
