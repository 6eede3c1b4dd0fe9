#pragma once

/// Sheets of spectrograms, on one scale of colours, each with its length, its loudness and its peak.

#include "content/common/Image.h"
#include "content/sound/Signal.h"

namespace content {

struct NamedSound {
    std::string name;
    Signal sound;
};

Image spectrogramSheet(const std::vector<NamedSound>& sounds, int columns);

} // namespace content
