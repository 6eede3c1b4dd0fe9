/// The launcher's pictures and movies, and the game's loading pictures and panels.

#include "content/common/Quantiser.h"
#include "content/formats/PictureFiles.h"
#include "content/screens/GamePictures.h"
#include "content/screens/Movies.h"
#include "content/screens/scenes/Scene.h"

namespace content {
namespace {

constexpr double Dither = 0.75;

// The pictures come back in the order of scenes.keys(), and the callers rely on that to find the
// name for each index.
std::vector<Image> picturesOf(const Cast& cast, const Toml& scenes)
{
    const std::vector<std::string> names = scenes.keys();
    // The list has its full size before the parallel work starts, so each task assigns only its
    // own element and nothing is reallocated.
    std::vector<Image> pictures(names.size());
    parallelFor(names.size(), [&](std::size_t i) { pictures[i] = Scene(cast, scenes[names[i]]).at(); });
    return pictures;
}

/// Each has a palette of its own.
void buildDesktopPictures(const Cast& cast)
{
    const Toml scenes = Toml::load(cast.build, "screens/desktop.toml");
    const std::vector<Image> pictures = picturesOf(cast, scenes);
    parallelFor(pictures.size(), [&](std::size_t i) {
        const std::string name = scenes.keys()[i];
        // The span covers a single picture, so the colours are fitted to that one alone.
        // withBestColours works on a copy, which lets the tasks share cast.palette.
        const NamedPalette palette = withBestColours(cast.palette, {&pictures[i], 1});
        const IndexedImage painted = palette.paint(pictures[i], {FreeEntries}, Dither);
        cast.build.writeData(name + ".BMP", bmpFile(painted, palette.colours()));
        cast.build.writePreview("screens/" + name, Image(painted, palette.colours()));
    });
}

/// They share one palette, and it leaves alone the entries that the game never changes.
void buildLoadingPictures(const Cast& cast)
{
    constexpr Ramp Entries = {16, 224};
    const Toml scenes = Toml::load(cast.build, "screens/loading.toml");
    const std::vector<Image> pictures = picturesOf(cast, scenes);
    // All the loading pictures are fitted together, before any is painted. The same Entries are
    // used for fitting and for painting, so no pixel depends on an entry outside them.
    const NamedPalette palette = withBestColours(cast.palette, pictures, Entries);
    // Stored once for the whole set, since the .scx pictures are all painted with it.
    cast.build.writeMember("sim.dat", "loading.pal", paletteFile(palette.colours()));
    parallelFor(pictures.size(), [&](std::size_t i) {
        const std::string name = scenes.keys()[i];
        const IndexedImage painted = palette.paint(pictures[i], {Entries}, Dither);
        cast.build.writeMember("sim.dat", name + ".scx", scxFile(painted));
        cast.build.writePreview("screens/" + name, Image(painted, palette.colours()));
    });
}

void makeScreens(Build& build)
{
    // The name is what build.only() is compared with. Captureless lambdas and plain functions both
    // convert to the pointer, so one table serves for all the groups.
    constexpr struct {
        std::string_view name;
        void (*make)(const Cast&);
    } Groups[] = {{"game", [](const Cast& cast) { buildGamePictures(cast.build); }},
                  {"desktop", buildDesktopPictures},
                  {"loading", buildLoadingPictures},
                  {"movies", buildMovies}};
    // One Cast serves every group that runs.
    const Cast cast(build);
    for (const auto& [name, make] : Groups) {
        // An empty selection runs all the groups in the order of the table. Otherwise only the
        // group with exactly that name runs.
        if (build.only().empty() || build.only() == name)
            build.item(std::string(name), [&] { make(cast); });
    }
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("screens", argc, argv, content::makeScreens);
}
