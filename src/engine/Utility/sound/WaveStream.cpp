/*
 * Streams long sounds from files through ring buffers that loop for as long as their channel
 * plays. play() fills both halves and starts the one timer that the channels share; on each tick
 * refillAll() renews the halves that have been heard and stops the channels that have nothing
 * left. The timer runs only while some channel is not stopped.
 */
#include "engine/Utility/sound/WaveStream.h"

#include "engine/Utility/sound/PositionalSound.h"

#include <utility>

namespace engine {
namespace {

using platform::TimerId;

// A half must outlast the refill period, or a tick could miss it. At 176,400 bytes a second, which
// is 16-bit stereo at 44.1 kHz, it lasts 250 ms.
constexpr int HalfSize = 44'100;
constexpr int RefillPeriodMs = 100;

} // namespace

WaveStream theWaveStream;

WaveStream::~WaveStream()
{
    // Stopping the last channel also ends the timer, whose callback holds a pointer to this
    // object.
    for (int channel = 0; channel < ChannelCount; ++channel)
        stop(channel);
}

bool WaveStream::play(std::string_view fileName, int channel, int volume, Repeat repeat)
{
    if (!PositionalSound::isOpen())
        return false;
    stop(channel);
    Channel& stream = at(channel);
    if (!stream.file.open(fileName))
        return false;

    stream.repeat = repeat;
    platform::Bytes samples(2 * HalfSize);
    stream.read(samples);
    stream.ring = platform::SoundBuffer(stream.file.format(), std::move(samples));
    // Playback begins in half 0, so that half is the first to be renewed, once half 1 is being
    // heard.
    stream.nextHalf = 0;
    stream.state = State::Playing;
    // The volume is applied to the ring, so it has to be set again after the ring is replaced.
    setVolume(channel, volume);
    if (!stream.paused)
        stream.ring.play(Repeat::Loop);

    if (timer_ == TimerId::None)
        timer_ = platform::startTimer(RefillPeriodMs, [this] { refillAll(); });
    return true;
}

void WaveStream::stop(int channel)
{
    if (!isPlaying(channel))
        return;
    Channel& stream = at(channel);
    stream.state = State::Stopped;
    stream.ring = {};
    stream.file.close();
    // Leaving None behind lets the next play() start a new timer.
    if (std::ranges::count(channels_, State::Stopped, &Channel::state) == ChannelCount)
        platform::stopTimer(std::exchange(timer_, TimerId::None));
}

void WaveStream::pause(int channel)
{
    at(channel).paused = true;
    at(channel).ring.stop();
}

void WaveStream::resume(int channel)
{
    if (std::exchange(at(channel).paused, false))
        at(channel).ring.play(Repeat::Loop);
}

void WaveStream::setVolume(int channel, int volume)
{
    at(channel).volume = volume;
    at(channel).ring.setVolume(volume > StoppedVolume ? volume : platform::SoundBuffer::Silent);
}

void WaveStream::refillAll()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (isPlaying(channel) && !isPaused(channel) && !at(channel).refill())
            stop(channel);
    }
}

std::size_t WaveStream::Channel::read(std::span<std::uint8_t> buffer)
{
    return repeat == Repeat::Loop ? file.readLoop(buffer) : file.readOnce(buffer);
}

/// False when the channel has nothing more to play.
bool WaveStream::Channel::refill()
{
    // After 50,000 bytes the quotient is 1, so half 1 is being heard and half 0 can be written.
    // After 30,000 it is 0, and half 0 must be left alone.
    const bool stillHeard = ring.bytesPlayed() / HalfSize % 2 == nextHalf;
    if (stillHeard)
        return true;
    // The half that was being heard when the state became Ending is over, and only the silence
    // written then would follow.
    if (state == State::Ending)
        return false;

    platform::Bytes samples(HalfSize);
    if (read(samples) == 0) {
        if (repeat == Repeat::Loop)
            return false;
        state = State::Ending; // The other half may still hold the file's last samples.
    }
    // Silence is written at the end too, since the looping ring would otherwise repeat old
    // samples.
    ring.write(static_cast<std::size_t>(nextHalf) * HalfSize, samples);
    nextHalf = 1 - nextHalf;
    return true;
}

} // namespace engine
