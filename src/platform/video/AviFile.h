#pragma once

/// What an AVI file holds: its first video stream, and its first stream of PCM sound.

#include "platform/audio/WaveFormat.h"
#include "platform/drawing/Dib.h"

namespace platform {

struct AviFile {
    /// The four characters that name the video's decompressor.
    std::string handler;
    DibHeader picture;
    std::int64_t microsecondsPerFrame = 0;
    /// An empty frame repeats the one before it.
    std::vector<Bytes> frames;
    WaveFormat soundFormat;
    Bytes sound;

    /// None without a video stream. A file that is cut short gives the frames that are whole.
    static std::optional<AviFile> read(ByteView file);
};

} // namespace platform
