/*
 * Plays each stream on its own channel of the wave streamer and runs all fades from one timer. The
 * faders hold the levels with 8 fraction bits, and attenuationOf joins them with the two master
 * volumes on the way out. The timer's id also tells whether anything fades: fade starts it when
 * there is none, and advanceFades stops it when no step is left.
 */
#include "modules/KDSim/stadium/sound/CrowdStreams.h"

#include <algorithm>
#include <utility>

namespace ballpark {
namespace {

using engine::theWaveStream;
using engine::WaveStream;
using platform::TimerId;

constexpr int FadePeriodMs = 25;
constexpr int FadeTicksPerSecond = 1000 / FadePeriodMs;

} // namespace

bool CrowdStreams::play(CrowdStream stream, std::string_view path, int level, Repeat repeat)
{
    level = std::clamp(level, 0, Full);
    // A fresh fader has a step of 0, so a fade of the previous sound cannot act on the new one.
    faders_[channelOf(stream)] = {.level = level << FractionBits};
    return theWaveStream.play(path, channelOf(stream), attenuationOf(level), repeat);
}

void CrowdStreams::stopAll()
{
    for (int channel = 0; channel < WaveStream::ChannelCount; ++channel) {
        theWaveStream.stop(channel);
        faders_[channel].step = 0;
    }
    platform::stopTimer(std::exchange(fadeTimer_, TimerId::None));
}

void CrowdStreams::pause()
{
    for (int channel = 0; channel < WaveStream::ChannelCount; ++channel)
        theWaveStream.pause(channel);
}

void CrowdStreams::resume()
{
    for (int channel = 0; channel < WaveStream::ChannelCount; ++channel)
        theWaveStream.resume(channel);
}

void CrowdStreams::fade(CrowdStream stream, int target, double seconds)
{
    if (!isPlaying(stream))
        return;
    Fader& fader = faders_[channelOf(stream)];
    // At least one tick, so a fade of 0 seconds divides by 1 and arrives at the next tick.
    const int ticks = std::max(static_cast<int>(seconds * FadeTicksPerSecond), 1);
    // From 50 to 100 in one second is 12800 / 40 = 320 a tick, or 1.25 percent.
    const int step = ((target - level(stream)) << FractionBits) / ticks;
    fader.target = target << FractionBits;
    // A step of 0 would mean no fade, and advanceFades would pass it over.
    fader.step = step != 0 ? step : 1;
    if (!isAnyFading())
        fadeTimer_ = platform::startTimer(FadePeriodMs, [this] { advanceFades(); });
}

void CrowdStreams::Fader::advance()
{
    // Only the end is clamped, not the step. From 50 toward 150 in one second the step is 640, and
    // 100 is reached after 20 ticks, or half a second.
    const int end = std::clamp(target, 0, Full << FractionBits);
    level += step;
    if (step < 0 ? level <= end : level >= end) {
        level = end;
        step = 0;
    }
}

void CrowdStreams::advanceFades()
{
    for (int channel = 0; channel < WaveStream::ChannelCount; ++channel) {
        // A paused channel keeps its step, so its fade goes on from the same level after resume,
        // and the timer runs on meanwhile.
        if (faders_[channel].step != 0 && !theWaveStream.isPaused(channel)) {
            faders_[channel].advance();
            send(channel);
        }
    }
    if (std::ranges::all_of(faders_, [](const Fader& fader) { return fader.step == 0; }))
        platform::stopTimer(std::exchange(fadeTimer_, TimerId::None));
}

void CrowdStreams::setDistanceVolume(int volume)
{
    volume = std::clamp(volume, 0, Full);
    // GameSound::setListener calls this for each camera it is given, so an unchanged volume sends
    // nothing.
    if (std::exchange(distanceVolume_, volume) != volume)
        sendAll();
}

void CrowdStreams::setUserVolume(int volume)
{
    userVolume_ = std::clamp(volume, 0, Full);
    sendAll();
}

/// The product of the three percentages spans the whole range from silence to no attenuation.
int CrowdStreams::attenuationOf(int level) const
{
    // With all three at 100 this adds 1,000,000 >> 8 = 3906 to StoppedVolume. If one of them is 0,
    // StoppedVolume itself remains.
    return WaveStream::StoppedVolume + (level * userVolume_ * distanceVolume_ >> FractionBits);
}

void CrowdStreams::send(int channel) const
{
    theWaveStream.setVolume(channel, attenuationOf(faders_[channel].level >> FractionBits));
}

void CrowdStreams::sendAll() const
{
    for (int channel = 0; channel < WaveStream::ChannelCount; ++channel)
        send(channel);
}

} // namespace ballpark
