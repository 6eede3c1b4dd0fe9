/*
 * Finds the description member in a stadium's volume, cuts out its bytes and decodes them. The
 * object is assigned only after decoding has succeeded, so a failure at any step leaves the
 * earlier values in place.
 */
#include "league/Stadia/StadiumInfo.h"

#include "engine/Utility/files/DirFile.h"
#include "engine/Utility/files/Volume.h"
#include "engine/Utility/streams/Path.h"

namespace league {

bool StadiumInfo::read(std::string_view path)
{
    engine::PathParts parts = engine::SplitPath(path);
    parts.extension = ".dt";
    const std::string fileName = engine::JoinPath(parts);
    // A volume that is missing would ask for the CD.
    engine::Volume volume;
    if (!engine::DirFile::exists(fileName) || !volume.open(fileName))
        return false;
    const int member = volume.find(MemberName);
    if (member < 0)
        return false;

    volume.seek(volume.offset(member));
    // The length is the distance to the next member's offset: offsets 100 and 174 give 74 bytes.
    const auto bytes = volume.readBytes(volume.offset(member + 1) - volume.offset(member));
    const auto description = bytes ? decode(*bytes) : std::nullopt;
    if (description)
        *this = {*description};
    return description.has_value();
}

} // namespace league
