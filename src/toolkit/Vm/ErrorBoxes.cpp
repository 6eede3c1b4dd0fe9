/*
 * Builds the shell's error messages and shows them under one shared caption. Both boxes take their
 * words from the launcher's strings through textOr(), and ShellFatal() adds the end of the music
 * and the throw to the system box.
 */
#include "toolkit/Vm/ErrorBoxes.h"

#include "engine/Utility/memory/BoundedString.h"
#include "platform/FatalError.h"
#include "platform/Files.h"
#include "toolkit/Vm/Music.h"

#include <fmt/format.h>

namespace toolkit {
namespace {

engine::BoundedString<64> shellCaption("Zizodevu");

std::string_view textOr(LauncherStrings id, std::string_view fallback)
{
    const std::string_view text = platform::launcherString(id);
    // An empty string counts as missing, so the box always has some words.
    return text.empty() ? fallback : text;
}

} // namespace

std::string_view ShellCaption()
{
    // The view refers to the shared caption, so don't keep it across SetShellCaption().
    return shellCaption;
}

void SetShellCaption(std::string_view caption)
{
    shellCaption.assign(caption);
}

void SystemErrorBox(LauncherStrings text, std::source_location where)
{
    const std::string report =
        fmt::format("{}\nFile: {}\tLine: {}\nPlease contact Halvor Support.", textOr(text, "<unknown system error>"),
                    platform::files::lastPart(where.file_name()), where.line());
    platform::messageBox({}, report, shellCaption, platform::BoxIcon::Error);
}

void FileErrorBox(platform::Window owner, std::string_view fileName, LauncherStrings text, platform::BoxIcon icon)
{
    const std::string report = fmt::format("File: {}\n\n{}", fileName, textOr(text, "<unknown file error>"));
    platform::messageBox(owner, report, shellCaption, icon);
}

void ShellFatal(LauncherStrings text, std::source_location where)
{
    // Passing `where` on makes the report name the caller of ShellFatal() instead of this line.
    SystemErrorBox(text, where);
    StopShellMusic();
    throw platform::FatalError();
}

void StopShellMusic()
{
    StopMusic();
}

} // namespace toolkit
