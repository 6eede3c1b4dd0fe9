/*
 * Splits a tagged chunk into views of its entries, following the offset table at the start of its
 * body.
 */
#include "engine/Polyvane/LibraryFile.h"

namespace engine {

std::optional<std::vector<platform::ByteView>> LibraryEntries(platform::ByteView file, std::string_view tag)
{
    platform::ByteReader chunk(file);
    if (!chunk.matches(tag))
        return std::nullopt;
    const platform::ByteView body = chunk.bytes(chunk.u32());

    std::vector<platform::ByteView> entries;
    platform::ByteReader table(body);
    while (const std::size_t offset = table.u32()) {
        // Offsets count from the table's own start, so no entry can have offset 0, which marks the
        // end.
        if (offset >= body.size())
            return std::nullopt;
        entries.push_back(body.subspan(offset));
    }
    return table.ok() ? std::optional(entries) : std::nullopt;
}

} // namespace engine
