/*
 * Answers game events, music requests and the start of the ambience by playing and fading the
 * streamed channels. Nothing sounds until startAmbience has both loops running, and stopAll brings
 * back that silence. For an event, the mood is given the level that the event crowd has now, so a
 * fade under way shapes the next response. An anthem also gets a timer that polls the byte
 * position of the music to time the crowd's swell and cheer; an organ cue, new music or stopAll
 * ends that watch.
 */
#include "modules/KDSim/stadium/sound/CrowdSound.h"

#include "platform/System.h"

#include <utility>

namespace ballpark {
namespace {

constexpr int Full = CrowdStreams::Full;

/// Positions are bytes of the anthem's samples, by CrowdQuality.
constexpr struct AnthemEnding {
    int swellAt[2];
    // One value serves both qualities, since it is a time and not a byte position.
    int swellSeconds;
    int cheerAt[2];
} AnthemEndings[] = {
    {{716'625, 2'866'500}, 7, {815'850, 3'263'400}},
    {{573'300, 2'293'200}, 6, {683'550, 2'734'200}},
    {{661'500, 2'646'000}, 4, {727'600, 2'910'600}},
};

bool canStream()
{
    constexpr int StreamingPlatform = 1;
    return platform::systemInfo().platformId == StreamingPlatform;
}

} // namespace

CrowdSound theCrowdSound;

void CrowdSound::startAmbience(int level, bool indoor)
{
    isIndoor_ = indoor;
    // It must not draw from the game's generator, or a game would go differently with sound than without.
    mood_.settle(engine::theRandom.state());
    // The event crowd is tried only once the ambience plays. If it fails, stopAll below silences
    // the ambience again, so the crowd is never half there.
    isPlaying_ = canStream() && play(CrowdStream::Ambience, AmbienceWave(indoor), level, Repeat::Loop) &&
                 play(CrowdStream::EventCrowd, EventCrowdWave(indoor), mood_.restingLevel(), Repeat::Loop);
    if (!isPlaying_)
        stopAll();
}

void CrowdSound::stopAll()
{
    streams_.stopAll();
    stopWatchingAnthem();
    isPlaying_ = false;
}

bool CrowdSound::play(CrowdStream stream, std::string_view name, int level, Repeat repeat)
{
    const CrowdFolders folders = crowdFolders(roots_, quality_);
    // The CD is tried only when the local copy would not play.
    return streams_.play(stream, folders.local + std::string(name), level, repeat) ||
           streams_.play(stream, folders.cd + std::string(name), level, repeat);
}

void CrowdSound::setQuality(CrowdQuality quality)
{
    // GameSound::readConfig casts a stored integer straight to CrowdQuality, so any value but
    // these two is dropped here.
    if (quality != quality_ && (quality == CrowdQuality::Standard || quality == CrowdQuality::High))
        changeQuality(quality, false);
}

void CrowdSound::chooseQuality(CrowdQuality quality)
{
    // Choosing the present quality again still has an effect when its files are missing: it brings
    // up the offer to install.
    const bool isMissing = !isInstalled(crowdFolders(roots_, quality));
    if (quality != quality_ || isMissing)
        changeQuality(quality, isMissing);
}

void CrowdSound::changeQuality(CrowdQuality quality, bool offersInstall)
{
    // Must be read before stopAll, which clears it.
    const bool wasPlaying = isPlaying_;
    stopAll();
    quality_ = quality;
    if (offersInstall)
        offerToInstall(crowdFolders(roots_, quality), quality);
    // The old level is still there after stopAll, because CrowdStreams::stopAll ends the fades but
    // leaves the levels.
    if (wasPlaying)
        startAmbience(level(CrowdStream::Ambience), isIndoor_);
}

void CrowdSound::react(const CrowdView& view, CrowdEvent event)
{
    constexpr double CueFadeSeconds = 1;
    if (!isPlaying_)
        return;
    const CrowdResponse response = mood_.react(view, event, level(CrowdStream::EventCrowd));
    if (response.swell)
        fade(CrowdStream::EventCrowd, response.swell->level, response.swell->seconds);
    if (response.cry)
        cry(response.cry->kind, response.cry->level);
    // This comes before the new cue, because play replaces the fader. The other way round, the new
    // cue would be faded out.
    if (response.endsCue)
        fade(CrowdStream::Cue, 0, CueFadeSeconds);
    if (response.cue) {
        // Otherwise the crowd would still rise and cheer for an anthem while the organ plays.
        stopWatchingAnthem();
        play(CrowdStream::Cue, CueWaves[static_cast<int>(*response.cue)], Full);
    }
}

void CrowdSound::cry(Outburst kind, int level)
{
    play(CrowdStream::Reaction, OutburstWaves[static_cast<int>(kind)](isIndoor_), level);
}

void CrowdSound::playEventCrowd(int level)
{
    // It uses the Reaction stream, so the event crowd's loop and its fade go on, but a cry that
    // still sounds is cut off.
    if (isPlaying_)
        play(CrowdStream::Reaction, EventCrowdWave(isIndoor_), level);
}

void CrowdSound::playMusic(int level, BallparkMusic music)
{
    constexpr int WatchPeriodMs = 100;
    const auto index = static_cast<std::size_t>(music);
    if (!isPlaying_ || index >= std::size(MusicWaves))
        return;
    stopWatchingAnthem();
    // The first three kinds of music are the anthems and index AnthemEndings. Jazz, at 3, plays
    // without a watch, so new music must not be put before them in the enum.
    if (play(CrowdStream::Music, MusicWaves[index], level) && index < std::size(AnthemEndings))
        anthemTimer_ = platform::startTimer(WatchPeriodMs, [this, music] { watchAnthem(music); });
}

void CrowdSound::fadeMusic()
{
    constexpr double Seconds = 5;
    fade(CrowdStream::Music, 0, Seconds);
}

void CrowdSound::watchAnthem(BallparkMusic anthem)
{
    // Once the first pitch has faded it out, its end is nothing to cheer.
    if (!streams_.isPlaying(CrowdStream::Music) || level(CrowdStream::Music) == 0)
        return stopWatchingAnthem();

    const AnthemEnding& ending = AnthemEndings[static_cast<int>(anthem)];
    const int set = static_cast<int>(quality_);
    const std::int64_t position = streams_.position(CrowdStream::Music);
    // True at each poll past the mark, so a running fade of any stream holds it back until a later
    // poll. Once the crowd is at Full, a repeated fade ends at its first tick.
    if (position > ending.swellAt[set] && !streams_.isAnyFading())
        fade(CrowdStream::EventCrowd, Full, ending.swellSeconds);
    if (position > ending.cheerAt[set]) {
        cry(Outburst::Cheer, Full);
        stopWatchingAnthem();
    }
}

void CrowdSound::stopWatchingAnthem()
{
    platform::stopTimer(std::exchange(anthemTimer_, platform::TimerId::None));
}

} // namespace ballpark
