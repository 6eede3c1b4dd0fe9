#pragma once

/// The crowd's five streamed channels, each at a level of 0..100 that can fade, under two master volumes.

#include "engine/Utility/sound/WaveStream.h"

namespace ballpark {

enum class CrowdStream { Ambience, EventCrowd, Reaction, Cue, Music };

class CrowdStreams {
public:
    using Repeat = engine::WaveStream::Repeat;

    static constexpr int Full = 100;

    CrowdStreams() = default;
    CrowdStreams(const CrowdStreams&) = delete;
    CrowdStreams& operator=(const CrowdStreams&) = delete;
    ~CrowdStreams() { platform::stopTimer(fadeTimer_); }

    /// Takes the place of what the stream played, and of its fade.
    bool play(CrowdStream stream, std::string_view path, int level, Repeat repeat);
    void stopAll();
    void pause();
    void resume();

    /// Only for a stream that plays. A target beyond 0..100 gets to that end sooner.
    void fade(CrowdStream stream, int target, double seconds);
    bool isAnyFading() const { return fadeTimer_ != platform::TimerId::None; }

    int level(CrowdStream stream) const { return faders_[channelOf(stream)].level >> FractionBits; }
    bool isPlaying(CrowdStream stream) const { return engine::theWaveStream.isPlaying(channelOf(stream)); }
    std::int64_t position(CrowdStream stream) const { return engine::theWaveStream.position(channelOf(stream)); }

    void setDistanceVolume(int volume);
    void setUserVolume(int volume);

private:
    static constexpr int FractionBits = 8;

    /// All with their fraction bits. The step is 0 unless it fades.
    struct Fader {
        int level = 0;
        int target = 0;
        int step = 0;

        void advance();
    };

    static int channelOf(CrowdStream stream) { return static_cast<int>(stream); }
    int attenuationOf(int level) const;
    void send(int channel) const;
    void sendAll() const;
    void advanceFades();

    std::array<Fader, engine::WaveStream::ChannelCount> faders_;
    platform::TimerId fadeTimer_ = platform::TimerId::None;
    int distanceVolume_ = Full;
    int userVolume_ = Full;
};

} // namespace ballpark
