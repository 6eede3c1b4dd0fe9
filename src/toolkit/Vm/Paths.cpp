/*
 * Joins folder, name and extension, which must bring its own point: "save.old.txt" with ".dat"
 * gives "save.dat".
 */
#include "toolkit/Vm/Paths.h"

#include "engine/Utility/files/Folders.h"

namespace toolkit {

std::string MakePath(std::string_view folder, std::string_view name, std::string_view extension)
{
    if (!extension.empty())
        name = name.substr(0, name.find('.'));
    return engine::EnsureTrailingBackslash(std::string(folder)).append(name).append(extension);
}

} // namespace toolkit
