/*
 * Reads the people's materials, outfits and gear from TOML and builds the meshes of each outfit
 * once, when the Wardrobe is made. The constructor gives each outfit a Tailor, which turns every
 * piece of its gear into a Part: solids are read, skinned by skinOf and joined into one Skin.
 * Materials are held by index, so the names that Tailor looks up and the list from materialsOf
 * must keep the same order. Afterwards Part::materialAt answers which material shows at a point,
 * by asking the marks from the top down.
 */
#include "content/people/figure/Wardrobe.h"

#include "content/common/Build.h"
#include "content/common/Svg.h"

#include <fmt/format.h>

namespace content::figure {

namespace {

// The reach of a mark along an axis for which it gives no range.
constexpr float Everywhere = 1000;

/// At least `least` numbers, made up to Count with zeros.
template <std::size_t Count>
std::array<float, Count> numbersOf(const Toml& value, std::size_t least = Count)
{
    const std::vector<double> given = value.numbers();
    // Checked before the copy, as the array has room for no more than Count. A ring row may hold z
    // alone; its other four measures are then 0, which makes it a point.
    value.expect(given.size() >= least && given.size() <= Count, fmt::format("{} to {} numbers", least, Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(given, numbers.begin(), [](double number) { return static_cast<float>(number); });
    return numbers;
}

Point pointOf(const Toml& value)
{
    const auto [x, y, z] = numbersOf<3>(value);
    return {x, y, z};
}

float numberOr(const Toml& table, std::string_view key, float fallback)
{
    return static_cast<float>(table.numberOr(key, fallback));
}

std::vector<Toml> itemsOr(const Toml& table, std::string_view key)
{
    return table.has(key) ? table[key].items() : std::vector<Toml>();
}

/// Bars through a row of points, as a mask has.
std::vector<Solid> barsOf(const Toml& source)
{
    const float radius = numberOr(source, "radius", 1);
    const std::vector<Toml> points = source["bars"].items();
    std::vector<Solid> bars;
    // Each pair of neighbouring points makes one bar, so four points make three, and a single
    // point makes none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = pointOf(points[i - 1]);
        const Point line = pointOf(points[i]) - from;
        // A rod with a dome of the same radius beyond each end. Neighbouring bars share a point,
        // where their domes overlap and round off the corner. As the rod is round, the front
        // direction only settles where its vertices begin; it is askew to all three axes, since a
        // bar that ran along it would leave squareTo no direction to find.
        bars.push_back(
            {.rings = {{-radius}, {0, radius, radius}, {length(line), radius, radius}, {length(line) + radius}},
             .place = Frame::along(line, {0.31F, 0.57F, 0.76F}, from)});
    }
    return bars;
}

Solid solidOf(const Toml& source)
{
    Solid solid = {.squareness = numberOr(source, "square", 0)};
    // The turn is about the solid's own origin, which `at` then places, so the order of the two
    // keys in the source has no effect.
    solid.place = Frame::turned(source.has("turn") ? pointOf(source["turn"]) : Point(),
                                source.has("at") ? pointOf(source["at"]) : Point());
    if (source.has("oval")) {
        const Point radii = pointOf(source["oval"]);
        // Two poles and the widest ring between them; closeRings rounds both halves into domes.
        solid.rings = {{-radii.z}, {0, radii.x, radii.y}, {radii.z}};
    }
    for (const Toml& row : itemsOr(source, "rings")) {
        const auto [z, halfWidth, halfDepth, forward, outward] = numbersOf<5>(row, 1);
        // Equal heights are refused too, because slopeAt divides by the difference. If there is an
        // oval as well, the rows must begin above its top.
        row.expect(solid.rings.empty() || z > solid.rings.back().z, "rings by rising z");
        solid.rings.push_back({z, halfWidth, halfDepth, forward, outward});
    }
    source.expect(solid.rings.size() >= 2, "an oval, bars, or at least two rings");
    for (const Toml& row : itemsOr(source, "folds")) {
        const auto [from, to, depth] = numbersOf<3>(row);
        solid.folds.push_back({from, to, depth});
    }
    return solid;
}

void append(Skin& whole, const Skin& piece, bool mirrored)
{
    // The piece's indices count from 0, so they are moved past the vertices already there. With 44
    // in place, a triangle {42, 1, 0} becomes {86, 45, 44}.
    const int first = static_cast<int>(whole.vertices.size());
    for (const Point vertex : piece.vertices)
        whole.vertices.push_back(mirrored ? Frame().mirrored().at(vertex) : vertex);
    // A mirror image turns anticlockwise into clockwise, so two corners are swapped to keep the
    // outside out.
    for (const auto& [a, b, c] : piece.triangles)
        whole.triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
}

/// Reads the parts of one outfit, in that outfit's own dyes.
class Tailor {
public:
    // The material names are taken in the order of the same keys that materialsOf walks, so the
    // position of a name is its index in Outfit::materials.
    Tailor(Build& build, const Toml& body, const Toml& outfit, float spacing)
        : build_(build), outfit_(outfit), materialNames_(body["materials"].keys()), spacing_(spacing)
    {
    }

    void addPart(const Toml& source, std::vector<Part>& parts) const
    {
        source.allowOnly({"on", "paint", "rings", "oval", "bars", "radius", "at", "turn", "square", "folds", "marks",
                          "pair", "number"});
        // A number shows only if the part asks for one and the outfit does not turn it off.
        Part part = {.bone = boneOf(source["on"]),
                     .material = materialOf(source["paint"]),
                     .bearsNumber = source.booleanOr("number", false) && outfit_.booleanOr("number", true)};
        for (const Toml& mark : itemsOr(source, "marks"))
            part.marks.push_back(markOf(mark));
        for (const Solid& solid : source.has("bars") ? barsOf(source) : std::vector{solidOf(source)}) {
            const Skin skin = skinOf(solid, spacing_);
            append(part.skin, skin, false);
            // The twin is mirrored in the plane x = 0 of the bone's space and joins the same skin,
            // so both share one material and one list of marks.
            if (source.booleanOr("pair", false))
                append(part.skin, skin, true);
        }
        parts.push_back(part);
        // Limbs come in twos. The part has already been stored with its default right side, and
        // the left one differs from it in `side` alone: its skin is not mirrored here.
        if (part.bone >= Bone::Arm && part.bone <= Bone::Foot) {
            part.side = Hand::Left;
            parts.push_back(part);
        }
    }

private:
    static Bone boneOf(const Toml& name)
    {
        // The position of the word is cast straight to Bone, so this list must stay in the order
        // of that enumeration.
        return static_cast<Bone>(
            name.choice({"spine", "neck", "head", "arm", "hand", "glove", "leg", "foot", "bat", "ball"}));
    }

    int materialOf(const Toml& name) const
    {
        // The outfit's dyes may put another material in place of the name. This happens once: the
        // dye itself must be a material, not a further dye. A name without a dye is taken as a
        // material.
        const bool dyed = outfit_.has("dyes") && outfit_["dyes"].has(name.text());
        const Toml dye = dyed ? outfit_["dyes"][name.text()] : name;
        return static_cast<int>(dye.choice({materialNames_.begin(), materialNames_.end()}));
    }

    Mark markOf(const Toml& source) const
    {
        source.allowOnly({"paint", "x", "y", "z", "oval", "pair", "stencil"});
        Mark mark = {.material = materialOf(source["paint"]),
                     .oval = source.booleanOr("oval", false),
                     .paired = source.booleanOr("pair", false)};
        for (const auto& [key, axis] : {std::pair{"x", &Point::x}, {"y", &Point::y}, {"z", &Point::z}}) {
            const auto [from, to] = source.has(key) ? numbersOf<2>(source[key]) : std::array{-Everywhere, Everywhere};
            // A range of 2 to 6 becomes a middle of 4 and a reach of 2. The lower end must come
            // first, since with a negative reach the mark covers nothing.
            mark.middle.*axis = (from + to) / 2;
            mark.reach.*axis = (to - from) / 2;
        }
        // Must follow the loop, because the reach sets the size of the drawing. Without an x or z
        // range that would be 16000 pixels.
        if (source.has("stencil"))
            mark.stencil = stencilOf(source["stencil"].text(), mark.reach);
        return mark;
    }

    std::shared_ptr<const Image> stencilOf(const std::string& name, Point reach) const
    {
        constexpr float PixelsPerUnit = 8;
        // The reach is half the patch, hence the 2: a reach of 2 gives 32 pixels.
        const Point size = reach * (2 * PixelsPerUnit);
        return std::make_shared<Image>(
            renderSvg(build_, "people/" + name, static_cast<int>(size.x), static_cast<int>(size.z)));
    }

    Build& build_;
    Toml outfit_;
    std::vector<std::string> materialNames_;
    float spacing_;
};

std::vector<Material> materialsOf(const Toml& table, const NamedPalette& palette)
{
    std::vector<Material> materials;
    for (const std::string& name : table.keys()) {
        const Toml source = table[name];
        source.allowOnly({"ramp", "entries", "shades", "gloss"});
        Material material = {.ramp = palette.ramp(source["ramp"].text()), .gloss = numberOr(source, "gloss", 0)};
        // Keeps only the first so many entries of the ramp.
        if (source.has("entries"))
            material.ramp.count = source["entries"].integer(1, material.ramp.count);
        if (source.has("shades"))
            std::tie(material.lit, material.unlit) = std::tuple_cat(numbersOf<2>(source["shades"]));
        materials.push_back(material);
    }
    return materials;
}

} // namespace

bool Mark::covers(Point modelled) const
{
    const float z = std::abs(modelled.z - middle.z);
    const float x = std::abs((paired ? std::abs(modelled.x) : modelled.x) - middle.x);
    const float y = std::abs(modelled.y - middle.y);
    if (z > reach.z || x > reach.x || y > reach.y)
        return false;
    if (stencil) {
        const auto pixel = [](float offset, float half, int size) {
            // Both axes run backward: seen from in front, the figure's right is on the left of the
            // drawing, and up is toward row 0. With a half of 2 and 32 pixels, an offset of 2
            // gives pixel 0 and an offset of 0 gives 16; an offset of -2 would give 32 and is held
            // to 31.
            return std::min(static_cast<int>((0.5F - offset / (2 * half)) * static_cast<float>(size)), size - 1);
        };
        const Point offset = modelled - middle;
        return stencil->at(pixel(offset.x, reach.x, stencil->width()), pixel(offset.z, reach.z, stencil->height()))
                   .alpha > 127;
    }
    // Inside the ellipsoid that fills the box. With a reach of 2 on each axis, a point 1.5 away
    // along both x and y gives 1.125 and is outside. An axis without a range adds next to nothing,
    // so the oval runs straight through along it.
    const Point share = {x / reach.x, y / reach.y, z / reach.z};
    return !oval || dot(share, share) <= 1;
}

int Part::materialAt(Point modelled) const
{
    // Searched from the back, so that the last mark that covers the point wins.
    const auto mark = std::find_if(marks.rbegin(), marks.rend(), [&](const Mark& m) { return m.covers(modelled); });
    return mark != marks.rend() ? mark->material : material;
}

Wardrobe::Wardrobe(Build& build, float spacing)
{
    const Toml body = Toml::load(build, "people/body.toml");
    body.allowOnly({"materials", "outfits", "gear"});
    const std::vector<Material> materials = materialsOf(body["materials"], NamedPalette::game(build));
    for (const std::string& name : body["outfits"].keys()) {
        const Toml source = body["outfits"][name];
        source.allowOnly({"gear", "dyes", "number"});
        const Tailor tailor(build, body, source, spacing);
        // Every outfit gets the whole list of materials, even those it does not wear, so that an
        // index means the same in all of them.
        Outfit& outfit = outfits_[name] = {materials};
        for (const std::string& gear : source["gear"].texts()) {
            for (const Toml& part : body["gear"][gear].items())
                tailor.addPart(part, outfit.parts);
        }
        outfit.hasGlove = std::ranges::count(outfit.parts, Bone::Glove, &Part::bone) > 0;
    }
}

const Outfit& Wardrobe::outfit(const std::string& name) const
{
    // The reference that is returned points into the map, so it must not outlive the Wardrobe.
    require(outfits_.contains(name), fmt::format("people/body.toml: expected an outfit named {}", name));
    return outfits_.at(name);
}

} // namespace content::figure
