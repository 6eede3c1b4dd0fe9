#pragma once

#include "platform/Timers.h"
#include "platform/audio/SoundBuffer.h"

namespace platform {

/// Plays one WAVE file at a time in the background, and tells when it is over.
class Music {
public:
    Music() = default;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() { stop(); }

    /// Stops what was playing. False when the file cannot be played. `onEnd` runs as a timer's callback does, and may
    /// start the next piece.
    bool play(std::string_view fileName, Callback<void()> onEnd = {});

    /// No notice follows.
    void stop();
    bool isPlaying() const { return static_cast<bool>(piece_); }

private:
    void noticeEnd();

    SoundBuffer piece_;
    Callback<void()> onEnd_;
    TimerId watch_ = TimerId::None;
};

} // namespace platform
