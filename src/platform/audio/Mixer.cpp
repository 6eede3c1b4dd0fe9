/*
 * Keeps a list of the voices of all living SoundBuffers and sums them into 16-bit stereo. One
 * mutex guards the list, the voices and the capture. Calls from the game's thread go through
 * lockUpToDate(), which first moves the voices to the present by the clock unless a device drives
 * them. A device instead pulls frames through Mixer::mix(), and that alone moves the voices on.
 */
#include "platform/audio/Mixer.h"

#include "platform/Clock.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/Voice.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t BlockFrames = 256;

std::int16_t clipped(float level)
{
    // Held to the range before the cast, which would otherwise wrap: 40000 becomes 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp<float>(level, INT16_MIN, INT16_MAX)));
}

/// All that the game's thread and the device's share.
struct Desk {
    std::mutex mutex;
    // Not owned. Each voice lives on the heap, so its address stays good when its SoundBuffer is
    // moved.
    std::vector<Voice*> voices;
    bool drivenByDevice = false;
    std::uint32_t mixedUntil = 0;
    std::optional<std::vector<StereoFrame>> capture;

    void advance(std::int64_t frames) const
    {
        for (Voice* voice : voices)
            voice->advance(frames);
    }

    void mix(std::span<StereoFrame> frames) const
    {
        // Voices that do not play ignore advance(), so nothing is lost by leaving it out here.
        if (std::ranges::none_of(voices, [](const Voice* voice) { return voice->isPlaying(); })) {
            std::ranges::fill(frames, StereoFrame{});
            return;
        }
        while (!frames.empty()) {
            // Must start at zero in every round, because the voices add to it.
            std::array<MixedFrame, BlockFrames> block{};
            const auto sums = std::span(block).first(std::min(frames.size(), BlockFrames));
            for (const Voice* voice : voices)
                voice->addTo(sums);
            // Comes after all voices were read, since addTo() starts from the position that this
            // changes.
            advance(std::ssize(sums));
            for (std::size_t index = 0; index < sums.size(); ++index)
                frames[index] = {clipped(sums[index].left), clipped(sums[index].right)};
            frames = frames.subspan(sums.size());
        }
    }

    /// Nothing about a voice changes but through this unit, so mixing can wait until somebody looks.
    void followClock()
    {
        const std::int64_t now = Clock::now();
        // Noted even while a device drives the mixer, so that the time it covered is not played
        // again once the clock takes over.
        const std::int64_t before = std::exchange(mixedUntil, static_cast<std::uint32_t>(now));
        if (drivenByDevice || now <= before)
            return;
        // Both moments are converted from the start of the clock, so rounding does not build up:
        // ten steps of 1 ms give 441 frames in all, where 44 for each would give 440.
        const std::int64_t frames = now * Mixer::Rate / 1000 - before * Mixer::Rate / 1000;
        if (!capture)
            return advance(frames);
        // Mixing into the new tail also advances the voices.
        capture->resize(capture->size() + static_cast<std::size_t>(frames));
        mix(std::span(*capture).last(static_cast<std::size_t>(frames)));
    }
};

/// Never destroyed: a static SoundBuffer, or the device's thread, may still come for it as the program ends.
Desk& desk()
{
    static Desk& only = *new Desk;
    return only;
}

/// What the game's thread holds while it looks at a voice or changes one.
[[nodiscard]] std::unique_lock<std::mutex> lockUpToDate()
{
    std::unique_lock lock(desk().mutex);
    desk().followClock();
    return lock;
}

} // namespace

void Mixer::startCapture()
{
    // Catching up first keeps the time before this call out of the capture.
    const auto lock = lockUpToDate();
    desk().capture.emplace();
}

std::vector<StereoFrame> Mixer::takeCapture()
{
    const auto lock = lockUpToDate();
    return std::exchange(desk().capture, std::nullopt).value_or(std::vector<StereoFrame>());
}

void Mixer::setDrivenByDevice(bool driven)
{
    // The time up to now is still accounted for under the old setting.
    const auto lock = lockUpToDate();
    desk().drivenByDevice = driven;
}

void Mixer::mix(std::span<StereoFrame> frames)
{
    // No catching up with the clock here: the frames asked for are themselves the measure of time.
    const std::scoped_lock lock(desk().mutex);
    desk().mix(frames);
}

SoundBuffer::SoundBuffer() = default;
SoundBuffer::SoundBuffer(SoundBuffer&&) noexcept = default;

SoundBuffer::SoundBuffer(const WaveFormat& format, Bytes samples)
{
    // Leaves the buffer without a voice, which every other method accepts.
    if (!format.isPlayable() || std::ssize(samples) < format.frameSize())
        return;
    voice_ = std::make_unique<Voice>(format, std::move(samples));
    const auto lock = lockUpToDate();
    desk().voices.push_back(voice_.get());
}

SoundBuffer& SoundBuffer::operator=(SoundBuffer&& other) noexcept
{
    // After the swap this temporary holds the old voice, and its destructor takes that off the
    // list.
    SoundBuffer replaced(std::move(other));
    std::swap(voice_, replaced.voice_);
    return *this;
}

SoundBuffer::~SoundBuffer()
{
    if (!voice_)
        return;
    const auto lock = lockUpToDate();
    // The voice is freed only after this body, so the mixer never meets a dangling pointer.
    std::erase(desk().voices, voice_.get());
}

void SoundBuffer::play(Repeat repeat)
{
    if (const auto lock = lockUpToDate(); voice_)
        voice_->play(repeat == Repeat::Loop);
}

void SoundBuffer::stop()
{
    if (const auto lock = lockUpToDate(); voice_)
        voice_->stop();
}

bool SoundBuffer::isPlaying() const
{
    // Catching up may just have ended the sound.
    const auto lock = lockUpToDate();
    return voice_ && voice_->isPlaying();
}

std::int64_t SoundBuffer::bytesPlayed() const
{
    const auto lock = lockUpToDate();
    return voice_ ? voice_->bytesPlayed() : 0;
}

void SoundBuffer::setVolume(int volume)
{
    if (const auto lock = lockUpToDate(); voice_)
        voice_->setVolume(volume);
}

void SoundBuffer::setPan(int pan)
{
    if (const auto lock = lockUpToDate(); voice_)
        voice_->setPan(pan);
}

void SoundBuffer::write(std::size_t offset, ByteView samples)
{
    if (const auto lock = lockUpToDate(); voice_)
        voice_->write(offset, samples);
}

} // namespace platform
