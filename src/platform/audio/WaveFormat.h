#pragma once

#include "platform/Bytes.h"

namespace platform {

/// How PCM samples are laid out: 8 bits unsigned or 16 bits signed, the channels of a frame side by side.
struct WaveFormat {
    /// The size of the "fmt " chunk that describes it.
    static constexpr std::uint32_t StoredSize = 16;
    static constexpr int PcmTag = 1;
    static constexpr int MaxRate = 192'000;

    int channels = 1;
    int samplesPerSecond = 22'050;
    int bitsPerSample = 16;

    bool operator==(const WaveFormat&) const = default;

    bool isPlayable() const
    {
        return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
               samplesPerSecond > 0 && samplesPerSecond <= MaxRate;
    }
    int frameSize() const { return channels * bitsPerSample / 8; }
    int bytesPerSecond() const { return samplesPerSecond * frameSize(); }
    std::uint8_t silence() const { return bitsPerSample == 8 ? 0x80 : 0; }

    /// A format that cannot be played fails the reader.
    static WaveFormat read(ByteReader& in)
    {
        WaveFormat format;
        const int tag = in.u16();
        format.channels = in.u16();
        format.samplesPerSecond = in.i32();
        in.u32(); // The bytes of a second and of a frame follow from the rest.
        in.u16();
        format.bitsPerSample = in.u16();
        if (tag != PcmTag || !format.isPlayable())
            in.fail();
        return format;
    }

    void write(ByteWriter& out) const
    {
        out.u16(PcmTag);
        out.u16(channels);
        out.u32(samplesPerSecond);
        out.u32(bytesPerSecond());
        out.u16(frameSize());
        out.u16(bitsPerSample);
    }
};

} // namespace platform
