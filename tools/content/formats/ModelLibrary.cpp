/*
 * Writes libraries of 3D models and of ground maps. Each model or map becomes a block of bytes
 * whose inner offsets count from its own start, and libraryFile puts a table of offsets before the
 * blocks and wraps them in a chunk. For a model, polygons are first packed into parts with
 * numbered vertices, then written with their tables. For a map, the regions' corners become one
 * shared list of edges, to which the regions refer by index.
 */
#include "content/formats/ModelLibrary.h"

#include "content/formats/Chunks.h"
#include "engine/Polyvane/ModelFile.h"
#include "engine/Polyvane/PvGround.h"

#include <cmath>
#include <fmt/core.h>
#include <numeric>

namespace content {
namespace {

using engine::NoVertex;
using engine::Vec2;
using engine::Vec3;
namespace modelfile = engine::modelfile;

Bytes libraryFile(std::string_view tag, std::span<const Bytes> entries)
{
    ByteWriter body;
    // The table has one 4-byte offset for each entry and a closing zero. Two entries, the first of
    // 10 bytes, start at 12 and 22. The second loop has to keep the order of the first.
    std::int64_t offset = 4 * (std::ssize(entries) + 1);
    for (const Bytes& entry : entries) {
        body.u32(offset);
        offset += std::ssize(entry);
    }
    body.u32(0);
    for (const Bytes& entry : entries)
        body.bytes(entry);
    return chunk(tag, body.data());
}

/// Toward the side from which the corners run clockwise; none when they enclose nothing.
std::optional<Vec3> normalOf(std::span<const Vec3> corners)
{
    constexpr double NormalLength = 4096;
    double x = 0;
    double y = 0;
    double z = 0;
    // Summing over all sides makes the result independent of any single corner, so corners in a
    // straight line do no harm. The square (0,0,0), (0,1,0), (1,1,0), (1,0,0) sums to (0, 0, 2)
    // and is scaled to (0, 0, 4096).
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[(i + 1) % corners.size()];
        const Vec3 b = corners[i];
        x += static_cast<double>(a.y - b.y) * (a.z + b.z);
        y += static_cast<double>(a.z - b.z) * (a.x + b.x);
        z += static_cast<double>(a.x - b.x) * (a.y + b.y);
    }
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        return std::nullopt;
    const auto scaled = [&](double value) { return static_cast<int>(std::lround(value * NormalLength / length)); };
    return Vec3(scaled(x), scaled(y), scaled(z));
}

/// A part as the file holds it, with numbered vertices.
struct PackedPart {
    engine::PvPart part;
    std::vector<Vec3> vertices;

    std::uint8_t numberOf(Vec3 vertex)
    {
        // Vertices and normals share one list, and equal ones share a number. NoVertex itself may
        // never be given out, because it ends each list of corners in the file.
        const auto number = static_cast<std::size_t>(std::ranges::find(vertices, vertex) - vertices.begin());
        require(number < NoVertex, "at most 255 vertices and normals in a part of a model");
        if (number == vertices.size())
            vertices.push_back(vertex);
        return static_cast<std::uint8_t>(number);
    }

