/*
 * Plays short effects through a fixed set of voices as if they came from points in the field.
 * start() only fills an idle voice; update() stores the listener's place and then takes each voice
 * at most one step along Waiting, Playing, Finished and back to Idle. Distance governs delay and
 * loudness, and the listener's heading governs the pan.
 */
#include "engine/Utility/sound/PositionalSound.h"

#include "engine/Utility/sound/SoundBank.h"
#include "platform/audio/SoundBuffer.h"

namespace engine {
namespace {

using platform::SoundBuffer;

/// 1,130 feet a second, at 30 units to the foot and 30 frames a second.
constexpr int UnitsPerFrame = 1130;
/// Nothing is heard from two seconds away.
constexpr int Earshot = 67'800;
constexpr int FullVolume = 100;

enum class VoiceState { Idle, Waiting, Playing, Finished };

struct Voice {
    VoiceState state = VoiceState::Idle;
    int sound = 0;
    int volume = 0;
    LongVec3 source{};
    int startTime = 0;
    SoundBuffer buffer{};
};

std::array<Voice, PositionalSound::VoiceCount> voices;
LongVec3 listenerPosition;
BinAngle listenerHeading = 0;
PositionalSound::CrowdHandler crowdHandler = nullptr;
bool opened = false;
bool distanceOn = false;
bool stereoOn = false;

int distanceOf(const Voice& voice)
{
    return voice.source.approxDistanceTo(listenerPosition);
}

bool hasArrived(const Voice& voice, int time)
{
    // The product is formed in 64 bits, since frames times 1130 can outgrow an int. A source
    // 11,300 units away is heard from the tenth frame after its start.
    return !distanceOn || time == 0 || (std::int64_t{time} - voice.startTime) * UnitsPerFrame >= distanceOf(voice);
}

int heardVolume(const Voice& voice)
{
    if (!distanceOn)
        return voice.volume;
    // The clamp makes everything beyond Earshot lose the full 100 percent. At 33,900 units, half
    // of Earshot, 50 percent is lost.
    const int percentLost = ClampInt(distanceOf(voice), 0, Earshot) * 100 / Earshot;
    return PercentOf(voice.volume, 100 - percentLost);
}

int heardPan(const Voice& voice)
{
    if (!stereoOn)
        return 0;
    // The sine makes a source straight ahead or straight behind sound in the centre.
    return MulSin(SoundBuffer::FarRight, listenerHeading - listenerPosition.headingTo(voice.source));
}

void place(Voice& voice)
{
    // The square turns a linear volume into an attenuation in hundredths of a decibel: 100 gives
    // 0, 50 gives -2500 and 0 gives -10,000.
    const int quietness = FullVolume - heardVolume(voice);
    voice.buffer.setVolume(-quietness * quietness);
    voice.buffer.setPan(heardPan(voice));
}

void beginPlaying(Voice& voice)
{
    // This comes before the test of opened, so the handler gets crowd effects while the sound is
    // closed too. It is given the starting volume, not the one reduced by distance.
    if (voice.sound >= PositionalSound::FirstCrowdSound && voice.sound <= PositionalSound::LastCrowdSound) {
        if (crowdHandler)
            crowdHandler(voice.volume);
        voice = {};
        return;
    }
    // The voice stays in Waiting and is tried again at the next update.
    if (!opened)
        return;

    auto sample = SoundBank::read(voice.sound);
    if (sample)
        voice.buffer = SoundBuffer(sample->format, std::move(sample->data));
    place(voice);
    voice.buffer.play();
    // Without a usable buffer the voice is idle at once, and start() can take it again.
    voice.state = voice.buffer ? VoiceState::Playing : VoiceState::Idle;
}

void updateVoice(Voice& voice, int time)
{
    switch (voice.state) {
    case VoiceState::Idle: break;
    case VoiceState::Waiting:
        if (hasArrived(voice, time))
            beginPlaying(voice);
        break;
    case VoiceState::Playing:
        place(voice);
        if (!voice.buffer.isPlaying())
            voice.state = VoiceState::Finished;
        break;
    case VoiceState::Finished: voice = {}; break;
    }
}

} // namespace

void PositionalSound::setCrowdHandler(CrowdHandler handler)
{
    crowdHandler = handler;
}

void PositionalSound::open()
{
    opened = distanceOn = stereoOn = true;
}

void PositionalSound::close()
{
    voices = {};
    opened = false;
}

bool PositionalSound::isOpen()
{
    return opened;
}

void PositionalSound::start(int sound, int volume, LongVec3 source, int time)
{
    const auto idle = std::ranges::find(voices, VoiceState::Idle, &Voice::state);
    if (idle != voices.end())
        *idle = {VoiceState::Waiting, sound, ClampInt(volume, 0, FullVolume), source, time};
}

void PositionalSound::update(LongVec3 listener, Angles3 orientation, int time)
{
    // The listener must be stored before the loop, because delay, volume and pan are all worked
    // out from these two variables.
    listenerPosition = listener;
    listenerHeading = orientation.heading;
    for (Voice& voice : voices)
        updateVoice(voice, time);
}

void PositionalSound::setDistanceEffect(bool on)
{
    distanceOn = on;
}

void PositionalSound::setStereoEffect(bool on)
{
    stereoOn = on;
}

bool PositionalSound::distanceEffect()
{
    return distanceOn;
}

bool PositionalSound::stereoEffect()
{
    return stereoOn;
}

} // namespace engine
