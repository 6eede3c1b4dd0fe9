/*
 * Paints the game's pictures from drawings and packs them into one archive of arrays.
 * buildGamePictures goes through the arrays in the order of the table, and Painter appends the
 * pictures of each entry to the current array. The positions of arrays and pictures therefore come
 * from the order of the source. The painted pictures are kept until the end, where they also fill
 * a preview sheet.
 */
#include "content/screens/GamePictures.h"

#include "content/common/NamedPalette.h"
#include "content/common/Svg.h"
#include "content/common/Toml.h"
#include "content/formats/SpriteArchive.h"

namespace content {
namespace {

using Pictures = std::vector<IndexedImage>;

constexpr std::size_t ArrayCount = 9;

class Painter {
public:
    Painter(Build& build, const Toml& table)
        : build_(build), palette_(NamedPalette::game(build)), paints_(table["paints"])
    {
        palette_.setRamps(table["standIns"]);
    }

    void paint(const Toml& source, Pictures& pictures) const
    {
        source.allowOnly({"drawing", "size", "paint", "dither", "each"});
        const std::vector<Toml> size = source["size"].items(2);
        const int width = size[0].integer(1, 640);
        const int height = size[1].integer(1, 400);
        // An entry without a drawing still adds a picture of its size, so the pictures after it
        // keep their positions.
        if (!source.has("drawing")) {
            pictures.emplace_back(width, height);
            return;
        }

        std::vector<Ramp> ramps;
        // A paint is a named list of ramps, and only the colours of those ramps are offered to the
        // picture.
        for (const std::string& name : paints_[source["paint"].text()].texts())
            ramps.push_back(palette_.ramp(name));
        const std::string drawing = "screens/game/" + source["drawing"].text() + ".svg";
        // Each value gives a picture of its own from the same drawing, in the order listed, so
        // three values take three positions. Without the key, a list of one blank text makes the
        // loop run once.
        for (const std::string& each : source.has("each") ? source["each"].texts() : std::vector<std::string>(1)) {
            const Image picture = renderSvg(build_, drawing, width, height, {{"each", each}});
            pictures.push_back(palette_.paint(picture, ramps, source.numberOr("dither", 0)));
        }
    }

private:
    Build& build_;
    NamedPalette palette_;
    Toml paints_;
};

/// A row for each array, on grass.
Image contactSheet(const std::vector<Pictures>& arrays, const NamedPalette& palette)
{
    constexpr int Gap = 6;
    Image sheet(720, 560, palette.colours()[palette.ramp("grass").at(0.6)]);
    int top = Gap;
    for (const Pictures& pictures : arrays) {
        int left = Gap;
        int height = 0;
        for (const IndexedImage& picture : pictures) {
            sheet.draw(Image(picture, palette.colours(), true), left, top);
            left += picture.width() + Gap;
            // The tallest picture so far sets how far down the next array starts.
            height = std::max(height, picture.height());
        }
        top += height + Gap;
    }
    return sheet.enlarged(2);
}

} // namespace

void buildGamePictures(Build& build)
{
    const Toml table = Toml::load(build, "screens/game/pictures.toml");
    const Painter painter(build, table);
    std::vector<Pictures> arrays;
    std::vector<Bytes> records;
    for (const std::string& name : table["arrays"].keys()) {
        Pictures& pictures = arrays.emplace_back();
        for (const Toml& source : table["arrays"][name].items())
            painter.paint(source, pictures);
        records.push_back(spriteArray(pictures, SpritePacking::Raw));
    }
    // The count is tested before anything is written, so a table with an array too many or too few
    // leaves no archive from this run.
    table["arrays"].expect(arrays.size() == ArrayCount, "nine arrays");
    build.writeMember("sim.dat", "gamedbm.dat", spriteArchive(records));
    build.writePreview("screens/gamePictures", contactSheet(arrays, NamedPalette::game(build)));
}

} // namespace content
