#pragma once

/// Inside the mixer: one sound, resampled to the mixer's rate.

#include "platform/audio/WaveFormat.h"

namespace platform {

/// A frame before it is held to 16 bits.
struct MixedFrame {
    float left = 0;
    float right = 0;
};

class Voice {
public:
    /// The format is playable and the samples hold at least one frame.
    Voice(const WaveFormat& format, Bytes samples);

    void play(bool loop);
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    std::int64_t bytesPlayed() const;

    void setVolume(int volume) { volume_ = volume; }
    void setPan(int pan) { pan_ = pan; }
    void write(std::size_t offset, ByteView samples);

    /// Adds its next frames to these. Only advance() moves it on.
    void addTo(std::span<MixedFrame> frames) const;
    void advance(std::int64_t mixerFrames);

private:
    std::int64_t endPhase() const;
    float sample(std::int64_t frame, int channel) const;

    WaveFormat format_;
    Bytes samples_;
    std::int64_t frameCount_;
    /// Frames played, times the mixer's rate: no rounding builds up, whatever the two rates are.
    std::int64_t phase_ = 0;
    int volume_ = 0;
    int pan_ = 0;
    bool playing_ = false;
    bool loops_ = false;
};

} // namespace platform
