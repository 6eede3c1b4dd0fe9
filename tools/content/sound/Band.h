#pragma once

/// Plays a score on the instruments of a General MIDI sound font.

#include "content/sound/Score.h"
#include "content/sound/Signal.h"

namespace content {

/// One player's part, at his level in the band.
struct Track {
    Signal sound;
    double pan = 0; ///< From -1 at the left to 1 at the right.
};

/// Before any other thread runs: FluidSynth starts up by drawing from the generator that Flite depends on.
void tuneUp();

/// Each player is recorded alone, so that the balance does not depend on how loud the font has his instrument.
std::vector<Track> perform(const Score& score, const Toml& players, Dice& dice);

} // namespace content
