/*
 * Puts a platform::DiskFile behind the stream's sticky status, so that a failed read, write or
 * seek is recorded there and stops the operations after it.
 */
#include "engine/Utility/streams/FileStream.h"

namespace engine {

bool DiskStream::openAs(std::string_view path, platform::DiskFile::Mode mode)
{
    file_ = platform::DiskFile(path, mode);
    return setStatus(file_ ? StreamStatus::Ready : StreamStatus::Failed);
}

bool DiskStream::close()
{
    file_.close();
    setStatus(StreamStatus::Closed);
    return true;
}

std::int32_t DiskStream::size()
{
    return clearEnd() ? static_cast<std::int32_t>(file_.size()) : 0;
}

bool DiskStream::seek(std::int32_t position)
{
    return clearEnd() && (file_.seek(position) >= 0 || setStatus(StreamStatus::Failed));
}

bool DiskStream::write(std::span<const std::uint8_t> bytes)
{
    // The base class settles both cases: a stream that is not ready keeps its status, and a ready
    // one becomes Refused.
    if (!ready() || !query().canWrite)
        return Stream::write(bytes);
    return file_.write(bytes) || setStatus(StreamStatus::Failed);
}

bool DiskStream::read(std::span<std::uint8_t> buffer)
{
    if (!ready())
        return false;
    if (!query().canRead)
        return setStatus(StreamStatus::Refused);
    if (file_.read(buffer) == buffer.size())
        return true;
    // A short read that stopped before the file's end is a failure; one that got there is the End.
    return setStatus(file_.position() < file_.size() ? StreamStatus::Failed : StreamStatus::End);
}

bool FileStream::open(std::string_view path)
{
    return openAs(path, platform::DiskFile::Mode::Append) && DiskStream::seek(0);
}

} // namespace engine