    void add(const ModelPolygon& source)
    {
        require(!source.corners.empty() && source.corners.size() <= engine::MaxFreeVertices,
                "1 to 15 corners to a polygon");
        require(!source.picture || source.corners.size() == 4, "four corners to a polygon with a picture");
        engine::PvFace face{{.filled = source.filled,
                             .affineTexture = source.picture.has_value(),
                             .mirrored = source.mirrored,
                             .outlineColour = source.outline.value_or(source.fill),
                             .fillColour = source.fill}};
        if (source.picture) {
            // A textured polygon needs no colours, so the two colour bytes hold the picture's
            // number, low byte first: 300 gives 44 and 1.
            face.polygon.outlineColour = static_cast<std::uint8_t>(*source.picture);
            face.polygon.fillColour = static_cast<std::uint8_t>(*source.picture >> 8);
        }
        // A polygon with two sides, or one that encloses nothing, gets no normal and is not marked
        // for culling.
        if (const auto normal = normalOf(source.corners); normal && !source.twoSided) {
            face.polygon.cull = engine::PvPolygon::Cull::BackFace;
            face.polygon.normal = numberOf(*normal);
        }
        for (const Vec3 corner : source.corners)
            face.indexes.push_back(numberOf(corner));
        // Goes into the last variant, so `pack` has to open one before it adds a polygon.
        part.variants.back().push_back(face);
    }
};

void pack(const ModelPart& source, std::vector<PackedPart>& parts)
{
    const auto control = static_cast<std::uint8_t>(source.control.value_or(engine::NoControl));
    parts.push_back({{.control = control}});
    // Done before any polygon, so that the two numbers are certain to be free in the new list.
    if (source.sortPlane) {
        parts.back().part.sortNormal = parts.back().numberOf(source.sortPlane->normal);
        parts.back().part.sortReference = parts.back().numberOf(source.sortPlane->point);
    }
    // A split starts a new part with a single variant and its own vertex numbers. Several variants
    // would be torn apart by it, and a sort plane's numbers would mean nothing in the second part,
    // so such parts have to fit whole or be refused by numberOf.
    const bool maySplit = source.variants.size() == 1 && !source.sortPlane;
    for (const std::vector<ModelPolygon>& variant : source.variants) {
        parts.back().part.variants.emplace_back();
        for (const ModelPolygon& polygon : variant) {
            // Assumes that the polygon needs a new number for each corner and one for its normal,
            // though some may be shared. With 250 vertices a four-cornered polygon just fits, at
            // 255. With 251 it opens a new part.
            if (maySplit && parts.back().vertices.size() + polygon.corners.size() >= NoVertex)
                parts.push_back({{.control = control, .variants = {{}}}});
            parts.back().add(polygon);
        }
    }
}

int radiusOf(const Model& model)
{
    int radius = 0;
    for (const ModelPart& part : model.parts) {
        for (const std::vector<ModelPolygon>& variant : part.variants) {
            for (const ModelPolygon& polygon : variant) {
                // The extra unit covers a fraction that the whole-number length may have dropped.
                for (const Vec3 corner : polygon.corners)
                    radius = std::max(radius, corner.length() + 1);
            }
        }
    }
    require(radius <= INT16_MAX, "a model that lies within 32,767 units of its origin");
    return radius;
}

/// Appends a table that was put together apart, and gives its offset.
std::int64_t append(ByteWriter& model, const ByteWriter& table)
{
    // Taken before writing, since the table starts where the model ends now.
    const auto offset = static_cast<std::int64_t>(model.size());
    model.bytes(table.data());
    return offset;
}

std::int64_t writeFaces(ByteWriter& model, std::span<const engine::PvFace> faces)
{
    // Corner lists go into the model at once, while the rows that point to them are collected
    // apart, so that the rows end up next to each other.
    ByteWriter table;
    for (const auto& [polygon, indexes, slot] : faces) {
        table.u8(static_cast<int>(polygon.cull) | (polygon.filled ? modelfile::Filled : 0) |
                 (polygon.affineTexture ? modelfile::AffineTexture : 0) | (polygon.mirrored ? modelfile::Mirrored : 0));
        table.u8(polygon.outlineColour);
        table.u8(polygon.fillColour);
        table.zeros(2);
        table.u8(polygon.normal);
        table.u16(static_cast<std::int64_t>(model.size()));
        model.bytes(indexes);
        model.u8(NoVertex);
    }
    return append(model, table);
}

void writePart(ByteWriter& model, ByteWriter& partTable, const PackedPart& packed)
{
    ByteWriter vertices;
    for (const Vec3 vertex : packed.vertices) {
        vertices.i16(vertex.x);
        vertices.i16(vertex.y);
        vertices.i16(vertex.z);
    }
    ByteWriter variants;
    // Writing the faces also adds to the model, so the vertex and variant tables are kept aside
    // until all faces are in. Each `append` below then fixes an offset at the moment its table is
    // written.
    for (const std::vector<engine::PvFace>& faces : packed.part.variants) {
        variants.u8(modelfile::PolygonVariant);
        variants.zeros(1);
        variants.u16(std::ssize(faces));
        variants.u16(writeFaces(model, faces));
        variants.zeros(2);
    }
    partTable.u8(packed.part.control);
    partTable.u8(packed.part.sortNormal);
    partTable.u8(packed.part.sortReference);
    partTable.u8(std::ssize(packed.vertices));
    partTable.u16(append(model, vertices));
    partTable.u16(std::ssize(packed.part.variants));
    partTable.u16(append(model, variants));
    partTable.zeros(4);
}

Bytes modelBytes(const Model& source)
{
    constexpr std::size_t HeadSize = 14;
    std::vector<PackedPart> parts;
    Bytes controls = source.controlDefaults;
    bool sorted = false;
    for (const ModelPart& part : source.parts) {
        pack(part, parts);
        // The defaults have to reach the highest control that a part uses: control 5 needs at
        // least six entries, even if only three were given.
        controls.resize(std::max<std::size_t>(controls.size(), part.control.value_or(-1) + 1));
        sorted |= part.sortPlane.has_value();
    }
    require(parts.size() <= engine::MaxModelParts, "at most 256 parts in a model");

    ByteWriter model;
    // Room for the head, which can be written only once the group's offset is known. Reserving it
    // first makes all offsets count from the start of the model.
    model.zeros(HeadSize);
    model.bytes(controls);
    ByteWriter partTable;
    for (const PackedPart& part : parts)
        writePart(model, partTable, part);
    ByteWriter group;
    group.zeros(2);
    group.u16(std::ssize(parts));
    group.u16(append(model, partTable));

    ByteWriter head;
    head.u8(sorted ? modelfile::SortParts : 0);
    head.zeros(3);
    head.u16(std::ssize(controls));
    // The control defaults directly follow the head, so its size is their offset.
    head.u16(HeadSize);
    head.u16(1); // group
    head.u16(append(model, group));
    head.i16(radiusOf(source));
    // Offsets within a model have 16 bits, and this limit keeps them all in range.
    require(model.size() <= UINT16_MAX, fmt::format("a model of under 64 KB, not {} bytes", model.size()));

    Bytes bytes = model.take();
    std::ranges::copy(head.data(), bytes.begin());
    return bytes;
}

struct GroundEdge {
    Vec2 start;
    Vec2 end;
    Vec2 normal;
    int startHeight = 0;
    int endHeight = 0;
};

/// Positive when `c` lies to the left of the way from `a` to `b`.
std::int64_t leftness(Vec2 a, Vec2 b, Vec2 c)
{
    // Widened before multiplying, so that large distances do not overflow an int. From (0, 0) to
    // (1, 0), the point (0, 1) gives 1, which is left.
    return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

/// The direction in two signed bytes, of a length as near 127 as keeps it exact.
Vec2 byteDirection(int x, int y)
{
    require(x != 0 || y != 0, "edges that have a length in a ground map");
    // Dividing by the common factor first leaves room for a whole-number scale, which keeps the
    // direction exact: (300, 400) becomes (3, 4), then times 25 gives (75, 100). A reduced
    // direction longer than 127 has to be shrunk, and is only rounded.
    const int common = std::gcd(x, y);
    x /= common;
    y /= common;
    const double room = INT8_MAX / std::hypot(x, y);
    const double scale = room >= 1 ? std::floor(room) : room;
    return {static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale))};
}

