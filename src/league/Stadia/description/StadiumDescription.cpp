/*
 * Converts a stadium description to and from its fixed layout: tag, body length, version, name
 * field and two flags. Both directions must go through the fields in the same order.
 */
#include "league/Stadia/description/StadiumDescription.h"

namespace league {
namespace {

constexpr std::string_view Tag = "STA:";
constexpr int Version = 1;
// Version, name field and two flags: 1 + 63 + 1 + 1.
constexpr std::size_t BodySize = 66;
constexpr std::size_t NameField = 63;
constexpr std::size_t LongestName = 31;

} // namespace

std::optional<StadiumDescription> StadiumDescription::decode(platform::ByteView member)
{
    platform::ByteReader file(member);
    if (!file.matches(Tag))
        return std::nullopt;
    file.u32(); // The body may go on, in ways that do not matter here.
    const int version = file.u8();
    StadiumDescription description;
    // The whole field is read before the name is cut to 31 characters, so the flags are still
    // found behind it.
    description.name = file.text(NameField).substr(0, LongestName);
    description.roofed = file.u8() != 0;
    description.turf = file.u8() != 0;
    // The reads above are not checked singly; ok() answers for all of them here.
    return file.ok() && version == Version ? std::optional(description) : std::nullopt;
}

platform::Bytes StadiumDescription::encode() const
{
    platform::ByteWriter file;
    file.tag(Tag);
    file.u32(BodySize);
    file.u8(Version);
    file.text(name, NameField);
    file.u8(roofed);
    file.u8(turf);
    return file.take();
}

} // namespace league
