/*
 * Reads and writes a save as the state's bytes followed by a short trailer that ends in a checksum
 * of everything before it. The reader finds the trailer by counting back from the end of the file,
 * so its size has to be known from the version first.
 */
#include "modules/KDSim/flow/SaveFile.h"

#include "engine/Utility/coding/Checksum.h"
#include "platform/Files.h"

namespace ballpark {

namespace {

/// The game's index, the length of its events, their checksum, and the checksum of everything before that.
constexpr std::size_t TrailerSize = 16;
/// Without the checksum of the events.
constexpr std::size_t EarlierTrailerSize = 12;

} // namespace

std::optional<SaveFile> SaveFile::read()
{
    const auto file = platform::files::read(Name);
    const std::uint32_t version = file ? platform::ByteReader(*file).u32() : 0;
    const std::size_t trailerSize = version == EarlierVersion ? EarlierTrailerSize : TrailerSize;
    // The lower bound must hold before the subtraction below, which would wrap round for a shorter
    // file.
    if (!file || !isReadable(version) || file->size() < trailerSize || file->size() > MaxStateSize + trailerSize)
        return std::nullopt;

    platform::ByteReader in(*file);
    const platform::ByteView state = in.bytes(file->size() - trailerSize);
    // Braces evaluate their contents from left to right, so the index is read before the event
    // length.
    SaveFile save{{state.begin(), state.end()}, in.u32(), in.u32()};
    if (version != EarlierVersion)
        save.eventChecksum = in.u32();
    const std::uint32_t checksum = engine::Checksum(std::span(*file).first(in.position()));
    if (in.u32() != checksum)
        return std::nullopt;
    return save;
}

bool SaveFile::write() const
{
    platform::ByteWriter out;
    out.bytes(state);
    out.u32(gameIndex);
    out.u32(eventBytes);
    out.u32(eventChecksum.value_or(0));
    out.u32(engine::Checksum(out.data()));
    return platform::files::write(Name, out.data());
}

} // namespace ballpark
