#pragma once

/// The bounded memory stream on which the game's objects save and load themselves, for game.sav and for the replay.
///
/// An object names its fields once, for both directions:
///
///     void Runner::transfer(engine::Transfer& io) { io(position_, speed_, state_, timer_).as<std::int8_t>(base_); }
///     bool Runner::save(engine::MemBuf& buffer) const { return buffer.put(*this); }
///     bool Runner::load(engine::MemBuf& buffer) { return buffer.get(*this); }

#include "engine/Math/Flags16.h"
#include "engine/Math/Vec.h"
#include "engine/Utility/memory/Memory.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace engine {

class AFile;

static_assert(std::endian::native == std::endian::little);

/// An operation that does not fit returns false and changes nothing.
class MemBuf {
public:
    MemBuf() = default;
    MemBuf(const MemBuf&) = delete;
    MemBuf& operator=(const MemBuf&) = delete;

    /// Replaces what the buffer held by that many bytes of its own, all zero.
    bool allocate(int size);

    /// Replaces it by the caller's memory, which must outlive its use here.
    bool attach(std::span<std::uint8_t> memory);
    void release();

    std::span<std::uint8_t> bytes() const { return bytes_; }
    int size() const { return static_cast<int>(bytes_.size()); }
    int position() const { return static_cast<int>(position_); }
    int remaining() const { return size() - position(); }
    bool setPosition(int position);
    void rewind() { position_ = 0; }

    bool skip(int count);
    bool read(std::span<std::uint8_t> destination);
    bool write(std::span<const std::uint8_t> source);
    bool copyFrom(MemBuf& other, int count);
    bool readFrom(AFile& file, int count);
    bool writeTo(AFile& file, int count);

    /// Writes or reads anything that Transfer knows, and stops at the first value that does not fit.
    template <class... Values>
    bool put(const Values&... values);
    template <class... Values>
    bool get(Values&... values);

    /// Writes the 32-bit words in which the next `count` bytes of two buffers differ: how many, then the index and
    /// the newer value of each. There must be room for the largest record possible. All three positions advance.
    bool diff(MemBuf& older, MemBuf& newer, int count);

    /// Patches the words from this buffer's position on, which stays where it is, with the next record of diff.
    bool applyDiff(MemBuf& difference);

    /// The Checksum of the first bytes, wherever the position is.
    std::uint32_t crc16(int count) const;

private:
    friend class Transfer;

    bool fits(std::int64_t count) const { return count >= 0 && count <= remaining(); }
    std::span<std::uint8_t> ahead(int count) const
    {
        return bytes_.subspan(position_, static_cast<std::size_t>(count));
    }

    VBlock owned_;
    std::span<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

/// Arrays of numbers lie in memory as they are stored, and a roster saves thousands of them after every pitch.
template <class Field>
constexpr bool isPlainBlock = std::is_integral_v<Field> && !std::is_same_v<Field, bool>;
template <class Element, std::size_t Count>
constexpr bool isPlainBlock<std::array<Element, Count>> = isPlainBlock<Element>;

/// Moves fields between an object and a MemBuf, little-endian and unpadded. After one failure it does nothing more.
///
/// It knows integers, enums and floats (in their own width), bools (one byte), arrays of what it knows, and every
/// type that has a member `transfer(Transfer&)` or a function `transfer(Transfer&, Type&)` beside it.
class Transfer {
public:
    enum class Direction { Save, Load };

    Transfer(MemBuf& buffer, Direction direction) : buffer_(buffer), direction_(direction) {}

    bool loading() const { return direction_ == Direction::Load; }
    bool saving() const { return direction_ == Direction::Save; }
    bool ok() const { return ok_; }
    MemBuf& buffer() const { return buffer_; }

    template <class... Fields>
    Transfer& operator()(Fields&... fields)
    {
        (field(fields), ...);
        return *this;
    }

    /// Numbers, enums or bools that are stored in another width than they have in memory.
    template <class Stored, class... Fields>
    Transfer& as(Fields&... fields)
    {
        (number<Stored>(fields), ...);
        return *this;
    }

    /// A count, an index or an enum. A loaded value outside low..high fails, and the field keeps what it had.
    template <class Field>
    Transfer& within(Field& value, std::type_identity_t<Field> low, std::type_identity_t<Field> high)
    {
        Field moved = value;
        field(moved);
        if (loading() && require(low <= moved && moved <= high).ok())
            value = moved;
        return *this;
    }

