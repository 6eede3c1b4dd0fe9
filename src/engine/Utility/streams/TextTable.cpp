#include "engine/Utility/streams/TextTable.h"

#include "engine/Utility/streams/Stream.h"

#include <algorithm>

// After one word that holds the size of the rest, a table is an index of 16-bit words and then the texts. The index
// gives, for each group, the word at which its entries begin, and then for each entry the offset of its text.

namespace engine {
namespace {

constexpr int WordSize = 2;
constexpr int IndexStart = WordSize;

int indexWord(Stream& stream, int word)
{
    return stream.ready() && stream.seek(IndexStart + word * WordSize) ? stream.readU16() : 0;
}

} // namespace

std::optional<std::string> TextTable::readString(Stream& stream, int group, int entry)
{
    if (!stream.ready() || !stream.seek(0))
        return std::nullopt;
    const int dataSize = stream.readU16();
    const int groups = indexWord(stream, 0);
    const int indexWords = indexWord(stream, groups) / WordSize;
    if (group < 0 || group >= groups || entry < 0)
        return std::nullopt;

    const int groupStart = indexWord(stream, group);
    const int groupEnd = group + 1 < groups ? indexWord(stream, group + 1) : indexWords;
    if (groupStart < groups || groupEnd > indexWords || entry >= groupEnd - groupStart)
        return std::nullopt;

    const int word = groupStart + entry;
    const int start = indexWord(stream, word);
    const int end = word + 1 < indexWords ? indexWord(stream, word + 1) : dataSize;
    if (!stream.ready() || start >= end || !stream.seek(IndexStart + start))
        return std::nullopt;

    const auto bytes = stream.readBytes(static_cast<std::size_t>(end - start));
    const auto terminator = std::ranges::find(bytes, 0);
    if (terminator == bytes.end())
        return std::nullopt;
    return std::string(bytes.begin(), terminator);
}

std::optional<std::vector<std::string>> TextTable::readGroup(Stream& stream, int group, int count)
{
    std::vector<std::string> texts;
    for (int entry = 0; entry < count; ++entry) {
        auto text = readString(stream, group, entry);
        if (!text)
            return std::nullopt;
        texts.push_back(ExpandLineBreaks(std::move(*text)));
    }
    return texts;
}

std::string ExpandLineBreaks(std::string text)
{
    std::ranges::replace(text, '\\', '\n');
    return text;
}

} // namespace engine
