/*
 * Turns the bytes of a model file into models ready for drawing, with one reader for each entry. A
 * reader goes down from the header to the first group, its parts, their variants and their faces,
 * following 16-bit offsets that count from the entry's start. Failed checks at each level gather
 * in one flag, which stops the loops and is tested at the end of the read. One bad model rejects
 * the whole file.
 */
#include "engine/Polyvane/ModelFile.h"

#include "engine/Polyvane/LibraryFile.h"

#include <map>

namespace engine {
namespace {

using platform::ByteReader;

/// Tables may overlap, so a small file could otherwise ask for any amount of memory.
constexpr std::int64_t MostRecords = 1 << 20;

class ModelReader {
public:
    ModelReader(platform::ByteView bytes, std::int64_t& recordsLeft) : bytes_(bytes), recordsLeft_(recordsLeft) {}

    std::optional<PvModelData> read()
    {
        ByteReader in(bytes_);
        model_.sortParts = in.u8() & modelfile::SortParts;
        in.skip(3);
        // Read in a statement of its own: the order in which a call's arguments are evaluated is
        // not fixed, so two reads in one call could change places.
        const int controls = in.u16();
        model_.controlDefaults = table(controls, in.u16(), [](ByteReader& control) { return control.u8(); });
        const int groups = in.u16();
        auto firstGroup = table(std::min(groups, 1), in.u16(), [&](ByteReader& group) { return readGroup(group); });
        model_.radius = in.i16();
        if (!firstGroup.empty())
            model_.parts = std::move(firstGroup.front());
        return ok_ && in.ok() ? std::optional(std::move(model_)) : std::nullopt;
    }

private:
    // Reads records laid end to end from the offset. It has a reader of its own, so the caller's
    // place is kept while tables nest inside the records of other tables.
    template <typename Read>
    auto table(int count, std::size_t offset, Read readRecord) -> std::vector<std::invoke_result_t<Read, ByteReader&>>
    {
        ByteReader in(bytes_);
        in.seek(offset);
        // A table of 3 records costs 4, so even empty tables use up the budget.
        recordsLeft_ -= count + 1;
        ok_ &= recordsLeft_ >= 0;
        std::vector<std::invoke_result_t<Read, ByteReader&>> records;
        for (; count > 0 && ok_; --count) {
            records.push_back(readRecord(in));
            ok_ &= in.ok();
        }
        return records;
    }

    std::vector<PvPart> readGroup(ByteReader& in)
    {
        in.skip(2);
        const std::uint16_t parts = in.u16();
        // The list of parts in a drawing has a fixed size, which this limit keeps from
        // overflowing.
        ok_ &= parts <= MaxModelParts;
        return table(parts, in.u16(), [&](ByteReader& part) { return readPart(part); });
    }

    PvPart readPart(ByteReader& in)
    {
        // Braced initialisers are evaluated from left to right, which keeps these reads in file
        // order.
        PvPart part{.control = in.u8(), .sortNormal = in.u8(), .sortReference = in.u8()};
        const int vertices = in.u8();
        part.vertexArray = vertexArrayAt(in.u16(), vertices);
        for (const std::uint8_t vertex : {part.sortNormal, part.sortReference})
            ok_ &= vertex == NoVertex || vertex < vertices;

        const int variants = in.u16();
        part.variants = table(variants, in.u16(), [&](ByteReader& variant) { return readVariant(variant, vertices); });
        in.skip(4);
        return part;
    }

    std::size_t vertexArrayAt(std::size_t offset, int count)
    {
        // Parts that give the same offset and count get the same array. The number of arrays
        // before the push is the index that a new one will have.
        const auto [known, isNew] = vertexArrays_.try_emplace({offset, count}, model_.vertexArrays.size());
        if (isNew) {
            model_.vertexArrays.push_back(table(count, offset, [](ByteReader& in) {
                return Vec3{in.i16(), in.i16(), in.i16()};
            }));
        }
        return known->second;
    }

    std::vector<PvFace> readVariant(ByteReader& in, int vertices)
    {
        const bool hasPolygons = in.u8() == modelfile::PolygonVariant;
        in.skip(1);
        const int faces = in.u16();
        const std::size_t offset = in.u16();
        in.skip(2);
        // A variant of another kind becomes an empty list rather than being dropped, so that the
        // numbers of the variants after it still match the control bytes.
        return table(hasPolygons ? faces : 0, offset, [&](ByteReader& face) { return readFace(face, vertices); });
    }

    PvFace readFace(ByteReader& in, int vertices)
    {
        const std::uint8_t flags = in.u8();
        PvFace face{{.cull = static_cast<PvPolygon::Cull>(flags & modelfile::CullMask),
                     .filled = (flags & modelfile::Filled) != 0,
                     .affineTexture = (flags & modelfile::AffineTexture) != 0,
                     .mirrored = (flags & modelfile::Mirrored) != 0,
                     .outlineColour = in.u8(),
                     .fillColour = in.u8()}};
        in.skip(2);
        face.polygon.normal = in.u8();
        // The normal is a vertex number only under back-face culling, and is not checked for the
        // other kinds.
        ok_ &= face.polygon.cull != PvPolygon::Cull::BackFace || face.polygon.normal < vertices;

        ByteReader list(bytes_);
        list.seek(in.u16());
        // The list has no count and runs up to a NoVertex byte. The size is tested after the push,
        // so exactly MaxPolygonVertices indexes pass and one more fails; fixed arrays such as
        // GroundTextureCoords depend on that.
        for (std::uint8_t index = 0; ok_ && (index = list.u8()) != NoVertex;) {
            face.indexes.push_back(index);
            ok_ = list.ok() && index < vertices && face.indexes.size() <= MaxPolygonVertices;
        }
        return face;
    }

    platform::ByteView bytes_;
    std::int64_t& recordsLeft_;
    PvModelData model_;
    std::map<std::pair<std::size_t, int>, std::size_t> vertexArrays_;
    bool ok_ = true;
};

} // namespace

std::optional<std::vector<PvModelData>> DecodeModels(std::span<const std::uint8_t> file)
{
    const auto entries = LibraryEntries(file, "DAT:");
    if (!entries)
        return std::nullopt;
    std::vector<PvModelData> models;
    // Declared outside the loop, so that all the models of the file draw on one budget.
    std::int64_t recordsLeft = MostRecords;
    for (const platform::ByteView entry : *entries) {
        auto model = ModelReader(entry, recordsLeft).read();
        if (!model)
            return std::nullopt;
        models.push_back(std::move(*model));
    }
    return models;
}

} // namespace engine
