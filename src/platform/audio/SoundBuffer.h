#pragma once

#include "platform/audio/WaveFormat.h"

#include <memory>

namespace platform {

class Voice;

/// Samples that the Mixer can play: an effect, a piece of music, or a ring that its owner keeps refilling.
/// The sound ends with the object. An empty one does nothing.
class SoundBuffer {
public:
    enum class Repeat { Once, Loop };

    /// Volume and pan are in hundredths of a decibel.
    static constexpr int FullVolume = 0;
    static constexpr int Silent = -10'000;
    static constexpr int FarLeft = -10'000;
    static constexpr int FarRight = 10'000;

    SoundBuffer();
    /// Empty when the format cannot be played or the samples make no whole frame.
    SoundBuffer(const WaveFormat& format, Bytes samples);
    SoundBuffer(SoundBuffer&& other) noexcept;
    SoundBuffer& operator=(SoundBuffer&& other) noexcept;
    ~SoundBuffer();

    explicit operator bool() const { return voice_ != nullptr; }

    /// Goes on from where it was stopped; one that has ended starts again.
    void play(Repeat repeat = Repeat::Once);
    void stop();
    bool isPlaying() const;

    /// The bytes played since it started, those of every round of a loop included.
    std::int64_t bytesPlayed() const;

    void setVolume(int volume);
    /// A pan to one side makes the other side that much quieter.
    void setPan(int pan);

    /// Replaces samples, even while they play. What does not fit is dropped.
    void write(std::size_t offset, ByteView samples);

private:
    std::unique_ptr<Voice> voice_;
};

} // namespace platform
