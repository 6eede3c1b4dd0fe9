#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Views of a path's parts. The folder keeps its last backslash, and the extension starts at the name's first point.
struct PathParts {
    std::string_view drive;
    std::string_view folder;
    std::string_view name;
    std::string_view extension;
};

PathParts SplitPath(std::string_view path);
std::string JoinPath(const PathParts& parts);

} // namespace engine
