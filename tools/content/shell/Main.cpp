/// What the shells' toolkit draws with: palette, backdrops, button images and fonts; and their layouts.

#include "content/common/Quantiser.h"
#include "content/common/Svg.h"
#include "content/formats/PictureFiles.h"
#include "content/formats/Volumes.h"
#include "content/screens/scenes/Scene.h"
#include "content/shell/ShellFont.h"
#include "content/shell/layouts/GadgetSource.h"
#include "content/shell/layouts/Layouts.h"

#include <fmt/format.h>

namespace content {
namespace {

// Entries 32 to 191, which lie within FreeEntries. The backdrops are painted in these alone.
constexpr Ramp BackdropEntries = {32, 160};

/// A panel shades a pixel by its entry alone, the lower ones less than the higher. So they run from light to dark.
void sortByLightness(NamedPalette& palette)
{
    // The colours are copied out first, since setRamp writes to the entries they come from. Green
    // weighs most and blue least: full green counts 1530, full red 765. This moves colours to
    // other entries, so it must come before anything is painted with the palette.
    const auto* first = &palette.colours()[BackdropEntries.first];
    std::vector<Colour> colours(first, first + BackdropEntries.count);
    std::ranges::stable_sort(colours, std::greater{}, [](Colour c) { return 3 * c.red + 6 * c.green + c.blue; });
    palette.setRamp("backdrop", BackdropEntries, colours);
}

/// Gives the palette, most of which is made to measure for them.
NamedPalette buildBackdrops(Build& build)
{
    constexpr double Dither = 0.6;

    const Cast cast(build);
    const std::vector<Toml> scenes = Toml::load(build, "shell/backdrops.toml")["backdrops"].items();
    // Sized beforehand, so that each task fills an element of its own and the order stays that of
    // the source.
    std::vector<Image> pictures(scenes.size());
    parallelFor(scenes.size(), [&](std::size_t i) {
        pictures[i] = Scene(cast, scenes[i]).at();
        scenes[i].expect(platform::Size{pictures[i].width(), pictures[i].height()} == ShellScreenArea.size(),
                         "a backdrop of 640 by 480");
    });

    // The pictures must all be finished here, as one set of entries has to serve them all. The
    // shells' own ramps are set after the sorting, and only then is the palette written and
    // painted with.
    NamedPalette palette = withBestColours(cast.palette, pictures, BackdropEntries);
    sortByLightness(palette);
    palette.setRamps(Toml::load(build, "shell/palette.toml"));
    build.writeData("KD0.Pal", riffPaletteFile(palette.colours()));

    std::vector<Member> members(pictures.size());
    parallelFor(pictures.size(), [&](std::size_t i) {
        const IndexedImage painted = palette.paint(pictures[i], {BackdropEntries}, Dither);
        // Placed by index, so the archive's order does not depend on which picture is done first.
        members[i] = {fmt::format("ShelPcx8/Shell{:02}.pcx", i), pcxFile(painted, palette.colours())};
        // Made from the painted entries rather than the picture, so the preview shows what the
        // palette and the dithering did to it.
        build.writePreview(fmt::format("shell/backdrop{}", i), Image(painted, palette.colours()));
    });
    build.writeData("shell.vol", volmArchive(members));
    return palette;
}

// Painted in the flannel ramp alone, so the palette must hold one of that name.
void buildMenuPicture(Build& build, const NamedPalette& palette)
{
    const Image picture = renderSvg(build, "shell/flannel.svg", ShellScreenArea.width, ShellScreenArea.height);
    build.writeData("WBMenu.Pcx", pcxFile(palette.paint(picture, {palette.ramp("flannel")}), palette.colours()));
}

void buildButtonImages(Build& build, const NamedPalette& palette)
{
    // An offset of four bytes, then width, height and two zero bytes.
    constexpr int HeaderSize = 10;
    constexpr auto Count = static_cast<int>(toolkit::ButtonImage::Count);

    const Toml source = Toml::load(build, "shell/buttons.toml");
    const platform::Point size = pointOf(source["size"]);
    const Image sheet = renderSvg(build, "shell/buttons.svg", size.x, size.y);
    ByteWriter out;
    ByteWriter pixels;
    for (const Toml& place : source["images"].items(Count)) {
        const auto [x, y, width, height] = rectOf(place);
        // The offset counts from the start of its own record, not of the file. So the records
        // already written are taken off: if the first image has 100 pixels, the second's offset is
        // 10 * Count + 100 - 10.
        out.u32(HeaderSize * Count + static_cast<int>(pixels.size()) - static_cast<int>(out.size()));
        out.u16(width);
        out.u16(height);
        out.zeros(2);
        // Pixels gather in a writer of their own, because the records must all come before them.
        pixels.bytes(palette.paint(sheet.cropped(x, y, width, height), {FreeEntries}).pixels());
    }
    out.bytes(pixels.data());
    build.writeData("menubrs.bmx", out.data());
}

std::vector<ShellFont> buildFonts(Build& build)
{
    constexpr std::size_t Count = 6;
    constexpr int TallestLayoutFont = 10;

    std::vector<ShellFont> fonts;
    for (const Toml& source : Toml::load(build, "shell/fonts.toml")["fonts"].items(Count)) {
        // The name is taken before the font is added, so the files are numbered from 0, as the
        // layouts number their fonts.
        const std::string name = fmt::format("{}.fnx", fonts.size());
        build.writeData(name, fonts.emplace_back(source).file());
    }
    // Font 0 is also the one that a gadget gets when it names none.
    require(fonts.front().height() <= TallestLayoutFont, "font 0 to fit the buttons, which are 13 high");
    return fonts;
}

// Labels are measured with the very fonts that are written, so a change to a font can change what
// the layouts accept or compute. The font number indexes the list directly; fontOf keeps it to 0
// to 5, which fits the six fonts.
void buildLayouts(Build& build, const std::vector<ShellFont>& fonts)
{
    std::vector<Toml> sources;
    for (const std::string& name : build.listSources("shell/layouts", ".toml"))
        sources.push_back(Toml::load(build, name));
    const LayoutFiles files =
        compileLayouts(sources, [&](int font, std::string_view text) { return fonts[font].widthOf(text); });
    build.writeData("menu.req", files.screens);
    build.writeData("dial.req", files.dialogs);
    build.writeData("menu.dat", files.menus);
}

void makeShell(Build& build)
{
    // The fonts come first because the layouts measure text with them. The menu picture and the
    // buttons need the finished palette that the backdrops yield.
    buildLayouts(build, buildFonts(build));
    const NamedPalette palette = buildBackdrops(build);
    buildMenuPicture(build, palette);
    buildButtonImages(build, palette);
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("shell", argc, argv, content::makeShell);
}
