/*
 * Writes each record's head twice: beginRecord puts a placeholder at the current position, and
 * endRecord goes back to fill in the real head once the body's end is known.
 */
#include "engine/Utility/streams/ChunkWriter.h"

namespace engine {

bool ChunkWriter::open(std::string_view path)
{
    openRecords_.clear();
    return FileStream::open(path) && seek(size());
}

bool ChunkWriter::beginRecord(std::string_view tag)
{
    const auto placeholder = openRecords_.placeholder(tag);
    if (!placeholder || !write(*placeholder))
        return false;
    openRecords_.push(tag, tell());
    return true;
}

bool ChunkWriter::endRecord()
{
    if (openRecords_.empty())
        return false;
    const std::int32_t end = tell();
    const ChunkHead head = openRecords_.headEndingAt(end);
    // The last seek returns to the end, so that the next write follows the body.
    if (head.length <= 0 || !seek(openRecords_.headPosition()) || !write(head.encode()) || !seek(end))
        return false;
    openRecords_.pop();
    return true;
}

} // namespace engine
