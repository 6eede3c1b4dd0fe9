/*
 * Presents a range of bytes in the current volume as a file of its own. The current volume is one
 * pointer shared by all members and not owned here; Volume's destructor clears it when that volume
 * goes away.
 */
#include "engine/Utility/files/VolFile.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/Volume.h"

#include <algorithm>

namespace engine {
namespace {

Volume* current = nullptr;

} // namespace

void VolFile::setVolume(Volume* volume)
{
    current = volume;
}

Volume* VolFile::currentVolume()
{
    return current;
}

bool VolFile::open(std::string_view name)
{
    close();
    const int index = current ? current->find(name) : -1;
    if (index < 0)
        return false;
    volume_ = current;
    start_ = volume_->offset(index);
    // A member ends where the next one starts: offsets 500 and 740 make 240 bytes. The directory's
    // end entry serves the last member.
    size_ = volume_->offset(index + 1) - start_;
    return true;
}

void VolFile::close()
{
    volume_ = nullptr;
    size_ = position_ = 0;
}

std::int32_t VolFile::seek(std::int32_t offset, SeekOrigin origin)
{
    const std::int64_t base = origin == SeekOrigin::End ? size_ : origin == SeekOrigin::Current ? position_ : 0;
    // The sum is made in 64 bits, so it cannot overflow before it is held to the member's range.
    position_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(base + offset, 0, size_));
    return position_;
}

bool VolFile::read(std::span<std::uint8_t> buffer)
{
    if (!isOpen() || volume_ != current || buffer.empty() || std::ssize(buffer) > size_ - position_)
        return false;
    const std::int32_t inArchive = start_ + position_;
    // Members of one volume share its file position, so each read has to seek to its own place
    // first.
    if (volume_->seek(inArchive) != inArchive || !volume_->read(buffer))
        return false;
    position_ += static_cast<std::int32_t>(buffer.size());
    return true;
}

bool VolFile::write(std::span<const std::uint8_t>)
{
    return AssertionFailed("Can't write to volume.");
}

} // namespace engine
