#pragma once

#include "engine/Utility/sound/WaveFile.h"
#include "platform/Timers.h"
#include "platform/audio/SoundBuffer.h"

namespace engine {

/// Five channels for long sounds: the crowd, the organ, the anthems. Each plays a ring of two halves, and a timer
/// refills from the file whichever half has just been heard. Volumes are in hundredths of a decibel, 0 the loudest.
class WaveStream {
public:
    using Repeat = platform::SoundBuffer::Repeat;

    static constexpr int ChannelCount = 5;
    /// At this volume a channel that plays is silent too.
    static constexpr int StoppedVolume = -3906;

    WaveStream() = default;
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;
    ~WaveStream();

    /// Stops what the channel played. False when the file cannot be played, or PositionalSound is not open.
    /// On a paused channel the sound waits for resume.
    bool play(std::string_view fileName, int channel, int volume, Repeat repeat);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);

    /// True while paused too, and until the ring has run dry after the end of the file.
    bool isPlaying(int channel) const { return at(channel).state != State::Stopped; }
    bool isPaused(int channel) const { return at(channel).paused; }

    /// Only a channel that plays has a volume.
    void setVolume(int channel, int volume);
    int volume(int channel) const { return isPlaying(channel) ? at(channel).volume : StoppedVolume; }

    /// The bytes of samples that have been heard; 0 for a channel that does not play.
    std::int64_t position(int channel) const { return at(channel).ring.bytesPlayed(); }

private:
    enum class State { Stopped, Playing, Ending };

    struct Channel {
        State state = State::Stopped;
        bool paused = false;
        Repeat repeat = Repeat::Once;
        int volume = 0;
        int nextHalf = 0;
        WaveFile file;
        platform::SoundBuffer ring;

        std::size_t read(std::span<std::uint8_t> buffer);
        bool refill();
    };

    Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel)); }
    const Channel& at(int channel) const { return channels_.at(static_cast<std::size_t>(channel)); }
    void refillAll();

    std::array<Channel, ChannelCount> channels_;
    platform::TimerId timer_ = platform::TimerId::None;
};

extern WaveStream theWaveStream;

} // namespace engine
