/*
 * Parses an image's head and hands out its pixels. A raw image in memory is returned as a view of
 * the record, without a copy. Others are read from their stream, unpacked, or both, into one work
 * buffer that all images share, so callers must use the result before they ask for another.
 */
#include "modules/KDSim/stadium/figures/DBMImage.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/coding/Crush.h"
#include "engine/Utility/files/AFile.h"

namespace ballpark {

namespace {

constexpr unsigned CrushedFlag = 1;
/// Sides are 16-bit on the screen.
constexpr std::uint32_t MaxSide = 0x7FFF;

std::array<std::uint8_t, DBMImage::MaxSize> workBuffer;
std::array<std::uint8_t, 16384> readBuffer;

} // namespace

std::uint32_t DBMImage::readHead(platform::ByteReader& head)
{
    const std::uint32_t width = head.u32();
    const std::uint32_t height = head.u32();
    xOffset_ = wrap16(head.i32());
    yOffset_ = wrap16(head.i32());
    const std::uint32_t size = head.u32();
    const std::uint32_t crushedSize = head.u32();
    crushed_ = (head.u16() & CrushedFlag) != 0;
    storedSize_ = crushed_ ? crushedSize : size;
    // The sides are tested first: at 32767 each, the product still fits in 32 bits, so the
    // comparison with the size cannot be fooled by wrapping.
    if (width > MaxSide || height > MaxSide || size != width * height) {
        head.fail();
    } else {
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
    }
    return head.u32();
}

platform::ByteView DBMImage::pixels() const
{
    if (!crushed_ && !stream_)
        return data_;
    if (size() > workBuffer.size())
        return {};
    const std::span unpacked = std::span(workBuffer).first(size());

    platform::ByteView stored = data_;
    if (stream_) {
        // Crushed bytes need a staging buffer, as they are unpacked into the other one; the
        // longest accepted is 16383. Raw bytes are read straight into the work buffer.
        if (crushed_ && storedSize_ >= readBuffer.size()) {
            AssertionFailed("Crushed DBM too large for vm_buffer.");
            return {};
        }
        const std::span<std::uint8_t> into = crushed_ ? std::span(readBuffer).first(storedSize_) : unpacked;
        if (stream_->seek(streamPosition_) != streamPosition_ || !stream_->read(into))
            return {};
        stored = into;
    }
    if (crushed_ && Uncrush(unpacked, stored) != unpacked.size())
        AssertionFailed("DBMImage uncrush bug.");
    return unpacked;
}

} // namespace ballpark
