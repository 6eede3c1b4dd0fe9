/*
 * Implements the bounds-checked stream, the word-by-word difference records and the field
 * transfers that are not templates. Operations check the room first and move the position last, so
 * a refused one leaves the position alone. Transfer adds a lasting ok_ flag on top, which lets a
 * chain of fields be checked once at its end.
 */
#include "engine/Utility/memory/MemBuf.h"

#include "engine/Utility/coding/Checksum.h"
#include "engine/Utility/files/AFile.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr int WordSize = 4;
constexpr int PairSize = 2 * WordSize;

} // namespace

bool MemBuf::allocate(int size)
{
    // The old contents go first, so a failed allocation leaves an empty buffer.
    release();
    if (size < 0 || !owned_.allocate(static_cast<std::size_t>(size)))
        return false;
    bytes_ = owned_.bytes();
    return true;
}

bool MemBuf::attach(std::span<std::uint8_t> memory)
{
    release();
    bytes_ = memory;
    return memory.data() != nullptr;
}

void MemBuf::release()
{
    owned_.free();
    bytes_ = {};
    position_ = 0;
}

bool MemBuf::setPosition(int position)
{
    // The position just behind the last byte is valid: it is where a full buffer ends.
    if (position < 0 || position > size())
        return false;
    position_ = static_cast<std::size_t>(position);
    return true;
}

bool MemBuf::skip(int count)
{
    return fits(count) && setPosition(position() + count);
}

bool MemBuf::read(std::span<std::uint8_t> destination)
{
    if (!fits(std::ssize(destination)))
        return false;
    std::copy_n(bytes_.data() + position_, destination.size(), destination.data());
    position_ += destination.size();
    return true;
}

bool MemBuf::write(std::span<const std::uint8_t> source)
{
    if (!fits(std::ssize(source)))
        return false;
    std::copy_n(source.data(), source.size(), bytes_.data() + position_);
    position_ += source.size();
    return true;
}

bool MemBuf::copyFrom(MemBuf& other, int count)
{
    // The order matters: ahead may only be called once the count is known to fit, and the other
    // buffer advances only after the write has succeeded.
    return other.fits(count) && write(other.ahead(count)) && other.skip(count);
}

bool MemBuf::readFrom(AFile& file, int count)
{
    return fits(count) && file.read(ahead(count)) && skip(count);
}

bool MemBuf::writeTo(AFile& file, int count)
{
    return fits(count) && file.write(ahead(count)) && skip(count);
}

bool MemBuf::diff(MemBuf& older, MemBuf& newer, int count)
{
    // The largest record has every word changed. For 16 bytes that is 4 pairs of 8 bytes and the
    // count, 36 in all. The sum is made in 64 bits so that a large count cannot overflow.
    if (!older.fits(count) || !newer.fits(count) || !fits(std::int64_t{2} * count + WordSize))
        return false;

    // The number of changes is known only after the loop, so a second view keeps its place in
    // front of the pairs.
    MemBuf countField;
    countField.attach(ahead(WordSize));
    skip(WordSize);

    std::uint32_t changes = 0;
    const std::uint8_t* before = older.ahead(count).data();
    const std::uint8_t* after = newer.ahead(count).data();
    for (std::int32_t index = 0; index < count / WordSize; ++index, before += WordSize, after += WordSize) {
        if (std::memcmp(before, after, WordSize) != 0) {
            put(index);
            write({after, WordSize});
            ++changes;
        }
    }
    // Only whole words are compared and passed over: with a count of 10, the last 2 bytes stay
    // unread.
    older.skip(count / WordSize * WordSize);
    newer.skip(count / WordSize * WordSize);
    return countField.put(changes);
}

bool MemBuf::applyDiff(MemBuf& difference)
{
    // The check runs on a view with its own position, so a rejected record leaves the difference
    // where it was.
    MemBuf record;
    record.attach(difference.ahead(difference.remaining()));
    std::uint32_t changes = 0;
    if (!record.get(changes) || !record.fits(std::int64_t{changes} * PairSize))
        return false;

    // A damaged record must not be half applied, so every index is looked at first.
    std::uint32_t index = 0;
    for (std::uint32_t change = 0; change < changes; ++change) {
        record.get(index);
        record.skip(WordSize);
        // Index 3 needs 16 bytes from the position on.
        if (!fits((std::int64_t{index} + 1) * WordSize))
            return false;
    }

    // Steps over the count, which was read through the view.
    difference.skip(WordSize);
    for (std::uint32_t change = 0; change < changes; ++change) {
        difference.get(index);
        difference.read(bytes_.subspan(position_ + std::size_t{index} * WordSize, WordSize));
    }
    return true;
}

std::uint32_t MemBuf::crc16(int count) const
{
    // A count outside the buffer is brought into range: a negative one covers no bytes, a too
    // large one all of them.
    return Checksum(bytes_.first(static_cast<std::size_t>(std::clamp(count, 0, size()))));
}

Transfer& Transfer::text(std::string& value, std::size_t fieldSize)
{
    std::string stored = value.substr(0, fieldSize - 1);
    // Fills the rest of the field with zeros. In a field of 8, "abc" is followed by five of them.
    stored.resize(fieldSize);
    // Without a terminator, find gives npos and the text ends at fieldSize - 1. Saving leaves a
    // too long value uncut in memory.
    if (moveBytes({reinterpret_cast<std::uint8_t*>(stored.data()), fieldSize}) && loading())
        value = stored.substr(0, std::min(stored.find('\0'), fieldSize - 1));
    return *this;
}

Transfer& Transfer::padding(int count)
{
    for (int filled = 0; filled < count; ++filled) {
        std::uint8_t zero = 0;
        field(zero);
    }
    return *this;
}

bool Transfer::moveBytes(std::span<std::uint8_t> bytes)
{
    // Once ok_ is false the buffer is no longer touched.
    ok_ = ok_ && (loading() ? buffer_.read(bytes) : buffer_.write(bytes));
    return ok_;
}

void transfer(Transfer& io, Vec2& vector)
{
    io(vector.x, vector.y);
}

void transfer(Transfer& io, Vec3& vector)
{
    io(vector.xy(), vector.z);
}

void transfer(Transfer& io, LongVec2& vector)
{
    io(vector.x, vector.y);
}

void transfer(Transfer& io, LongVec3& vector)
{
    io(vector.xy(), vector.z);
}

void transfer(Transfer& io, Angles3& angles)
{
    io(angles.pitch, angles.roll, angles.heading);
}

void transfer(Transfer& io, Flags16& flags)
{
    std::uint16_t word = flags.value();
    // After a failed load the word still has its old value, so the flags do not change.
    if (io(word).loading())
        flags = Flags16(word);
}

} // namespace engine
