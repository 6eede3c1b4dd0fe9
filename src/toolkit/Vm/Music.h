#pragma once

/// The shells' background music: the WAVE files of one folder, one after another. Each starts as the last one ends.

#include <string>

namespace toolkit {

struct MusicMode {
    bool repeat = false;   ///< Start over when the pieces are used up.
    bool playlist = false; ///< Take the first thirty, and shuffle them.
};

/// True when a piece is playing.
bool StartMusic(std::string folder, MusicMode mode);
void StopMusic();

/// Silences the piece, and keeps the place in the list.
void StopSong();
bool PlayNext();

bool IsMusicPlaying();

} // namespace toolkit