    /// The same for each element of an array.
    template <class Field, std::size_t Count>
    Transfer& within(std::array<Field, Count>& values, Field low, Field high)
    {
        if (saving())
            return whole(values);
        for (Field& value : values)
            within(value, low, high);
        return *this;
    }

    /// A record of nothing but numbers, in the order and the widths in which they are declared.
    template <class Record>
    Transfer& whole(Record& record)
    {
        static_assert(std::has_unique_object_representations_v<Record>, "padding would be stored");
        // In line, with its size known, since a roster saves a few hundred of them twice a pitch.
        if (!require(buffer_.fits(sizeof record)).ok())
            return *this;
        std::uint8_t* const bytes = buffer_.bytes_.data() + buffer_.position_;
        buffer_.position_ += sizeof record;
        if (loading())
            std::memcpy(&record, bytes, sizeof record);
        else
            std::memcpy(bytes, &record, sizeof record);
        return *this;
    }

    /// A text in a field of that many bytes, terminator included; a longer one is cut.
    Transfer& text(std::string& value, std::size_t fieldSize);

    /// Zeros when saving, skipped when loading.
    Transfer& padding(int count);

    /// Fails the transfer unless the condition holds.
    Transfer& require(bool condition)
    {
        ok_ = ok_ && condition;
        return *this;
    }

private:
    template <class Field>
    void field(Field& value)
    {
        static_assert(!std::is_const_v<Field>, "a constant cannot be loaded");
        if constexpr (std::is_same_v<Field, bool>) {
            number<std::uint8_t>(value);
        } else if constexpr (std::is_enum_v<Field>) {
            number<std::underlying_type_t<Field>>(value);
        } else if constexpr (std::is_integral_v<Field>) {
            number<Field>(value);
        } else if constexpr (std::is_floating_point_v<Field>) {
            auto bits = std::bit_cast<std::conditional_t<sizeof(Field) == 4, std::uint32_t, std::uint64_t>>(value);
            field(bits);
            if (loading())
                value = std::bit_cast<Field>(bits);
        } else if constexpr (requires { value.transfer(*this); }) {
            value.transfer(*this);
        } else if constexpr (requires { transfer(*this, value); }) {
            transfer(*this, value);
        } else if constexpr (isPlainBlock<Field>) {
            whole(value);
        } else {
            for (auto& element : value)
                field(element);
        }
    }

    template <class Stored, class Field>
    void number(Field& value)
    {
        // In line, since a replay saves some two hundred numbers on every tick.
        if (!require(buffer_.fits(sizeof(Stored))).ok())
            return;
        std::uint8_t* const bytes = buffer_.bytes_.data() + buffer_.position_;
        buffer_.position_ += sizeof(Stored);
        // The direction is asked once: a byte written may be any object, so it would be read again at every byte.
        if (loading()) {
            std::uint64_t bits = 0;
            for (std::size_t place = 0; place < sizeof(Stored); ++place)
                bits |= std::uint64_t{bytes[place]} << (8 * place);
            value = static_cast<Field>(static_cast<Stored>(bits));
        } else {
            // Through the unsigned type of its width, so that a negative number keeps only its own bytes' bits.
            const auto bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Stored>>(value));
            for (std::size_t place = 0; place < sizeof(Stored); ++place)
                bytes[place] = static_cast<std::uint8_t>(bits >> (8 * place));
        }
    }

    bool moveBytes(std::span<std::uint8_t> bytes);

    MemBuf& buffer_;
    Direction direction_;
    bool ok_ = true;
};

void transfer(Transfer& io, Vec2& vector);
void transfer(Transfer& io, Vec3& vector);
void transfer(Transfer& io, LongVec2& vector);
void transfer(Transfer& io, LongVec3& vector);
void transfer(Transfer& io, Angles3& angles);
void transfer(Transfer& io, Flags16& flags);

template <class... Values>
bool MemBuf::put(const Values&... values)
{
    // Saving only reads the fields, but it goes through the same function as loading.
    return Transfer(*this, Transfer::Direction::Save)(const_cast<Values&>(values)...).ok();
}

template <class... Values>
bool MemBuf::get(Values&... values)
{
    return Transfer(*this, Transfer::Direction::Load)(values...).ok();
}

} // namespace engine
