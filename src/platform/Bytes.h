#pragma once

/// Files are bytes. Every format's reader and writer go field by field, little-endian, through these two classes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view textOf(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Never reads past its bytes: a read that would gives zeros and fails the reader for good. So a format reads all of
/// its fields and asks ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool ok() const { return !failed_; }
    /// For a field whose value the format does not allow.
    void fail() { failed_ = true; }

    std::size_t position() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

    void seek(std::size_t position)
    {
        failed_ |= position > bytes_.size();
        position_ = std::min(position, bytes_.size());
    }
    void skip(std::size_t count) { bytes(count); }

    /// The next bytes, or none at all if there are too few.
    ByteView bytes(std::size_t count)
    {
        if (count > remaining()) {
            failed_ = true;
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }
    void read(std::span<std::uint8_t> into)
    {
        const ByteView from = bytes(into.size());
        std::fill(std::copy(from.begin(), from.end(), into.begin()), into.end(), 0);
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::int8_t i8() { return static_cast<std::int8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::int16_t i16() { return static_cast<std::int16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }
    std::int32_t i32() { return static_cast<std::int32_t>(number(4)); }

    /// A field of `width` bytes holding a text, which ends at the first zero or with the field.
    std::string text(std::size_t width)
    {
        const std::string_view field = textOf(bytes(width));
        return std::string(field.substr(0, field.find('\0')));
    }
    /// A text of any length, ended by a zero.
    std::string terminatedText()
    {
        const std::size_t length = textOf(bytes_.subspan(position_)).find('\0');
        return text(length == std::string_view::npos ? remaining() + 1 : length + 1);
    }
    /// Reads as many bytes as `tag` has, and tells whether they are that tag.
    bool matches(std::string_view tag) { return textOf(bytes(tag.size())) == tag; }

private:
    std::uint32_t number(std::size_t width)
    {
        std::uint32_t value = 0;
        int shift = 0;
        for (const std::uint32_t byte : bytes(width)) {
            value |= byte << shift;
            shift += 8;
        }
        return value;
    }

    ByteView bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

/// Appends fields to a growing block of bytes. A number keeps as many of its low bits as its field has.
class ByteWriter {
public:
    std::size_t size() const { return bytes_.size(); }
    const Bytes& data() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

    void u8(std::int64_t value) { number(value, 1); }
    void i8(std::int64_t value) { number(value, 1); }
    void u16(std::int64_t value) { number(value, 2); }
    void i16(std::int64_t value) { number(value, 2); }
    void u32(std::int64_t value) { number(value, 4); }
    void i32(std::int64_t value) { number(value, 4); }

    void bytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }
    void padTo(std::size_t size) { bytes_.resize(std::max(size, bytes_.size())); }
    /// The characters alone, with no terminator.
    void tag(std::string_view tag) { bytes(bytesOf(tag)); }
    /// A field of `width` bytes: the text, cut to leave room for its terminator, and then zeros.
    void text(std::string_view text, std::size_t width)
    {
        const std::size_t end = size() + width;
        tag(text.substr(0, width - 1));
        padTo(end);
    }
    void terminatedText(std::string_view text) { this->text(text, text.size() + 1); }

    /// Fills in a field that was written before its value was known.
    void patchU16(std::size_t position, std::int64_t value) { store(position, value, 2); }
    void patchU32(std::size_t position, std::int64_t value) { store(position, value, 4); }

private:
    void number(std::int64_t value, std::size_t width)
    {
        zeros(width);
        store(size() - width, value, width);
    }
    void store(std::size_t position, std::int64_t value, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i)
            bytes_.at(position + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }

    Bytes bytes_;
};

} // namespace platform
