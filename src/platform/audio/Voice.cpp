/*
 * Plays one sound at the mixer's rate by blending neighbouring frames. The position is a phase
 * that grows by the sound's own rate for each mixer frame; divided by the mixer's rate it gives
 * the source frame, and the remainder tells how far it is to the next. At 22050 Hz each step is
 * thus half a frame. addTo() reads from the phase and advance() moves it, so the two must be
 * called in turn with the same count.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBuffer.h"

#include <cmath>

namespace platform {
namespace {

float gainOf(int hundredthsOfDecibel)
{
    constexpr float TenfoldGain = 2000;
    // The formula would leave a faint rest of 0.00001 here.
    if (hundredthsOfDecibel <= SoundBuffer::Silent)
        return 0;
    // -2000 gives 0.1. Values above full volume count as full, so a pan never makes a side louder.
    return std::pow(10.0F, static_cast<float>(std::min(hundredthsOfDecibel, SoundBuffer::FullVolume)) / TenfoldGain);
}

} // namespace

Voice::Voice(const WaveFormat& format, Bytes samples)
    : format_(format), samples_(std::move(samples)), frameCount_(std::ssize(samples_) / format.frameSize())
{
}

void Voice::play(bool loop)
{
    // Drops finished rounds of a loop, and takes a sound that has ended back to 0; one stopped
    // midway keeps its place.
    if (!loop)
        phase_ %= endPhase();
    loops_ = loop;
    playing_ = true;
}

std::int64_t Voice::bytesPlayed() const
{
    // Dividing first leaves out a frame played in part.
    return phase_ / Mixer::Rate * format_.frameSize();
}

void Voice::write(std::size_t offset, ByteView samples)
{
    if (offset < samples_.size())
        std::copy_n(samples.begin(), std::min(samples.size(), samples_.size() - offset), &samples_[offset]);
}

void Voice::addTo(std::span<MixedFrame> frames) const
{
    if (!playing_)
        return;
    const float leftGain = gainOf(volume_) * gainOf(-pan_);
    const float rightGain = gainOf(volume_) * gainOf(pan_);

    std::int64_t phase = phase_;
    for (MixedFrame& mixed : frames) {
        if (!loops_ && phase >= endPhase())
            break;
        const std::int64_t frame = phase / Mixer::Rate % frameCount_;
        // The last frame blends into the first in a loop, otherwise into itself.
        const std::int64_t next = frame + 1 < frameCount_ ? frame + 1 : loops_ ? 0 : frame;
        const float between = static_cast<float>(phase % Mixer::Rate) / Mixer::Rate;
        const auto level = [&](int channel) {
            const float from = sample(frame, channel);
            return from + (sample(next, channel) - from) * between;
        };
        mixed.left += level(0) * leftGain;
        // For mono this is channel 0 again.
        mixed.right += level(format_.channels - 1) * rightGain;
        phase += format_.samplesPerSecond;
    }
}

void Voice::advance(std::int64_t mixerFrames)
{
    if (!playing_)
        return;
    phase_ += mixerFrames * format_.samplesPerSecond;
    if (!loops_ && phase_ >= endPhase()) {
        // Held at the end, so that bytesPlayed() gives the exact length.
        phase_ = endPhase();
        playing_ = false;
    }
}

std::int64_t Voice::endPhase() const
{
    return frameCount_ * Mixer::Rate;
}

float Voice::sample(std::int64_t frame, int channel) const
{
    const auto index = static_cast<std::size_t>(frame * format_.channels + channel);
    // Brings 0 to 255 to the 16-bit scale: -32768 to 32512.
    if (format_.bitsPerSample == 8)
        return static_cast<float>((samples_[index] - format_.silence()) * 256);
    // Low byte first; the cast restores the sign, so 0xFF 0xFF is -1.
    return static_cast<std::int16_t>(samples_[2 * index] | samples_[2 * index + 1] << 8);
}

} // namespace platform
