/*
 * Converts chunk heads to and from their eight bytes, searches a run of chunks in memory, and
 * keeps the stack of chunks being written. A writer asks for the placeholder before it pushes,
 * since only that call checks the tag's length and the depth, and takes the finished head before
 * it pops.
 */
#include "engine/Utility/files/ChunkHead.h"

#include "platform/Bytes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t NestedFlag = 0x80000000;
constexpr std::int32_t UnknownLength = 0x23232323; // "####"
constexpr std::size_t MaxOpenChunks = 2;

} // namespace

ChunkHead ChunkHead::decode(std::span<const std::uint8_t, Size> bytes)
{
    const std::uint32_t field = platform::ByteReader(bytes.subspan(TagSize)).u32();
    // Masking off the flag keeps the length from being negative, which lets FindChunk cast it to
    // an unsigned size.
    return {std::string(bytes.begin(), bytes.begin() + TagSize), static_cast<std::int32_t>(field & ~NestedFlag),
            (field & NestedFlag) != 0};
}

ChunkHead::Bytes ChunkHead::encode() const
{
    Bytes bytes{};
    std::copy_n(tag.begin(), std::min(tag.size(), TagSize), bytes.begin());
    const std::uint32_t field = static_cast<std::uint32_t>(length) | (nested ? NestedFlag : 0);
    // The lowest byte goes first: a nested chunk of 16 bytes has the field 0x80000010, stored as
    // 10 00 00 80.
    for (std::size_t place = 0; place < sizeof field; ++place)
        bytes[TagSize + place] = static_cast<std::uint8_t>(field >> (8 * place));
    return bytes;
}

std::optional<std::span<const std::uint8_t>> FindChunk(std::span<const std::uint8_t> bytes, std::string_view tag)
{
    // Only chunks at this level are compared. To reach one inside another, search again in the
    // body that was returned. A tail shorter than a head ends the search.
    while (bytes.size() >= ChunkHead::Size) {
        const ChunkHead head = ChunkHead::decode(bytes.first<ChunkHead::Size>());
        const auto length = static_cast<std::size_t>(head.length);
        bytes = bytes.subspan(ChunkHead::Size);
        if (length > bytes.size())
            break;
        if (head.tag == tag)
            return bytes.first(length);
        bytes = bytes.subspan(length);
    }
    return std::nullopt;
}

std::optional<ChunkHead::Bytes> OpenChunks::placeholder(std::string_view tag) const
{
    if (tag.size() != ChunkHead::TagSize || chunks_.size() == MaxOpenChunks)
        return std::nullopt;
    return ChunkHead{std::string(tag), UnknownLength, false}.encode();
}

void OpenChunks::push(std::string_view tag, std::int32_t bodyStart)
{
    // The outer chunk becomes nested as soon as a second one opens in it, and its head says so
    // once it is ended.
    if (!chunks_.empty())
        chunks_.back().nested = true;
    chunks_.push_back({std::string(tag), bodyStart, false});
}

ChunkHead OpenChunks::headEndingAt(std::int32_t end) const
{
    // At least one chunk must be open here, which AFile::endChunk checks beforehand.
    const Chunk& chunk = chunks_.back();
    return {chunk.tag, end - chunk.bodyStart, chunk.nested};
}

} // namespace engine
