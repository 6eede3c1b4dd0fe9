/// The game's palette, and those of its playing surfaces.

#include "content/common/Build.h"
#include "content/common/NamedPalette.h"
#include "content/common/Toml.h"
#include "content/formats/PictureFiles.h"

#include <numeric>

namespace content {
namespace {

// The 256 pixels of a 16 by 16 picture are numbered 0 to 255, so each shows its own palette entry:
// entry 37 is in row 2, column 5, counting from 0.
Image swatches(const ColourTable& colours)
{
    IndexedImage indexes(16, 16);
    std::iota(indexes.pixels().begin(), indexes.pixels().end(), 0);
    return Image(indexes, colours).enlarged(32);
}

void makePalettes(Build& build)
{
    const NamedPalette game = NamedPalette::game(build);
    build.writeMember("sim.dat", "game.pal", paletteFile(game.colours()));
    build.writePreview("palette", swatches(game.colours()));

    // Each key of the table is both the surface whose palette is asked for and the name of its
    // file.
    for (const std::string& surface : Toml::load(build, "palette/fields.toml").keys())
        build.writeMember("sim.dat", surface + ".pal", paletteFile(NamedPalette::game(build, surface).colours()));
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("palette", argc, argv, content::makePalettes);
}
