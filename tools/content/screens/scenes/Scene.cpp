/*
 * Reads a scene's layers from its source and paints them as they stand at a given time. The
 * constructor turns each layer into a drawing or an outfit plus a list of keys in order of time,
 * with every omitted value filled in. Scene::at then asks each layer for its state between two
 * keys and paints the layers in the order of the source, later ones on top. Painting changes
 * nothing in the scene, so times may be asked for in whatever order.
 */
#include "content/screens/scenes/Scene.h"

#include "content/common/Build.h"
#include "content/common/Svg.h"
#include "content/people/figure/Rendering.h"
#include "content/screens/scenes/Layering.h"

namespace content {

using namespace figure;

namespace {

/// From a low seat, so that the players stand tall.
constexpr float CameraSlope = 0.1F;
constexpr Lighting Floodlights = {.key = {-0.4F, -0.66F, 0.63F}, .fill = {0.8F, -0.55F, 0.1F}, .sun = {0.35F, 0.5F, 1}};

// Serves the scene itself and each of its drawings, and bounds how large an image a source can ask
// for.
std::pair<int, int> sizeOf(const Toml& source)
{
    const std::vector<Toml> sides = source["size"].items(2);
    return {sides[0].integer(1, 4096), sides[1].integer(1, 4096)};
}

} // namespace

// The build is kept by reference and must outlive the cast.
Cast::Cast(Build& owner)
    : build(owner), poses(owner), wardrobe(owner, FineMesh), palette(NamedPalette::game(owner)),
      uniforms(Toml::load(owner, "screens/uniforms.toml"))
{
}

Scene::Scene(const Cast& cast, const Toml& source) : seconds_(source.numberOr("seconds", 0))
{
    // The sounds are let through for the sake of the source; nothing in this class reads them.
    source.allowOnly({"size", "seconds", "layers", "sounds"});
    std::tie(width_, height_) = sizeOf(source);
    for (const Toml& layer : source["layers"].items())
        layers_.push_back(readLayer(cast, layer));
}

// What a key leaves out it takes over from the one before: after a key at [10, 20], one that gives
// only a time and a scale stays at [10, 20]. Only `settles` is not handed on and must be given
// anew.
Scene::Key Scene::readKey(const Cast& cast, const Toml& source, Key before)
{
    Key key = {.time = source.numberOr("time", before.time),
               .x = source.has("at") ? source["at"].items(2)[0].number() : before.x,
               .y = source.has("at") ? source["at"].items(2)[1].number() : before.y,
               .scale = source.numberOr("scale", before.scale),
               .turn = source.numberOr("turn", before.turn),
               .opacity = source.numberOr("opacity", before.opacity),
               .settles = source.booleanOr("settles", false),
               .pose = source.has("pose") ? cast.poses.read(source["pose"], before.pose) : before.pose};
    // The scale is divided by, both between keys and in layOver, so 0 cannot be let in. Two keys
    // may share a time; the later one then holds from that time on, which makes a jump.
    source.expect(key.scale > 0 && key.time >= before.time, "a scale above 0, and times in their order");
    return key;
}

Scene::Layer Scene::readLayer(const Cast& cast, const Toml& source)
{
    source.allowOnly(
        {"drawing", "size", "text", "figure", "uniform", "pose", "at", "scale", "turn", "opacity", "keys"});
    Layer layer;
    if (source.has("figure")) {
        layer.outfit = &cast.wardrobe.outfit(source["figure"].text());
        // A copy, so that one layer's uniform does not show in the next. The parts go in as
        // listed, and a later one wins where two set the same entries.
        NamedPalette palette = cast.palette;
        for (const std::string& part : source["uniform"].texts())
            palette.setRamps(cast.uniforms[part]);
        layer.uniform = palette.colours();
    } else {
        const auto [width, height] = sizeOf(source);
        layer.drawing = renderSvg(cast.build, "screens/" + source["drawing"].text() + ".svg", width, height,
                                  {{"text", svgEscaped(source.textOr("text", ""))}});
    }

    // The layer's own values are the base for its keys. A drawing without a place gets its middle,
    // so that at scale 1 it starts in the picture's corner: one of 640 by 480 goes to 320, 240. A
    // figure has no drawing here and starts from 0, 0.
    Key key = readKey(cast, source, {.x = layer.drawing.width() / 2.0, .y = layer.drawing.height() / 2.0});
    // Without keys the layer's own values form the single key, at time 0, which holds from then
    // on.
    if (!source.has("keys"))
        layer.keys = {key};
    for (const Toml& next : source.has("keys") ? source["keys"].items() : std::vector<Toml>()) {
        next.allowOnly({"time", "pose", "at", "scale", "turn", "opacity", "settles"});
        // Each key becomes the base for the next one.
        layer.keys.push_back(key = readKey(cast, next, key));
    }
    // A list of keys that is there but empty would give a layer that never shows.
    source.expect(!layer.keys.empty(), "at least one key");
    return layer;
}

std::optional<Scene::Key> Scene::Layer::at(double time) const
{
    // Finds the first key later than the time. If that is the very first key, the layer has not
    // begun and yields nothing; after the last key it stays as that key left it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return std::nullopt;
    const Key& from = next[-1];
    if (next == keys.end())
        return from;

    // The divisor is above 0, since the next key is later than the time and this one is not.
    const double elapsed = (time - from.time) / (next->time - from.time);
    // A settling move covers most of its way early: at half the time it has done 1 - 0.125 = 0.875
    // of it. The scale below goes by equal factors, so from 1 to 4 it passes 2 at the half, not
    // 2.5.
    const double share = next->settles ? 1 - std::pow(1 - elapsed, 3) : elapsed;
    // Something that comes nearer at an even pace grows ever faster.
    return Key{.x = std::lerp(from.x, next->x, share),
               .y = std::lerp(from.y, next->y, share),
               .scale = from.scale * std::pow(next->scale / from.scale, share),
               .turn = std::lerp(from.turn, next->turn, share),
               .opacity = std::lerp(from.opacity, next->opacity, share),
               .pose = Pose::between(from.pose, next->pose, static_cast<float>(share))};
}

// The place is the point from which the rendering counts its left and top, not the middle of its
// image. The scale serves twice, for the camera and as the width of the lit edge, so the edge
// grows with the figure.
void Scene::drawFigure(Image& picture, const Layer& layer, const Key& key)
{
    const Rendering rendering(Figure(*layer.outfit, key.pose), Frame::turned({static_cast<float>(key.turn), 0, 0}),
                              Camera::distant(static_cast<float>(key.scale), CameraSlope), Floodlights);
    picture.draw(backlit(rendering.coloured(layer.uniform), key.scale),
                 static_cast<int>(std::lround(key.x)) + rendering.left(),
                 static_cast<int>(std::lround(key.y)) + rendering.top());
}

Image Scene::at(double time) const
{
    Image picture(width_, height_, Colour{});
    for (const Layer& layer : layers_) {
        // No key means that the layer has not begun by this time.
        const std::optional<Key> key = layer.at(time);
        if (key && layer.outfit)
            drawFigure(picture, layer, *key);
        else if (key)
            layOver(picture, layer.drawing, {key->x, key->y, key->scale, key->turn, key->opacity});
    }
    return picture;
}

} // namespace content
