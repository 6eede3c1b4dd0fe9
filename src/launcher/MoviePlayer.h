#pragma once

/// Plays a movie in a window until it ends or the player has had enough of it.

#include "platform/windows/Window.h"

namespace launcher {

struct PlayFlags {
    /// Each is in the middle of the window.
    enum class Fit { Natural, DoubleSize, FullWidth, WholeWindow };

    Fit fit = Fit::Natural;
    bool repeats = false;
    /// No message is dispatched meanwhile, so nothing but the time limit ends it early.
    bool blocks = false;
};

class MoviePlayer {
public:
    /// A typed character, a left click or a request to close ends it, and so does the limit unless that is 0. False
    /// when the file is no movie, or the player skips one for which there is no decompressor.
    static bool play(platform::Window window, std::string_view path, platform::Cursor cursor, PlayFlags flags,
                     int limitMs = 0);
};

} // namespace launcher
