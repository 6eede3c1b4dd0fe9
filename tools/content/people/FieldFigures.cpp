/*
 * Renders the actions as sprites and packs them, with the motion file, into the game's data. Each
 * view of a frame gives two layers cut from one rendering: the body, and the cells of the number.
 * Actions are worked on in parallel and fill their own slots in the shared archives, whose lists
 * of views choose what goes into them. The paths are checked before any drawing starts, and the
 * data is written only after all the actions are done.
 */
#include "content/people/FieldFigures.h"

#include "content/people/MotionPaths.h"
#include "modules/KDSim/stadium/figures/FigureImages.h"

#include <fmt/format.h>

namespace content {

using namespace figure;

namespace {

constexpr int Angles = 16;
constexpr float PixelsPerUnit = 1.0F * ballpark::FigureHeightInPixels / ballpark::FigureHeight;
/// Most of the game's cameras look down from the stands.
constexpr float ViewSlope = 0.28F;
/// The images are mirrored for left-handers and turn with the camera, so the light must favour no side.
constexpr Lighting Noon = {.key = {-0.3F, -0.55F, 0.78F}, .sun = {0, -0.2F, 1}};

/// The cells of the box that a player's own table fills with his number.
constexpr int NumberColumns = 14;
// The highest cell value is 1 + 11 * 14 + 13 = 168, which still fits in the byte of a pixel.
constexpr int NumberRows = 12;

struct View {
    Sprite body;
    Sprite number;
};

/// Every view of one frame: from each angle, and then from above.
using Views = std::array<View, Angles + 1>;
constexpr int Overhead = Angles;

// Each pixel takes the cell found at its middle sample, so cells are never blended. 0 is kept for
// pixels without a number, hence the 1 that is added: down 0.5 and across 0.5 give row 6, column 7
// and the value 92.
IndexedImage numberCells(const Rendering& rendering)
{
    constexpr int Fineness = Rendering::Fineness;
    IndexedImage cells(rendering.width(), rendering.height());
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            if (const auto place = rendering.numberAt(x * Fineness + Fineness / 2, y * Fineness + Fineness / 2)) {
                const int row = static_cast<int>(place->down * NumberRows);
                const int column = static_cast<int>(place->across * NumberColumns);
                cells.at(x, y) = static_cast<std::uint8_t>(1 + row * NumberColumns + column);
            }
        }
    }
    return cells;
}

/// The game's mapper loses half of an image's last row and column, so these are left empty.
Sprite padded(const Sprite& sprite)
{
    // A view in which nothing is seen stays without pixels, rather than growing into a sprite of 1
    // by 1.
    if (sprite.pixels.width() == 0)
        return sprite;
    Sprite result = {IndexedImage(sprite.pixels.width() + 1, sprite.pixels.height() + 1), sprite.left, sprite.top};
    for (int y = 0; y < sprite.pixels.height(); ++y)
        std::copy_n(&sprite.pixels.at(0, y), sprite.pixels.width(), &result.pixels.at(0, y));
    return result;
}

// He is turned, not the camera. The layers are trimmed apart but from the same left and top, so
// they still fit over each other.
View viewOf(const Figure& person, float heading, const Camera& camera)
{
    const Rendering rendering(person, Frame::turned({heading, 0, 0}), camera, Noon);
    return {padded(trimmed(rendering.indexed(), rendering.left(), rendering.top())),
            padded(trimmed(numberCells(rendering), rendering.left(), rendering.top()))};
}

std::vector<Views> render(const Studio& studio, const Action& action)
{
    std::vector<Views> frames;
    for (const Action::Frame& frame : action.frames) {
        // The travelled distance is left out here: the sprites stay round the root, and the
        // distance goes into the motion file.
        const Figure person(studio.coarse.outfit(action.outfit), frame.pose);
        Views& views = frames.emplace_back();
        for (int angle = 0; angle < Angles; ++angle)
            views[angle] = viewOf(person, 360.0F * angle / Angles, Camera::distant(PixelsPerUnit, ViewSlope));
        views[Overhead] = viewOf(person, 0, Camera::overhead(PixelsPerUnit));
    }
    return frames;
}

// All frames of the first view come first, then those of the next: with 10 frames, frame 3 of the
// third view is at 2 * 10 + 3 = 23.
std::vector<Sprite> spritesOf(const std::vector<Views>& frames, const std::vector<int>& views, Sprite View::*layer)
{
    std::vector<Sprite> sprites;
    for (const int view : views) {
        for (const Views& frame : frames)
            sprites.push_back(frame[view].*layer);
    }
    return sprites;
}

struct Archive {
    std::string name;
    std::vector<int> views;
    Sprite View::*layer;
    // One slot for each action id, made at once so that parallel tasks can fill their own without
    // resizing.
    std::vector<Bytes> arrays = std::vector<Bytes>(ballpark::AnimCount);
};

std::vector<Archive> emptyArchives()
{
    std::vector<Archive> archives = {{"overdbm.dat", {Overhead}, &View::body},
                                     {"novdbm.dat", {Overhead}, &View::number}};
    for (const auto& [suffix, step] : {std::pair{"", 1}, {"8", 2}, {"4", 4}}) {
        std::vector<int> views;
        for (int angle = 0; angle < Angles; angle += step)
            views.push_back(angle);
        archives.push_back({fmt::format("arcdbm{}.dat", suffix), views, &View::body});
        archives.push_back({fmt::format("numdbm{}.dat", suffix), views, &View::number});
    }
    return archives;
}

} // namespace

void buildFieldFigures(const Studio& studio)
{
    const std::vector<Action> actions = readActions(studio);
    const Bytes motions = motionFile(studio, actions);
    std::vector<Archive> archives = emptyArchives();

    parallelFor(actions.size(), [&](std::size_t id) {
        if (!studio.wants(actions[id].name))
            return;
        const std::vector<Views> frames = render(studio, actions[id]);
        std::vector<std::vector<Sprite>> strip;
        for (const int view : {12, 9, 2})
            strip.push_back(spritesOf(frames, {view}, &View::body));
        studio.writeStrip(fmt::format("field-{:02}-{}", id, actions[id].name), strip);

        // Raw pixels are drawn straight from the mapped file, and only those that are seen are ever read.
        for (Archive& archive : archives) {
            archive.arrays[id] = spriteArray(spritesOf(frames, archive.views, archive.layer), SpritePacking::Raw,
                                             static_cast<int>(archive.views.size()));
        }
    });

    // A narrowed run leaves the slots of the other actions empty, so its archives must not replace
    // the full ones.
    if (!studio.makesData())
        return;
    studio.build.writeData("dmp.dat", motions);
    for (const Archive& archive : archives)
        studio.build.writeData(archive.name, spriteArchive(archive.arrays));
}

} // namespace content
