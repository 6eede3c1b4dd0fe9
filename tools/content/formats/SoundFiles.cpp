/*
 * Converts float samples to PCM, wraps PCM in a WAVE file, and joins such files into a bank. The
 * bank is a count, a table of offsets and then the files, so its offsets are worked out before any
 * sound is written.
 */
#include "content/formats/SoundFiles.h"

#include <cmath>

namespace content {

Bytes pcm(const WaveFormat& format, std::span<const float> samples)
{
    ByteWriter out;
    for (const float sample : samples) {
        const float level = std::clamp(sample, -1.0F, 1.0F);
        // Both scales are symmetrical: -1 becomes 127 steps below silence, or -32,767 in 16 bits.
        // The clamp before this keeps louder samples from overflowing.
        if (format.bitsPerSample == 8)
            out.u8(format.silence() + std::lround(level * INT8_MAX));
        else
            out.i16(std::lround(level * INT16_MAX));
    }
    return out.take();
}

Bytes waveFile(const WaveFormat& format, ByteView pcm)
{
    require(format.isPlayable(), "a sound is mono or stereo, of 8 or 16 bits");
    require(std::ssize(pcm) % format.frameSize() == 0, "a sound is made of whole frames");

    ByteWriter form;
    form.tag("WAVE");
    form.tag("fmt ");
    form.u32(WaveFormat::StoredSize);
    format.write(form);
    form.tag("data");
    form.u32(std::ssize(pcm));
    form.bytes(pcm);
    // The pad byte counts in the RIFF size but not in the data's length, which stays odd.
    form.zeros(pcm.size() % 2);

    ByteWriter out;
    out.tag("RIFF");
    out.u32(std::ssize(form));
    out.bytes(form.data());
    return out.take();
}

Bytes soundBank(const std::vector<Bytes>& waveFiles)
{
    require(waveFiles.size() <= INT16_MAX, "a sound bank has at most 32,767 effects");
    ByteWriter out;
    out.u16(std::ssize(waveFiles));
    // One offset more than there are effects: with two, the first file starts at 2 + 4 * 3 = 14.
    std::int64_t offset = std::ssize(out) + 4 * (std::ssize(waveFiles) + 1);
    for (const Bytes& wave : waveFiles) {
        require(!wave.empty(), "every effect of a sound bank is a WAVE file, if only one without samples");
        out.u32(offset);
        offset += std::ssize(wave);
    }
    out.u32(offset);
    for (const Bytes& wave : waveFiles)
        out.bytes(wave);
    return out.take();
}

} // namespace content
