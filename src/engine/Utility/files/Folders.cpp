/*
 * Finds the program folder and the folder of installation, the latter ready for a file name to be
 * appended.
 */
#include "engine/Utility/files/Folders.h"

#include "platform/Files.h"
#include "platform/Ini.h"

namespace engine {

namespace files = platform::files;

std::string EnsureTrailingBackslash(std::string path)
{
    if (!path.empty() && !path.ends_with('\\'))
        path += '\\';
    return path;
}

void SetProgramFolder()
{
    files::setCurrentFolder(files::programFolder());
}

std::string ReadSourceFolder()
{
    const std::string programFolder = files::programFolder();
    // The name is joined on directly, which relies on the program folder's path ending in a
    // separator.
    const platform::Ini& installation = platform::Ini::of(programFolder + "HALVOR.INF");
    return EnsureTrailingBackslash(installation.text("Misc", "SourceDir", programFolder));
}

} // namespace engine
