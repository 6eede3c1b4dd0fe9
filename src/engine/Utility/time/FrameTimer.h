#pragma once

namespace engine {

/// Keeps the game's frames to their length, by waiting when they are early and by dropping pictures when late.
class FrameTimer {
public:
    using IdleCallback = void (*)();

    /// Ends a frame and sets the next one's deadline. True when this frame is to be drawn.
    static bool pace(int frameMilliseconds);

    /// Runs again and again while an early frame waits.
    static void setIdleCallback(IdleCallback callback);

    /// After this many late frames in a row the pacing gives up catching up, and draws.
    static void setLateLimit(int frames);

    /// The frames paced so far.
    static int frameCount();
};

} // namespace engine
