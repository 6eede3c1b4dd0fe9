/*
 * Finds records in a file of nested, tagged chunks by the path of their tags. findRecord() walks
 * the heads in file order, and search_ keeps the place of that walk: the current record's body and
 * path, and the end of the container at each depth. A search goes on from there where it can, and
 * starts again from the top of the file where it must.
 */
#include "engine/Utility/streams/ChunkReader.h"

#include "engine/Utility/files/ChunkHead.h"

namespace engine {

bool ChunkReader::open(std::string_view path)
{
    const bool opened = VolumeAwareReader::open(path);
    // The whole file acts as the outermost container, so top-level records are handled like any
    // other children.
    search_.containers[0] = {size(), true};
    rewind();
    return opened;
}

std::int32_t ChunkReader::findRecord(std::string_view tagPath, int occurrence)
{
    if (tagPath.empty() || tagPath.size() % ChunkHead::TagSize != 0 || occurrence < Again)
        return NotFound;

    const bool samePath = tagPath == search_.path;
    const int counted = samePath ? search_.occurrence : 0; // 0 when the matches so far were not counted
    const bool unread = tell() == search_.position;
    // Next gives the current record again as long as nothing has been read from its body.
    if (samePath && (occurrence == Again || (occurrence == Next ? unread : occurrence == counted)))
        return returnToBody();

    const Search before = search_;
    int matches = 1;
    if (occurrence <= Next) {
        // Without a count the search takes the first match from here on, and 0 marks its number as
        // unknown.
        occurrence = counted > 0 ? counted + 1 : 0;
    } else if (counted > 0 && counted < occurrence) {
        // From the second match, the fifth is three further on. An earlier one can only be reached
        // from the start of the file.
        matches = occurrence - counted;
    } else {
        rewind();
        matches = occurrence;
    }

    if (!passMatches(tagPath, matches)) {
        // A failed search leaves the previous record current, with the stream back at the start of
        // its body.
        search_ = before;
        returnToBody();
        return NotFound;
    }
    search_.occurrence = occurrence;
    return search_.position;
}

std::optional<std::string> ChunkReader::readString(std::size_t maxLength)
{
    std::string text;
    while (const std::uint8_t character = readU8()) {
        // With a maximum of 8, eight characters and the closing zero pass, and a ninth marks the
        // stream as damaged.
        if (text.size() == maxLength)
            setStatus(StreamStatus::Damaged);
        text += static_cast<char>(character);
    }
    return ready() ? std::optional(text) : std::nullopt;
}

bool ChunkReader::seek(std::int32_t position)
{
    if (!clearEnd())
        return false;
    search_.position = position;
    // The old record's length no longer applies, and would make the next search skip too far.
    search_.length = 0;
    search_.depth = 1;
    return VolumeAwareReader::seek(position);
}

void ChunkReader::rewind()
{
    const Container file = search_.containers[0];
    search_ = {};
    search_.containers[0] = file;
}

std::int32_t ChunkReader::returnToBody()
{
    // The base class's seek is named because the override here would wipe the length and depth of
    // the current record.
    return VolumeAwareReader::seek(search_.position) ? search_.position : NotFound;
}

bool ChunkReader::passMatches(std::string_view tagPath, int matches)
{
    while (matches > 0) {
        if (!enterNextRecord())
            return false;
        if (search_.path == tagPath)
            --matches;
    }
    return true;
}

/// Makes the next record in the file current: a record's children come before its siblings.
bool ChunkReader::enterNextRecord()
{
    Search& at = search_;
    // A nested record's first child starts right at its body, so only a plain body is skipped.
    if (!at.containers[at.depth].nested)
        at.position += at.length;
    // Several containers can end at the same byte, so the climb goes on until one has more to
    // give.
    while (at.position == at.containers[at.depth].end) {
        if (at.depth == 0)
            return false;
        --at.depth;
    }

    ChunkHead::Bytes bytes{};
    if (!at.containers[at.depth].nested || at.depth == MaxDepth || returnToBody() == NotFound || !read(bytes))
        return false;
    const ChunkHead head = ChunkHead::decode(bytes);
    at.position += ChunkHead::Size;
    if (head.length > at.containers[0].end - at.position)
        return false;

    // Depth is the number of records around this one, so the cut keeps just their tags: none at
    // the top level, two at depth 2.
    at.path.resize(at.depth * ChunkHead::TagSize);
    at.path += head.tag;
    at.length = head.length;
    at.containers[++at.depth] = {at.position + head.length, head.nested};
    return true;
}

} // namespace engine
