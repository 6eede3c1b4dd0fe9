/// The screens, buttons and pictures of quick play, and the two pages that it opens in the browser.

#include "content/common/Quantiser.h"
#include "content/common/Svg.h"
#include "content/formats/PictureFiles.h"
#include "content/quickplay/PreviewPlayers.h"
#include "modules/quickplay/pictures/PictureNames.h"

#include <fmt/format.h>

namespace content {
namespace {

/// What a picture that lies beside the stadium preview has in the entries that are the preview's.
constexpr Colour KeyColour = {255, 139, 255};
// Each is a first entry and a count: 48 to 60 and 67 to 239.
constexpr Ramp PreviewEntries[] = {{48, 13}, {67, 173}};
/// A picture that is shown without the preview makes these to measure.
constexpr Ramp OwnEntries = PreviewEntries[1];
constexpr double Dither = 0.7;

// Paints pictures into the palette's entries and writes them as bitmaps. The constructor settles
// the shared palette and ramps, and the other methods only read them. That has to stay so, because
// buildScreens calls them from several threads at once.
class Gallery {
public:
    explicit Gallery(Build& build) : build_(build), brand_(NamedPalette::game(build))
    {
        // The ramps of quick play must be set before the loop below looks them up by name.
        brand_.setRamps(Toml::load(build, "quickplay/palette.toml"));
        for (const char* name : {"grey", "skin", "wood", "umpire", "brandWarm", "brandCool"})
            sharedRamps_.push_back(brand_.ramp(name));
    }

    // The colours must be the table for which the picture was painted, since its pixels are only
    // indices into it.
    void add(const std::string& name, const IndexedImage& picture, const ColourTable& colours)
    {
        build_.writeData(fmt::format("{}/{}", clubhouse::picture::Folder, name), bmpFile(picture, colours));
    }

    void addInOwnColours(const std::string& name, const Image& picture)
    {
        // The new colours go into a palette of this picture's own, and brand_ stays as it was for
        // the next one. The picture may use them along with the shared ramps.
        const NamedPalette palette = withBestColours(brand_, {&picture, 1}, OwnEntries);
        std::vector<Ramp> ramps = sharedRamps_;
        ramps.push_back(OwnEntries);
        add(name, palette.paint(picture, ramps, Dither), palette.colours());
    }

    void addInSharedColours(const std::string& name, const Image& picture)
    {
        ColourTable colours = brand_.colours();
        // Only the copy of the table that is written with the picture is changed. The picture
        // itself is painted from the shared ramps, which should therefore keep clear of these
        // entries: a pixel in one of them would show the key colour.
        for (const Ramp& entries : PreviewEntries)
            std::fill_n(colours.begin() + entries.first, entries.count, KeyColour);
        add(name, brand_.paint(picture, sharedRamps_), colours);
    }

    /// A missing picture would end the program.
    void requireAll() const
    {
        // Looks at what has been written, so it has to come after all the pictures.
        const std::set<std::string> made = build_.dataIn(clubhouse::picture::Folder);
        for (const std::string& name : clubhouse::allPictureNames())
            require(made.contains(name), fmt::format("quickplay: expected a source for {}", name));
    }

private:
    Build& build_;
    NamedPalette brand_;
    std::vector<Ramp> sharedRamps_;
};

SvgValues valuesOf(const Toml& table)
{
    SvgValues values;
    // The text is put into SVG source, where a bare `&` or `<` would break the markup, so it is
    // escaped here.
    for (const std::string& key : table.keys())
        values[key] = svgEscaped(table[key].text());
    return values;
}

void buildScreens(Gallery& gallery, const Cast& cast)
{
    const Toml scenes = Toml::load(cast.build, "quickplay/screens.toml");
    const std::vector<std::string> keys = scenes.keys();
    // Each index renders and writes a picture of its own name, so the threads share nothing that
    // they change.
    parallelFor(keys.size(), [&](std::size_t i) {
        const std::string name = keys[i] + ".bmp";
        const Image picture = Scene(cast, scenes[keys[i]]).at();
        // The names are compared with their extension. These two pictures leave the preview's
        // entries alone, and the others fill the larger range with colours of their own.
        if (name == clubhouse::picture::Arcade || name == clubhouse::picture::Exhibition)
            gallery.addInSharedColours(name, picture);
        else
            gallery.addInOwnColours(name, picture);
    });
}

void buildButtons(Gallery& gallery, Build& build)
{
    constexpr int Width = 136;
    constexpr int Height = 44;
    const Toml buttons = Toml::load(build, "quickplay/buttons.toml");
    for (const std::string& stem : buttons.keys()) {
        SvgValues values = valuesOf(buttons[stem]);
        for (const std::string_view ending : clubhouse::ButtonEndings) {
            // The state is the ending up to its first dot, so an ending of `Down.bmp` would give
            // `Down`. It replaces the value of the round before, while the button's other values
            // stay.
            values["state"] = ending.substr(0, ending.find('.'));
            gallery.addInSharedColours(stem + std::string(ending),
                                       renderSvg(build, "quickplay/button.svg", Width, Height, values));
        }
    }
}

void buildControllers(Gallery& gallery, Build& build)
{
    constexpr int Width = 260;
    constexpr int Height = 176;
    const Toml controllers = Toml::load(build, "quickplay/controllers.toml");
    for (const std::string& name : controllers.keys()) {
        const SvgValues values = valuesOf(controllers[name]);
        // The drawing is named by the entry, so several controllers can share one and differ in
        // the values that are filled in.
        const std::string drawing = fmt::format("quickplay/{}.svg", controllers[name]["drawing"].text());
        gallery.addInOwnColours(name + ".bmp", renderSvg(build, drawing, Width, Height, values));
    }
}

void buildPages(Build& build)
{
    constexpr struct {
        std::string_view source;
        std::string_view product;
    } Files[] = {{"quickplay/pages/about.html", "web/pntry98.htm"},
                 {"quickplay/pages/hints.html", "Zizodevu/Preview/Preview.htm"},
                 {"quickplay/pages/style.css", "web/style.css"},
                 {"screens/logo.svg", "web/logo.svg"}};
    // The contents go through unaltered; only the place and the name change. The pages must
    // therefore already refer to each other by their product paths.
    for (const auto& [source, product] : Files)
        build.writeData(product, platform::bytesOf(build.readSource(source)));
}

void makeQuickPlay(Build& build)
{
    // The items below hold references to the cast and the gallery, so both are made first.
    const Cast cast(build);
    Gallery gallery(build);
    build.item("screens", [&] { buildScreens(gallery, cast); });
    build.item("buttons", [&] { buildButtons(gallery, build); });
    build.item("controllers", [&] { buildControllers(gallery, build); });
    build.item("players", [&] {
        const auto [players, colours] = paintPreviewPlayers(cast);
        // This picture brings its own table, as its pixels are numbers in FieldColours and not
        // entries of the palette.
        gallery.add(std::string(clubhouse::picture::Field), players, colours);
    });
    build.item("pages", [&] { buildPages(build); });
    // Comes last, as it counts the pictures of all the items above.
    gallery.requireAll();
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("quickplay", argc, argv, content::makeQuickPlay);
}
