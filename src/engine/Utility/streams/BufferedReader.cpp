/*
 * Serves reads from a buffered stretch of the source and refills it when it is used up. The
 * position a caller sees is bufferStart_ plus next_, while the source itself stands where the last
 * refill left it.
 */
#include "engine/Utility/streams/BufferedReader.h"

#include <algorithm>

namespace engine {

BufferedReader::BufferedReader(Stream* source, std::size_t bufferSize) : buffer_(std::max<std::size_t>(bufferSize, 1))
{
    attach(source);
}

void BufferedReader::attach(Stream* source)
{
    // Attaching the same source again skips the seek back: the buffered bytes are dropped, and
    // reading goes on from where the source now stands.
    if (source != source_)
        detach();
    source_ = source;
    bufferStart_ = source ? source->tell() : 0;
    valid_ = next_ = 0;
    setStatus(source ? source->status() : StreamStatus::NoSource);
}

void BufferedReader::detach()
{
    if (source_)
        source_->seek(bufferStart_ + static_cast<std::int32_t>(next_));
    source_ = nullptr;
    setStatus(StreamStatus::NoSource);
}

bool BufferedReader::seek(std::int32_t position)
{
    if (!clearEnd())
        return false;
    // The place just after the last valid byte still counts as inside. With 50 valid bytes from
    // 100 on, 150 is kept, and the next read refills from there.
    if (position < bufferStart_ || static_cast<std::size_t>(position - bufferStart_) > valid_)
        return refill(position);
    next_ = static_cast<std::size_t>(position - bufferStart_);
    return true;
}

bool BufferedReader::read(std::span<std::uint8_t> buffer)
{
    while (ready() && !buffer.empty()) {
        if (next_ == valid_)
            refill(tell());
        const auto piece = std::span(buffer_).subspan(next_, std::min(buffer.size(), valid_ - next_));
        std::ranges::copy(piece, buffer.begin());
        next_ += piece.size();
        buffer = buffer.subspan(piece.size());
    }
    return ready();
}

bool BufferedReader::refill(std::int32_t position)
{
    bufferStart_ = position;
    valid_ = next_ = 0;
    // Reaching the end is no failure here, because the last stretch of a source seldom fills the
    // buffer.
    if (!source_->seek(position) || (!source_->read(buffer_) && source_->status() != StreamStatus::End))
        return setStatus(source_->status());
    // The source's own movement tells how much arrived: a refill at 100 that leaves it at 120
    // gives 20 valid bytes.
    valid_ = static_cast<std::size_t>(std::max(source_->tell() - position, 0));
    return valid_ > 0 || setStatus(StreamStatus::End);
}

} // namespace engine
