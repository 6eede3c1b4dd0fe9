/*
 * Turns the game's file names into disk paths by means of two roots, and opens, creates and seeks
 * the files there. The roots and the prompt's owner are shared by all objects, so they should be
 * set before relative names are used; an empty root leaves such a name unchanged.
 */
#include "engine/Utility/files/DosFile.h"

#include "engine/Utility/Reporter.h"
#include "platform/dialogs/MessageBox.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using platform::DiskFile;

constexpr std::int32_t MaxPosition = std::numeric_limits<std::int32_t>::max();

std::string localRootFolder;
std::string cdRootFolder;
platform::Window promptOwner;

bool setRoot(std::string& root, std::string_view folder)
{
    root = folder;
    // Paths are made by plainly joining root and name, so the separator has to be part of the
    // root.
    if (!root.empty() && !root.ends_with('\\'))
        root += '\\';
    return !root.empty();
}

void askForCd(std::string_view name)
{
    const platform::Answer answer = platform::messageBox(promptOwner, "Please insert the Pennantry CD into your drive.",
                                                         "Failure opening " + std::string(name),
                                                         platform::BoxIcon::None, platform::BoxButtons::RetryCancel);
    // Returning from here means another try, so any answer but Retry has to end in FatalError.
    if (answer != platform::Answer::Retry)
        FatalError("CD not present.  Required for Pennantry");
}

} // namespace

bool DosFile::setLocalRoot(std::string_view folder)
{
    return setRoot(localRootFolder, folder);
}

bool DosFile::setCdRoot(std::string_view folder)
{
    return setRoot(cdRootFolder, folder);
}

const std::string& DosFile::localRoot()
{
    return localRootFolder;
}

const std::string& DosFile::cdRoot()
{
    return cdRootFolder;
}

void DosFile::setPromptOwner(platform::Window owner)
{
    promptOwner = owner;
}

std::string DosFile::localPath(std::string_view name)
{
    return (platform::files::isAbsolute(name) ? "" : localRoot()) + std::string(name);
}

std::int32_t DosFile::freeDiskSpace()
{
    // The limit is applied in 64 bits, before narrowing: 5,000,000,000 free bytes are given as
    // 2,147,483,647 and do not wrap round.
    return static_cast<std::int32_t>(std::min<std::uint64_t>(platform::files::freeSpace(), MaxPosition));
}

bool DosFile::open(std::string_view name, Need need)
{
    close();
    // An absolute name gets this one attempt, with no CD root and no prompt, even when the file is
    // required.
    if (openPath(localPath(name)) || platform::files::isAbsolute(name))
        return isOpen();
    // The CD root is tried before the need is looked at, so an optional file gets one attempt
    // there, while a required one is tried again after each prompt.
    while (!openPath(cdRoot() + std::string(name)) && need == Need::Required)
        askForCd(name);
    return isOpen();
}

bool DosFile::openPath(const std::string& path)
{
    file_ = DiskFile(path, DiskFile::Mode::UpdateOrRead);
    return isOpen();
}

bool DosFile::create(std::string_view name)
{
    close();
    file_ = DiskFile(localPath(name), DiskFile::Mode::Create);
    return isOpen();
}

void DosFile::close()
{
    // The open chunks hold positions in the file being closed, which would be wrong for the next
    // file opened through this object.
    forgetOpenChunks();
    file_.close();
}

std::int32_t DosFile::seek(std::int32_t offset, SeekOrigin origin)
{
    // Only large positions are limited, so the negative result of a refused seek gets through to
    // the caller.
    return isOpen() ? static_cast<std::int32_t>(std::min<std::int64_t>(file_.seek(offset, origin), MaxPosition)) : 0;
}

} // namespace engine
