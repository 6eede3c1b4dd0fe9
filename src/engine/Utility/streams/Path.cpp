/*
 * Cuts a path from the left into four views that give the same text when joined: "C:\DATA\MAP.TXT"
 * becomes "C:", "\DATA\", "MAP" and ".TXT".
 */
#include "engine/Utility/streams/Path.h"

namespace engine {

PathParts SplitPath(std::string_view path)
{
    const auto take = [&path](std::size_t length) {
        const std::string_view part = path.substr(0, length);
        path.remove_prefix(part.size());
        return part;
    };
    PathParts parts;
    parts.drive = take(path.size() >= 2 && path[1] == ':' ? 2 : 0);
    const std::size_t lastBackslash = path.rfind('\\');
    parts.folder = take(lastBackslash == std::string_view::npos ? 0 : lastBackslash + 1);
    // Without a point, find gives npos, so the name takes the rest and the extension stays empty.
    parts.name = take(path.find('.'));
    parts.extension = path;
    return parts;
}

std::string JoinPath(const PathParts& parts)
{
    return std::string(parts.drive).append(parts.folder).append(parts.name).append(parts.extension);
}

} // namespace engine
