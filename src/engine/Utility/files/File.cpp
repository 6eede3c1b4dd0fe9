/*
 * Puts a disk file and a volume member behind one interface. The disk is tried first, so a file
 * there hides a member of the same name, and both parts are closed before another file is opened.
 */
#include "engine/Utility/files/File.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> File::load(std::string_view name)
{
    File file;
    file.open(name);
    // The result of open needs no check, as readBytes gives none when nothing is open.
    return file.readRest();
}

bool File::save(std::string_view name, std::span<const std::uint8_t> bytes)
{
    return platform::files::write(DosFile::localPath(name), bytes);
}

bool File::open(std::string_view name)
{
    close();
    return disk_.open(name) || member_.open(name);
}

bool File::create(std::string_view name)
{
    close();
    return disk_.create(name);
}

bool File::append(std::string_view name)
{
    close();
    return disk_.open(name) ? disk_.seek(0, SeekOrigin::End) >= 0 : disk_.create(name);
}

void File::close()
{
    forgetOpenChunks();
    member_.close();
    disk_.close();
}

std::int32_t File::seek(std::int32_t offset, SeekOrigin origin)
{
    return openPart().seek(offset, origin);
}

AFile& File::openPart()
{
    if (disk_.isOpen())
        return disk_;
    // With nothing open, calls end up at the closed member, whose seek gives 0 and whose read
    // fails.
    return member_;
}

} // namespace engine
