/// Reads the ground maps of a "GID:" file.

#include "engine/Polyvane/LibraryFile.h"
#include "engine/Polyvane/PvGround.h"

namespace engine {
namespace {

using platform::ByteReader;

/// A map's edges, and for each the line that its region tests points against.
struct EdgeTable {
    std::vector<PvEdge> edges;
    // Parallel to `edges`: the edge itself, or its twin's line with the normal reversed when it
    // has a twin.
    std::vector<PvEdge> limits;
};

// Takes two passes, because an edge may name a twin that comes later in the table.
EdgeTable readEdges(ByteReader& in, std::size_t count)
{
    EdgeTable table;
    std::vector<std::size_t> twins;
    for (std::size_t i = 0; i < count; ++i) {
        // Braced initializers are evaluated left to right, which keeps the reads in file order.
        table.edges.push_back({Vec2{in.i8(), in.i8()}, Vec2{in.i16(), in.i16()}, in.i16(), in.i16()});
        twins.push_back(in.u16());
    }
    table.limits = table.edges;
    for (std::size_t i = 0; i < count; ++i) {
        // Twins are numbered from 1 and 0 means none, so a value of 3 names edges[2] and `count`
        // itself is still valid.
        if (twins[i] > count) {
            in.fail();
        } else if (twins[i] != 0) {
            PvEdge& twin = table.edges[twins[i] - 1];
            table.edges[i].shared = twin.shared = true;
            table.limits[i] = twin;
            // Only the copy is reversed. The normals in `edges` stay as read, so the order in
            // which pairs are visited does not matter.
            table.limits[i].normal.negate();
        }
    }
    return table;
}

PvRegion readRegion(ByteReader& in, const EdgeTable& table)
{
    const int first = in.u16();
    // A region owns a consecutive run of edges: first 10 with a count of 4 covers 10 to 13.
    const int end = first + in.u8();
    PvRegion region;
    region.slope = in.u8();
    region.baseHeight = in.i16();
    in.skip(2);
    const std::size_t slopeEdge = in.u16();
    // The slope edge is checked only for a sloping region; a flat one ignores the number it read.
    if (end == first || end > std::ssize(table.edges) || (region.slope != 0 && slopeEdge >= table.edges.size())) {
        in.fail();
        return region;
    }
    region.edges.assign(table.edges.begin() + first, table.edges.begin() + end);
    // Cut with the same bounds as `edges`, so that equal indices still belong together.
    region.limits.assign(table.limits.begin() + first, table.limits.begin() + end);
    if (region.slope != 0)
        region.slopeEdge = table.edges[slopeEdge];
    return region;
}

std::optional<PvGroundMap> readMap(platform::ByteView bytes)
{
    ByteReader in(bytes);
    PvGroundMap map{.extent = Vec2{in.i16(), in.i16()}};
    const std::size_t edgeCount = in.u16();
    const std::size_t regionCount = in.u16();
    const std::size_t regionsStart = in.u16();
    if (edgeCount > MaxGroundEdges || regionCount > edgeCount)
        return std::nullopt;

    const EdgeTable table = readEdges(in, edgeCount);
    // The regions have their own offset and are not assumed to follow the edges directly.
    in.seek(regionsStart);
    // Every pass adds a region, even a rejected one, so the loop ends; the reader's state is
    // checked once afterwards.
    while (map.regions.size() < regionCount)
        map.regions.push_back(readRegion(in, table));
    return in.ok() ? std::optional(std::move(map)) : std::nullopt;
}

} // namespace

// The maps keep the order of the library's entries, and one unreadable map rejects the whole file.
std::optional<std::vector<PvGroundMap>> DecodeGroundMaps(std::span<const std::uint8_t> file)
{
    const auto entries = LibraryEntries(file, "GID:");
    if (!entries)
        return std::nullopt;
    std::vector<PvGroundMap> maps;
    for (const platform::ByteView entry : *entries) {
        auto map = readMap(entry);
        if (!map)
            return std::nullopt;
        maps.push_back(std::move(*map));
    }
    return maps;
}

} // namespace engine
