#pragma once

/// Plays an AVI file in a window, while the window's message loop runs.

#include "platform/Timers.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/video/AviFile.h"
#include "platform/windows/Window.h"

namespace platform {

/// Picture and sound stop with the object.
class Movie {
public:
    using Repeat = SoundBuffer::Repeat;

    /// The code of the `msg::User` that is posted to the window when the movie has ended.
    static constexpr int Ended = 0x3B9;

    /// Whether frames of that handler can be shown: plain and run-length coded ones, of up to 256 colours.
    static bool canDecode(std::string_view handler);

    explicit Movie(AviFile file);
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;
    ~Movie();

    Size size() const { return frame_.size(); }
    const ColorTable& colors() const { return frame_.colors(); }

    /// Starts it from the beginning, stretched to `target`. False when it has no frames.
    bool play(Window window, Rect target, Repeat repeat);
    bool isPlaying() const { return timer_ != TimerId::None; }
    /// Shows the present frame again, after the window was erased.
    void draw() const;

private:
    void rewind();
    void advance();

    AviFile file_;
    Bitmap frame_;
    SoundBuffer sound_;
    Window window_;
    Rect target_;
    Repeat repeat_ = Repeat::Once;
    TimerId timer_ = TimerId::None;
    std::uint32_t startTime_ = 0;
    std::int64_t framesShown_ = 0;
};

} // namespace platform
