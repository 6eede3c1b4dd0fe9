/*
 * Renders a posed figure into a grid of lit samples, and turns those into a palette sprite or a
 * true-colour picture. The constructor does the work: frame() projects the vertices, sizes the
 * picture and draws the ground shadow, rasterize() finds what each sample sees, and a loop then
 * works out material, light, glint and number place. frame() has to run first, since it gives
 * samples_ the size that the later steps rely on. Afterwards the public methods only read what is
 * stored, so one rendering can be developed in several ways.
 */
#include "content/people/figure/Rendering.h"

#include "content/people/figure/Raster.h"

namespace content::figure {

namespace {

constexpr int SamplesPerPixel = Rendering::Fineness * Rendering::Fineness;
constexpr std::uint8_t White = 16;

/// The number's box, on the spine.
constexpr float NumberHalfWidth = 13;
// Heights on the spine run upward, so the box reaches from 45 down to 23, and from -13 to 13
// across.
constexpr float NumberTop = 45;
constexpr float NumberHeight = 22;

// Starts inside out, so that the first point sets both corners and an empty span, as when no
// shadow is cast, changes nothing. Depth is not bounded.
struct Bounds {
    Point least = {1e9F, 1e9F};
    Point most = {-1e9F, -1e9F};

    void include(std::span<const Point> points)
    {
        for (const Point point : points) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
};

// Gives one result for each point in the same order, so the triangles' corner numbers fit the
// result too.
template <typename Change>
std::vector<Point> changed(const std::vector<Point>& points, Change change)
{
    std::vector<Point> result(points.size());
    std::ranges::transform(points, result.begin(), change);
    return result;
}

/// What the key light sees of the figure, so that his cap shades his face and his arms his chest.
class ShadowMap {
public:
    ShadowMap(const std::vector<Point>& places, std::span<const Triangle> triangles, bool mirrored, Point light,
              float samplesPerUnit)
        : light_(Frame::along(light, {0.01F, 1, 0.02F}, {})), scale_(samplesPerUnit)
    {
        Bounds bounds;
        bounds.include(changed(places, [&](Point place) { return seen(place); }));
        // The bounds had to be taken while corner_ was still unset. From here on seen() subtracts
        // it, which is why the places are run through seen() a second time for the map itself.
        corner_ = bounds.least - Point{Margin, Margin};
        const Point size = bounds.most - corner_ + Point{Margin, Margin};
        hits_ = rasterize(changed(places, [&](Point place) { return seen(place); }), triangles,
                          static_cast<int>(size.x), static_cast<int>(size.y), mirrored);
    }

    /// From 0 in shadow to 1.
    float litShare(Point place, Point normal) const
    {
        // Looking from a little above the surface keeps it from shading itself.
        const Point point = seen(place + normal * (0.3F + 1.5F / scale_));
        // Samples lie at the middles of their squares, so half a sample comes off to find the
        // upper left of the four around the point. For a point.x of 7.25 that is column 6, with
        // 0.75 of the way to column 7 left over in `across`.
        const int column = static_cast<int>(point.x - 0.5F);
        const int row = static_cast<int>(point.y - 0.5F);
        if (!hits_.contains(column, row) || !hits_.contains(column + 1, row + 1))
            return 1;
        // The four yes or no answers are blended, not the depths, which gives the shadow a soft
        // edge. A sample that saw nothing keeps its huge starting depth and so counts as lit.
        const auto lit = [&](int x, int y) { return hits_.at(column + x, row + y).depth > point.z ? 1.0F : 0.0F; };
        const float across = point.x - 0.5F - static_cast<float>(column);
        return blend(blend(lit(0, 0), lit(1, 0), across), blend(lit(0, 1), lit(1, 1), across),
                     point.y - 0.5F - static_cast<float>(row));
    }

private:
    static constexpr float Margin = 2;

    Point seen(Point place) const
    {
        // Depth grows away from the light, so the nearest hit is what the light strikes first.
        // Height is negated because rows count downward, which also keeps the winding that
        // rasterize() expects.
        return Point{dot(place, light_.x) * scale_, -dot(place, light_.y) * scale_, -dot(place, light_.z)} - corner_;
    }

