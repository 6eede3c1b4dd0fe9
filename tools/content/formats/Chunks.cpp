/*
 * Puts a head with tag, body size and nesting mark before a body, and joins byte blocks. Plain and
 * nested chunks share one routine and differ only in the mark.
 */
#include "content/formats/Chunks.h"

#include "engine/Utility/files/ChunkHead.h"

namespace content {
namespace {

Bytes headed(std::string_view tag, ByteView body, bool nested)
{
    require(tag.size() == engine::ChunkHead::TagSize, "a chunk's tag has four characters");
    ByteWriter out;
    // The size counts the body alone, without the head.
    out.bytes(engine::ChunkHead{std::string(tag), static_cast<std::int32_t>(body.size()), nested}.encode());
    out.bytes(body);
    return out.take();
}

} // namespace

Bytes chunk(std::string_view tag, ByteView body)
{
    return headed(tag, body, false);
}

Bytes nestedChunk(std::string_view tag, const std::vector<Bytes>& chunks)
{
    return headed(tag, joined(chunks), true);
}

Bytes joined(const std::vector<Bytes>& pieces)
{
    ByteWriter out;
    for (const Bytes& piece : pieces)
        out.bytes(piece);
    return out.take();
}

} // namespace content
