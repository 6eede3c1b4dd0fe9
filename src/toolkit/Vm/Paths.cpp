#include "toolkit/Vm/Paths.h"

#include "engine/Utility/files/Folders.h"
#include "platform/Files.h"

namespace toolkit {

std::string MakePath(std::string_view folder, std::string_view name, std::string_view extension)
{
    if (!extension.empty())
        name = name.substr(0, name.find('.'));
    return engine::EnsureTrailingBackslash(std::string(folder)).append(name).append(extension);
}

bool CopyFileOver(std::string_view newName, std::string_view existingName)
{
    return platform::files::copy(existingName, newName);
}

} // namespace toolkit
