#include "content/parks/files/Shapes.h"

#include "content/common/Quantiser.h"
#include "content/formats/ModelLibrary.h"
#include "content/parks/model/Diamond.h"
#include "content/parks/model/Fixtures.h"
#include "content/parks/painting/Grounds.h"
#include "content/parks/painting/Renderer.h"

namespace content {
namespace {

using namespace ballpark;

constexpr int DetailLevels = 4;
constexpr int MostCrowdPolygons = 254;
/// A picture that is less solid than this, such as a tree, cannot be stood in for by a plain polygon.
constexpr int NearlySolid = 200;

ModelPolygon polygonOf(const Face& face, const Quantiser& palette, bool textured)
{
    const Paint& paint = face.paint;
    ModelPolygon polygon;
    std::ranges::transform(face.corners, std::back_inserter(polygon.corners), rounded);
    if (textured && paint.picture) {
        polygon.picture = paint.picture;
        polygon.mirrored = paint.mirrored;
        return polygon;
    }
    // A wedge of seats is a triangle.
    polygon.corners.erase(std::ranges::unique(polygon.corners).begin(), polygon.corners.end());
    polygon.fill = static_cast<std::uint8_t>(paint.fill.value_or(palette.nearest(paint.colour)));
    if (paint.outline)
        polygon.outline = palette.nearest(*paint.outline);
    return polygon;
}

Model plainModel(const Faces& faces, const Quantiser& palette)
{
    std::vector<ModelPolygon> polygons;
    for (const Face& face : faces)
        polygons.push_back(polygonOf(face, palette, false));
    return {{{{polygons}}}};
}

/// All ground is seen from above, so it needs no normals. A line that is less than a row high would not be filled, so
/// chalk has a line drawn along it too.
Model groundModel(const Faces& faces, const Quantiser& palette)
{
    Model model = plainModel(faces, palette);
    std::vector<ModelPolygon>& polygons = model.parts[0].variants[0];
    for (ModelPolygon& polygon : polygons)
        polygon.twoSided = true;
    for (const Face& face : faces) {
        if (const Polygon& corners = face.corners; face.paint.fill == Chalk && corners.size() == 4) {
            const Vec3 from = rounded(centreOf({corners[0], corners[3]}));
            const Vec3 to = rounded(centreOf({corners[1], corners[2]}));
            polygons.push_back({.corners = {from, to}, .fill = Chalk, .filled = false});
        }
    }
    return model;
}

/// The sector nearest the camera is painted last. From behind home plate that must not bring the distant view in
/// front of the outfield's stands, so more of the distance counts as outfield.
StandsSector sectorOf(const Face& face)
{
    const Vec3 place = rounded(face.anchor.value_or(centreOf(face.corners)));
    return sectorAt(face.layer <= Layer::Scenery ? place.x / 2 : place.x, place.y);
}

/// One part for each sector of each layer, so that the stands in front of the camera can be drawn apart, and the
/// outside of a dome after all that it covers.
Model standsModel(const Park& park, const Quantiser& palette, int detail, bool textured)
{
    Model model;
    for (int part = 0; part < LayerCount * StandsSectorCount; ++part) {
        const bool roof = part / StandsSectorCount == static_cast<int>(Layer::Roof);
        model.parts.push_back({.variants = {{}}, .control = roof ? DomeOutsideControl : part % StandsSectorCount});
    }

    int crowdPolygons = 0;
    for (const Faces* faces : {&park.horizon, &park.structure}) {
        for (const Face& face : *faces) {
            if (face.detail > detail || (!textured && face.paint.colour.alpha < NearlySolid))
                continue;
            const int part = static_cast<int>(face.layer) * StandsSectorCount + sectorOf(face);
            model.parts[part].variants[0].push_back(polygonOf(face, palette, textured));
            crowdPolygons += isSeating(face);
        }
    }
    require(crowdPolygons <= MostCrowdPolygons, park.plan.team.park.file + ": expected at most 254 sections of seats");
    std::erase_if(model.parts, [](const ModelPart& part) { return part.variants[0].empty(); });
    return model;
}

GroundRegion levelRegion(const Polygon& polygon)
{
    // Corners that are very close together would round to a dent.
    constexpr double LeastEdge = 30;
    GroundRegion region;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if ((polygon[i] - polygon[(i + 1) % polygon.size()]).length() > LeastEdge)
            region.corners.push_back({rounded(polygon[i])});
    }
    return region;
}

} // namespace

Vec3 rounded(Point point)
{
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(point.x), whole(point.y), whole(point.z)};
}

void countPlainColours(const Park& park, Quantiser& palette)
{
    constexpr double PixelsOfAFace = 400;
    const Faces pole = foulPoleFaces(true);
    for (const Faces* faces : {&park.structure, &park.grass.surround, &park.grass.markings, &pole}) {
        for (const Face& face : *faces) {
            if (!face.paint.fill && !face.paint.picture)
                palette.count(face.paint.colour, PixelsOfAFace);
        }
    }
}

Bytes shapeTable(const Park& park, const Quantiser& palette)
{
    std::array<Model, ParkModelCount> models;
    models[GrassLinesModel] = groundModel(park.grass.markings, palette);
    models[GrassDirtModel] = groundModel(park.grass.dirt, palette);
    models[GrassMowingModel] = groundModel(park.grass.mowing, palette);
    models[TurfLinesModel] = groundModel(park.turf.markings, palette);
    models[TurfDirtModel] = groundModel(park.turf.dirt, palette);
    models[TurfMowingModel] = groundModel(park.turf.mowing, palette);
    models[WarningTrackModel] = groundModel(park.ownGround().surround, palette);
    for (int detail = 0; detail < DetailLevels; ++detail) {
        models[PlainStandsModel + detail] = standsModel(park, palette, detail, false);
        models[TexturedStandsModel + detail] = standsModel(park, palette, detail, true);
    }
    models[FirstPoleModel] = plainModel(foulPoleFaces(true), palette);
    models[FirstPoleModel + 1] = plainModel(foulPoleFaces(false), palette);
    return modelLibrary(models);
}

Bytes wallTable(const Park& park)
{
    std::array<GroundMap, 2> maps;
    GroundRegion& field = maps[FieldMap].emplace_back();
    for (const WallStretch& stretch : park.perimeter.stretches()) {
        const int height = static_cast<int>(stretch.height);
        field.corners.push_back({rounded(stretch.start), height, height, rounded(stretch.normal)});
    }
    std::ranges::transform(dirtPatches(park.plan.team.park.turf, 10), std::back_inserter(maps[DirtMap]), levelRegion);
    return groundLibrary(maps);
}

} // namespace content
