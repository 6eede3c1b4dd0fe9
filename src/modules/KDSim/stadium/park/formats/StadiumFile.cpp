/*
 * Reads and writes "info.dat", and builds the names of the pictures that go with a crowd and a
 * sky. Two readers each start from the same whole file: one takes the head, the other jumps to a
 * fixed offset behind it. The writer lays down both parts in one pass, so it must keep the order
 * of both.
 */
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace ballpark {
namespace {

constexpr std::string_view Tag = "STA:";
constexpr std::size_t LengthOffset = 4;
constexpr std::size_t BodyOffset = 8;
constexpr std::size_t SpareRecordBytes = 63;
constexpr std::size_t NameSize = 30;
// The 8 bytes before the body, 63 spare ones, 1 for the roof and 30 for the name make 102. The
// writer gets here just by writing those, so a change to any of these sizes must change this too.
constexpr std::size_t FieldsOffset = 102;
constexpr int Version = 6;

std::string codeOf(CrowdSize crowd)
{
    return crowd == CrowdSize::Empty ? "00" : crowd == CrowdSize::Thin ? "30" : "90";
}

std::string codeOf(SkyLook sky)
{
    return sky == SkyLook::Clear ? "cs" : sky == SkyLook::PartlyCloudy ? "pc" : "oc";
}

} // namespace

std::string crowdFileName(CrowdSize crowd)
{
    return "crowd" + codeOf(crowd) + ".dbm";
}

std::string backdropFileName(CrowdSize crowd, SkyLook sky)
{
    // A full crowd under an overcast sky gives "bpi90oc.dbm".
    return "bpi" + codeOf(crowd) + codeOf(sky) + ".dbm";
}

std::string skyFileName(SkyLook sky, std::string_view extension)
{
    // The extension comes without its dot: "pal" for a partly cloudy sky gives "sky_pc.pal".
    return "sky_" + codeOf(sky) + "." + std::string(extension);
}

std::optional<StadiumRecord> StadiumRecord::read(platform::ByteView info)
{
    platform::ByteReader file(info);
    if (!file.matches(Tag))
        return std::nullopt;
    file.seek(BodyOffset + SpareRecordBytes);
    StadiumRecord record;
    record.indoor = file.u8() != 0;
    record.displayName = file.text(NameSize);
    return file.ok() ? std::optional(record) : std::nullopt;
}

// Fills this object as it goes, so the fields change whatever the result. The tag is not looked at
// here, only in StadiumRecord::read.
StadiumFields::ReadResult StadiumFields::read(platform::ByteView info)
{
    platform::ByteReader file(info);
    file.seek(FieldsOffset);
    const int version = file.i16();
    skyColour = file.i16();
    surface = static_cast<Surface>(file.i16());
    wallKind = file.i16();
    animatedFrames = file.i16();
    for (CrowdColours& colours : crowdColours) {
        colours.fill = file.i16();
        colours.edge = file.i16();
    }
    for (CrowdStrip& strip : crowdStrips) {
        strip.offset = file.u16();
        strip.length = file.u16();
        strip.shift = file.u16();
    }
    for (auto* pair : {&foulPoles, &walkOffPoints, &onDeckSpots}) {
        for (engine::Vec2& point : *pair) {
            point.x = file.i16();
            point.y = file.i16();
        }
    }
    // The version is judged before the length, so a file that is both of another version and cut
    // short counts as OtherVersion.
    if (version != Version)
        return ReadResult::OtherVersion;
    return file.ok() ? ReadResult::Read : ReadResult::Damaged;
}

platform::Bytes writeStadiumInfo(const StadiumRecord& record, const StadiumFields& fields)
{
    platform::ByteWriter file;
    file.tag(Tag);
    file.padTo(BodyOffset + SpareRecordBytes);
    file.u8(record.indoor);
    file.text(record.displayName, NameSize);

    file.i16(Version);
    file.i16(fields.skyColour);
    file.i16(static_cast<int>(fields.surface));
    file.i16(fields.wallKind);
    file.i16(fields.animatedFrames);
    for (const CrowdColours& colours : fields.crowdColours) {
        file.i16(colours.fill);
        file.i16(colours.edge);
    }
    for (const CrowdStrip& strip : fields.crowdStrips) {
        file.u16(strip.offset);
        file.u16(strip.length);
        file.u16(strip.shift);
    }
    for (const auto* pair : {&fields.foulPoles, &fields.walkOffPoints, &fields.onDeckSpots}) {
        for (const engine::Vec2& point : *pair) {
            file.i16(point.x);
            file.i16(point.y);
        }
    }
    // The length leaves out the 8 bytes before the body and is known only now, so it is patched
    // in: 160 for the 168 bytes of the whole file.
    file.patchU32(LengthOffset, static_cast<std::int64_t>(file.size() - BodyOffset));
    return file.take();
}

} // namespace ballpark
