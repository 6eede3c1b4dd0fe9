#pragma once

/// WAVE files, and the bank that holds the game's sound effects.

#include "content/common/Build.h"
#include "platform/audio/WaveFormat.h"

namespace content {

using platform::WaveFormat;

/// Samples of -1..1, the channels of a frame side by side, as PCM of that format. Louder ones are clipped.
Bytes pcm(const WaveFormat& format, std::span<const float> samples);

/// A WAVE file with no chunk but its format and its data, as the bank needs them too.
Bytes waveFile(const WaveFormat& format, ByteView pcm);

/// sound.dat, from what waveFile() made. An effect's number is its place in the list.
Bytes soundBank(const std::vector<Bytes>& waveFiles);

} // namespace content
