#pragma once

/// AVI files: run-length coded frames of 256 colours, and PCM sound.

#include "content/common/Image.h"
#include "content/formats/SoundFiles.h"

namespace content {

struct MovieSource {
    /// All of one size.
    std::vector<IndexedImage> frames;
    ColourTable colours{};
    int framesPerSecond = 15;
    WaveFormat soundFormat;
    Bytes sound;
};

/// Each frame after the first holds only what has changed.
Bytes aviFile(const MovieSource& movie);

} // namespace content