    Frame light_;
    float scale_;
    Point corner_;
    Grid<Hit> hits_;
};

/// Sun, sky and a soft fill on a matt surface, from 0 to about 1.
float brightness(Point normal, Point toEye, const Lighting& lighting, float sunlit, float openness)
{
    // The 0.12 carries the key light a little past the line where the surface turns away from it,
    // and full shadow still leaves a quarter of it.
    const float key = std::max(dot(normal, lighting.key) + 0.12F, 0.0F) * blend(0.25F, 1.0F, sunlit);
    const float sky = 0.7F + 0.3F * normal.z;
    const float fill = std::max(dot(normal, lighting.fill), 0.0F);
    // Surfaces that turn away from the eye darken, which draws one limb clear of another.
    const float edge = 0.62F + 0.38F * ease(0, 0.55F, dot(normal, toEye));
    // `openness` holds back only the sky and the fill. The key light has its own shadow test in
    // `sunlit`.
    return (0.55F * key + (0.4F * sky + 0.22F * fill) * openness) * edge;
}

// Measures how nearly the normal lies halfway between the eye and the key light. Both directions
// must have length 1, or the sum would lean toward the longer. Squaring five times raises the
// result to the 32nd power, so 0.98 leaves about 0.52 but 0.9 only about 0.03.
float highlight(Point normal, Point toEye, const Lighting& lighting)
{
    float facing = std::max(dot(normal, unit(toEye + lighting.key)), 0.0F);
    for (int i = 0; i < 5; ++i)
        facing *= facing;
    return facing;
}

// Works on the place as modelled, so the number stays put on the shirt in every pose. At x 6.5 and
// z 34 on the back, where y is negative, across is 0.75 and down is 0.5. For a mirrored figure x
// changes sign, so across is 0.25 and the number still reads the right way round.
std::optional<NumberPlace> numberPlaceOf(Point modelled, bool mirrored)
{
    const NumberPlace place = {0.5F + (mirrored ? -modelled.x : modelled.x) / (2 * NumberHalfWidth),
                               (NumberTop - modelled.z) / NumberHeight};
    const bool inside = place.across >= 0 && place.across < 1 && place.down >= 0 && place.down < 1;
    return inside && modelled.y < 0 ? std::optional(place) : std::nullopt;
}

/// Each vertex, cast on the ground. The body is swollen a little, since the edge of a real shadow is soft.
std::vector<Point> shadowOf(const Figure& figure, const Frame& place, Point sun)
{
    constexpr float Swelling = 1.6F;
    std::vector<Point> shadow;
    if (sun.z <= 0)
        return shadow;
    for (const Figure::Vertex& vertex : figure.vertices()) {
        const Point point = place.at(vertex.place + vertex.normal * Swelling);
        // Slides the point along the sun's direction until its height is 0: with a sun of {0.5, 0,
        // 1}, a point 40 up moves by -20 in x. The division is why a sun at or below the horizon
        // returns early with no points. Otherwise there is one point for each vertex, in order, so
        // the figure's own triangles can draw the shadow.
        shadow.push_back(point - sun * (point.z / sun.z));
    }
    return shadow;
}

/// The bat is left out: its shadow would lie on the helmet like a dent.
std::vector<Triangle> shadingTriangles(const Figure& figure)
{
    std::vector<Triangle> triangles = figure.triangles();
    // A triangle goes by the part of its first corner, as it does in the constructor. Only
    // triangles are removed, so those left still index the full list of vertices.
    std::erase_if(triangles, [&](const Triangle& one) { return figure.vertices()[one[0]].part->bone == Bone::Bat; });
    return triangles;
}

// Gives the place on the material's ramp, 0 for its first entry and 1 for its last. The clamp
// matters because light with glint added can pass 1.
float darknessOf(const Material& material, float light)
{
    return std::clamp(blend(material.unlit, material.lit, light), 0.0F, 1.0F);
}

} // namespace

Rendering::Rendering(const Figure& figure, const Frame& place, const Camera& camera, const Lighting& lighting)
    : materials_(figure.outfit().materials)
{
    const std::vector<Figure::Vertex>& vertices = figure.vertices();
    const std::vector<Triangle>& triangles = figure.triangles();
    const bool mirrored = place.isMirrored();
    // Only the key and the fill are carried over at length 1. The ground shadow takes its sun from
    // the caller's `lighting` instead.
    const Lighting lights = {unit(lighting.key), unit(lighting.fill)};

    std::vector<Point> places;
    places.reserve(vertices.size());
    for (const Figure::Vertex& vertex : vertices)
        places.push_back(place.at(vertex.place));
    const std::vector<Point> corners =
        frame(places, shadowOf(figure, place, lighting.sun), triangles, mirrored, camera);
    const Grid<Hit> hits = rasterize(corners, triangles, samples_.width(), samples_.height(), mirrored);

    // The first vertex's depth stands for the whole figure's, so the figure must have at least one
    // vertex. However near the camera is, the shadow map gets no finer than 1.5 samples to a unit.
    const float pixelsPerUnit = camera.focalLength / corners.front().z;
    const ShadowMap shadows(places, shadingTriangles(figure), mirrored, lights.key, std::min(pixelsPerUnit, 1.5F));
    // One direction, taken from the neck, serves every sample.
    const Point toEye = unit(camera.eye.origin - place.at(figure.skeleton().neck()));

    for (std::size_t index = 0; index < hits.pixels().size(); ++index) {
        const Hit& hit = hits.pixels()[index];
        if (hit.triangle == Hit::Nothing)
            continue;
        const auto& [a, b, c] = triangles[hit.triangle];
        // Blends a vertex field across the triangle by the weights of the hit. The first corner
        // has what the other two leave, 1 - second - third.
        const auto there = [&, &a = vertices[a], &b = vertices[b], &c = vertices[c]](auto field) {
            return a.*field + (b.*field - a.*field) * hit.second + (c.*field - a.*field) * hit.third;
        };
        const Part& part = *vertices[a].part;
        // Material and number are looked up by the modelled place, not the posed one, so that
        // markings move with the body.
        const Point modelled = there(&Figure::Vertex::modelled);
        // A blend of unit normals is shorter than 1, so the length has to be restored before
        // lighting.
        const Point normal = unit(place.direction(there(&Figure::Vertex::normal)));
        const float sunlit = shadows.litShare(place.at(there(&Figure::Vertex::place)), normal);

        // `hits` was made at the size of samples_, so one index serves both.
        Sample& sample = samples_.pixels()[index];
        sample.material = static_cast<std::int8_t>(part.materialAt(modelled));
        sample.light = brightness(normal, toEye, lights, sunlit, there(&Figure::Vertex::openness));
        if (const float gloss = materials_[sample.material].gloss; gloss > 0)
            sample.glint = gloss * sunlit * highlight(normal, toEye, lights);
        if (const auto number = part.bearsNumber ? numberPlaceOf(modelled, mirrored) : std::nullopt) {
            sample.onNumber = true;
            sample.number = *number;
        }
    }
}

/// Makes the picture just large enough, lays the shadow on it, and gives the vertices as samples of it.
std::vector<Point> Rendering::frame(const std::vector<Point>& places, const std::vector<Point>& shadow,
                                    std::span<const Triangle> triangles, bool mirrored, const Camera& camera)
{
    const std::vector<Point> seen = changed(places, [&](Point place) { return camera.project(place); });
    const std::vector<Point> cast = changed(shadow, [&](Point place) { return camera.project(place); });

    Bounds bounds;
    bounds.include(seen);
    bounds.include(cast);
    // Rounds outward on every side: x from -2.3 to 4.2 gives a left of -3 and a right of 5, so 8
    // columns. Truncating would give -2 and cut off the edge.
    left_ = static_cast<int>(std::floor(bounds.least.x));
    top_ = static_cast<int>(std::floor(bounds.least.y));
    shadow_ = {static_cast<int>(std::ceil(bounds.most.x)) - left_, static_cast<int>(std::ceil(bounds.most.y)) - top_};
    // width() and height() read shadow_, so shadow_ must have its size before this line.
    samples_ = {width() * Fineness, height() * Fineness};
    const auto asSamples = [&](const std::vector<Point>& points, float across) {
        return changed(points, [&](Point point) {
            return Point{(point.x - static_cast<float>(left_)) * across,
                         (point.y - static_cast<float>(top_)) * Fineness, point.z};
        });
    };

    // Seen from low down a shadow is thinner than a pixel, so it takes every row that it touches.
    if (!cast.empty()) {
        // Here a column is a whole pixel but a row is only a third of one. A hit in any of a
        // pixel's three rows colours that pixel.
        const Grid<Hit> hits = rasterize(asSamples(cast, 1), triangles, width(), samples_.height(), mirrored);
        for (int row = 0; row < hits.height(); ++row) {
            for (int column = 0; column < width(); ++column) {
                if (hits.at(column, row).triangle != Hit::Nothing)
                    shadow_.at(column, row / Fineness) = ShadowColour;
            }
        }
    }
    return asSamples(seen, Fineness);
}

/// A pixel can lie on only one ramp, so it takes that of most of its samples.
std::uint8_t Rendering::indexAt(int column, int row) const
{
    std::array<const Sample*, SamplesPerPixel> covered{};
    // Of 9 samples at least 4 must be covered: 3 give 15 < 18 and leave the pixel to the shadow or
    // to 0, while 4 give 20 and draw the figure.
    int count = 0;
    for (int i = 0; i < SamplesPerPixel; ++i) {
        const Sample& sample = samples_.at(column * Fineness + i % Fineness, row * Fineness + i / Fineness);
        if (sample.material != Sample::Empty)
            covered[count++] = &sample;
    }
    // Less than half is enough, so that a bat or a wrist does not break up at a distance.
    if (count * 5 < SamplesPerPixel * 2)
        return shadow_.at(column, row);

    const std::span samples = std::span(covered).first(count);
    const Sample* commonest = nullptr;
    std::ptrdiff_t most = 0;
    float light = 0;
    float glint = 0;
    for (const Sample* sample : samples) {
        light += sample->light / static_cast<float>(count);
        glint += sample->glint / static_cast<float>(count);
        // Once a material has more than half of the samples no other can beat it, so the counting
        // stops. The loop goes on, because light and glint are still being averaged.
        if (most * 2 > count)
            continue;
        // The comparison is strict, so in a tie the material met first wins. The first sample
        // always counts itself, so `commonest` is set by the end.
        if (const auto alike = std::ranges::count(samples, sample->material, &Sample::material); alike > most) {
            most = alike;
            commonest = sample;
        }
    }
    // A strong glint leaves the material's ramp: above 0.8 it takes index 16, and above 0.55 index
    // 19. A weaker one only adds to the light below.
    if (glint > 0.55F)
        return static_cast<std::uint8_t>(White + (glint > 0.8F ? 0 : 3));
    const Material& material = materials_[commonest->material];
    return material.ramp.at(darknessOf(material, light + glint));
}

IndexedImage Rendering::indexed() const
{
    IndexedImage image(width(), height());
    for (int row = 0; row < height(); ++row) {
        for (int column = 0; column < width(); ++column)
            image.at(column, row) = indexAt(column, row);
    }
    return image;
}

// Colours every sample and then reduces the picture by Fineness, which is what softens the edges.
// The result has the same width and height as the sprite from indexed().
Image Rendering::coloured(const ColourTable& colours) const
{
    constexpr Colour Shadow = {0, 0, 0, 110};
    Image image(samples_.width(), samples_.height());
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const Sample& sample = samples_.at(column, row);
            if (sample.material == Sample::Empty) {
                // The shadow is known only by the pixel, so all the uncovered samples of a pixel
                // share its answer.
                image.at(column, row) = shadow_.at(column / Fineness, row / Fineness) != 0 ? Shadow : Clear;
                continue;
            }
            const Material& material = materials_[sample.material];
            // Blends between neighbouring ramp entries, where the sprite has to choose one. With 5
            // entries and a darkness of 0.6, step is 2.4, so the colour lies 0.4 of the way from
            // the third entry to the fourth. At a darkness of 1 there is no next entry, hence the
            // limit to last().
            const float step = darknessOf(material, sample.light) * static_cast<float>(material.ramp.count - 1);
            const int lighter = material.ramp.first + static_cast<int>(step);
            const Colour matt =
                mix(colours[lighter], colours[std::min(lighter + 1, material.ramp.last())], step - std::floor(step));
            image.at(column, row) = mix(matt, colours[White], std::min(sample.glint, 1.0F));
        }
    }
    return image.reduced(Fineness);
}

// Counts in samples, so a column runs from 0 to width() * Fineness - 1, and a row likewise with
// height().
std::optional<NumberPlace> Rendering::numberAt(int sampleColumn, int sampleRow) const
{
    const Sample& sample = samples_.at(sampleColumn, sampleRow);
    return sample.onNumber ? std::optional(sample.number) : std::nullopt;
}

} // namespace content::figure
