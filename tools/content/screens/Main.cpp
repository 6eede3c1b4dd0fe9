/// The screens and the pictures that are drawn as SVG.

#include "content/common/NamedPalette.h"
#include "content/common/Svg.h"
#include "content/formats/PictureFiles.h"
#include "content/screens/BestColours.h"
#include "content/screens/GamePictures.h"

namespace content {
namespace {

void buildLoadingPictures(Build& build)
{
    const std::pair<std::string, std::string> games[] = {{"loadhigh", "Highlights"},
                                                         {"loadbat", "Batting Practice"},
                                                         {"loadarc", "Arcade Game"},
                                                         {"loadexb", "Exhibition Game"},
                                                         {"loadleag", "League Game"}};
    std::vector<Image> pictures;
    for (const auto& [name, caption] : games)
        pictures.push_back(renderSvg(build, "screens/loading.svg", 640, 400, {{"caption", caption}}));
    constexpr Ramp Free = {16, 224};
    NamedPalette palette = NamedPalette::game(build);
    palette.setRamp("picture", Free, bestColours(pictures, Free.count));
    build.writeMember("sim.dat", "loading.pal", paletteFile(palette.colours()));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        build.writeMember("sim.dat", games[i].first + ".scx", scxFile(palette.paint(pictures[i], {Free}, 0.7)));
    build.writePreview("screens/loading", pictures[0]);
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("screens", argc, argv, [](content::Build& build) {
        content::buildGamePictures(build);
        content::buildLoadingPictures(build);
    });
}