void addEdges(const GroundRegion& region, std::vector<GroundEdge>& edges)
{
    // Wraps around, so that the last corner is followed by the first.
    const auto corner = [&](std::size_t i) { return region.corners[i % region.corners.size()]; };
    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < region.corners.size(); ++i) {
        const std::int64_t turn = leftness(corner(i).at, corner(i + 1).at, corner(i + 2).at);
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    // Turns both ways mean a dent, and no turn at all means no area. Corners along a straight side
    // count as neither and are allowed.
    require(turnsLeft != turnsRight, "convex regions in a ground map");

    for (std::size_t i = 0; i < region.corners.size(); ++i) {
        const auto [start, height, endHeight, normal] = corner(i);
        const Vec2 end = corner(i + 1).at;
        // With y upward, this points to the right of the way. A region that turns left has its
        // outside there, and one that turns right has it on the left, so the default normal points
        // outward for both. It is computed even when the corner brings its own normal, so an edge
        // without length is refused either way.
        const Vec2 toTheRight = byteDirection(end.y - start.y, start.x - end.x);
        edges.push_back({start, end, normal.value_or(turnsLeft ? toTheRight : -toTheRight), height,
                         endHeight.value_or(corner(i + 1).wallHeight)});
    }
}

/// Of two neighbours' edges the later names the earlier, counting from 1, and so both regions use the earlier's line.
std::int64_t twinAmong(std::span<const GroundEdge> earlier, const GroundEdge& edge)
{
    const auto twin = std::ranges::find_if(earlier, [&](const GroundEdge& other) {
        // Neighbours that wind the same way run along a shared side in opposite directions, but
        // either direction counts. Heights and normals are not compared.
        return (other.start == edge.end && other.end == edge.start) ||
               (other.start == edge.start && other.end == edge.end);
    });
    return twin == earlier.end() ? 0 : twin - earlier.begin() + 1;
}

