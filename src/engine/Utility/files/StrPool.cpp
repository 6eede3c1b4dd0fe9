/*
 * Reads a text file whole, parses it into a separate list, and takes that list over only when all
 * of it is sound, so a pool is either complete or empty.
 */
#include "engine/Utility/files/StrPool.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace engine {
namespace {

// The layout is version, count, one offset for each text and the size of the text block, all in 16
// bits, and then the block itself.
std::optional<std::vector<std::string>> parsePool(std::span<const std::uint8_t> bytes)
{
    platform::ByteReader in(bytes);
    const std::uint16_t version = in.u16();
    std::vector<std::size_t> offsets(in.u16());
    for (std::size_t& offset : offsets)
        offset = in.u16();
    const std::size_t textSize = in.u16();
    if (!in.ok() || version != StrPool::Version || textSize != in.remaining())
        return std::nullopt;

    const auto texts = bytes.last(textSize);
    std::vector<std::string> strings;
    for (const std::size_t offset : offsets) {
        // In a block of "Hi" and "Yo", each followed by a zero byte, offsets 0 and 3 give the two
        // texts. An offset of 9 is held to 6, where nothing is left to search, so the pool is
        // refused.
        const auto rest = texts.subspan(std::min(offset, textSize));
        const auto end = std::ranges::find(rest, 0);
        if (end == rest.end())
            return std::nullopt;
        strings.emplace_back(rest.begin(), end);
    }
    return strings;
}

} // namespace

bool StrPool::load(std::string_view fileName)
{
    strings_.clear();
    File file;
    if (!file.open(fileName))
        return AssertionFailed(fileName);
    const auto bytes = file.readRest();
    if (!bytes || bytes->size() > MaxFileSize)
        return AssertionFailed();
    auto strings = parsePool(*bytes);
    if (!strings)
        return AssertionFailed();
    strings_ = std::move(*strings);
    return true;
}

const char* StrPool::string(int index) const
{
    // The pointer belongs to the pool and is no longer valid after the next load.
    return index >= 0 && index < count() ? strings_[static_cast<std::size_t>(index)].c_str() : nullptr;
}

} // namespace engine
