#include "modules/KDSim/flow/SaveFile.h"

#include "engine/Utility/coding/Checksum.h"
#include "platform/Files.h"

namespace ballpark {

namespace {

/// The game's index, the length of its events, and the checksum of everything before that.
constexpr std::size_t TrailerSize = 12;

} // namespace

std::optional<SaveFile> SaveFile::read()
{
    const auto file = platform::files::read(Name);
    if (!file || file->size() < TrailerSize || file->size() > MaxStateSize + TrailerSize)
        return std::nullopt;

    platform::ByteReader in(*file);
    const platform::ByteView state = in.bytes(file->size() - TrailerSize);
    SaveFile save{{state.begin(), state.end()}, in.u32(), in.u32()};
    const std::uint32_t checksum = engine::Checksum(std::span(*file).first(in.position()));
    if (in.u32() != checksum || platform::ByteReader(state).u32() != Version)
        return std::nullopt;
    return save;
}

bool SaveFile::write() const
{
    platform::ByteWriter out;
    out.bytes(state);
    out.u32(gameIndex);
    out.u32(eventBytes);
    out.u32(engine::Checksum(out.data()));
    return platform::files::write(Name, out.data());
}

} // namespace ballpark