Bytes mapBytes(const GroundMap& map)
{
    constexpr std::int64_t HeadSize = 10;
    std::vector<GroundEdge> edges;
    ByteWriter regions;
    for (const GroundRegion& region : map) {
        // Both indexes count through the whole map's edges, so they have to be taken before this
        // region's edges are added. For a region that starts at edge 4, a slope corner of 2 is
        // written as 6.
        regions.u16(std::ssize(edges));
        regions.u8(std::ssize(region.corners));
        regions.u8(region.slope);
        regions.i16(region.baseHeight);
        regions.zeros(2);
        regions.u16(std::ssize(edges) + region.slopeCorner);
        addEdges(region, edges);
    }
    require(edges.size() <= engine::MaxGroundEdges, "at most 100 edges in a ground map");

    Vec2 extent;
    ByteWriter edgeTable;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const GroundEdge& edge = edges[i];
        // Each corner starts exactly one edge, so looking at the starts covers them all.
        extent = {std::max<int>(extent.x, std::abs(edge.start.x)), std::max<int>(extent.y, std::abs(edge.start.y))};
        edgeTable.i8(edge.normal.x);
        edgeTable.i8(edge.normal.y);
        edgeTable.i16(edge.start.x);
        edgeTable.i16(edge.start.y);
        edgeTable.i16(edge.startHeight);
        edgeTable.i16(edge.endHeight);
        // Only the edges before this one are searched, so the first of a pair gets 0 and the
        // second gets the first's number.
        edgeTable.u16(twinAmong(std::span(edges).first(i), edge));
    }

    ByteWriter out;
    out.i16(extent.x);
    out.i16(extent.y);
    out.u16(std::ssize(edges));
    out.u16(std::ssize(map));
    // The regions follow the edges, at 12 bytes an edge after the 10 of the head. The order of the
    // two writes below has to match.
    out.u16(HeadSize + std::ssize(edgeTable.data()));
    out.bytes(edgeTable.data());
    out.bytes(regions.data());
    return out.take();
}

} // namespace

Bytes modelLibrary(std::span<const Model> models)
{
    std::vector<Bytes> entries;
    for (const Model& model : models)
        entries.push_back(modelBytes(model));
    // Entries keep the order of `models`, and an empty list still gives a valid chunk that holds
    // only the closing zero.
    return libraryFile("DAT:", entries);
}

Bytes groundLibrary(std::span<const GroundMap> maps)
{
    std::vector<Bytes> entries;
    for (const GroundMap& map : maps)
        entries.push_back(mapBytes(map));
    return libraryFile("GID:", entries);
}

} // namespace content
