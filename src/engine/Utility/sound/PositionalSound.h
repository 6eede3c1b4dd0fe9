#pragma once

#include "engine/Math/Vec.h"

namespace engine {

/// The SoundBank's effects, placed in the field: each takes its time to reach the listener, is quieter from afar, and
/// comes from its side. Times are the game's frame count, and volumes 0..100.
class PositionalSound {
public:
    static constexpr int VoiceCount = 8;

    /// These effects are the crowd's. They are not played from the bank, but handed to the game.
    static constexpr int FirstCrowdSound = 4;
    static constexpr int LastCrowdSound = 9;
    using CrowdHandler = void (*)(int volume);
    static void setCrowdHandler(CrowdHandler handler);

    /// Neither effects nor streams start while this is closed. Opening switches distance and stereo on.
    static void open();
    static void close();
    static bool isOpen();

    /// The effect is dropped when every voice is busy.
    static void start(int sound, int volume, LongVec3 source, int time);

    /// Once a frame. At time 0 no effect is delayed.
    static void update(LongVec3 listener, Angles3 orientation, int time);

    static void setDistanceEffect(bool on);
    static void setStereoEffect(bool on);
    static bool distanceEffect();
    static bool stereoEffect();
};

} // namespace engine
