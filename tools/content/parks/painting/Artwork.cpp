/*
 * Turns SVG drawings into the numbered pictures that a park's faces wear, filled in with that
 * park's colours, names and sponsors. The constructor gathers the values that drawings share, then
 * paints the distant view and the screen's frames. After that each request goes through one cache:
 * a key seen before gives back its old number, and a new one is rendered and appended. A paint
 * carries that number, so pictures are never reordered or removed, and the texture list is taken
 * once all painting is done.
 */
#include "content/parks/painting/Artwork.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "content/parks/painting/Noise.h"
#include "content/parks/painting/Panorama.h"

#include <fmt/core.h>

namespace content {
namespace {

constexpr std::size_t SponsorsPerPark = 14;

std::string capitals(std::string text)
{
    // The letter is taken as unsigned because toupper is undefined for a negative char, which a
    // byte of an accented letter can be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// Lettering is as large as its room allows: a drawing scales it by "<name>-fit", which is 1 up to `roomFor` letters.
void addText(SvgValues& values, const std::string& name, const std::string& text, std::size_t roomFor)
{
    values[name] = svgEscaped(text);
    // Twenty letters with room for 14 give 0.700. The length is that of the raw text, so an
    // escaped ampersand still counts as one letter.
    values[name + "-fit"] = fmt::format("{:.3f}", std::min(1.0, static_cast<double>(roomFor) / text.size()));
}

void addColour(SvgValues& values, const std::string& name, Colour colour)
{
    values[name] = svgColour(colour);
    values[name + "-light"] = svgColour(shaded(colour, 1.22));
    values[name + "-dark"] = svgColour(shaded(colour, 0.68));
    values[name + "-deep"] = svgColour(shaded(colour, 0.36));
}

SvgValues valuesOf(const ParkPlan& plan, const TeamTable& league)
{
    SvgValues values;
    addColour(values, "primary", plan.primary());
    addColour(values, "secondary", plan.secondary());
    addColour(values, "wall", plan.wall);
    addColour(values, "steel", plan.steel);
    addColour(values, "masonry", plan.masonry);
    addText(values, "park", capitals(plan.team.park.name), 14);
    addText(values, "TEAM", capitals(plan.team.name), 10);
    values["initial"] = plan.team.city.substr(0, 1);

    // The out-of-town scores.
    Dice dice(plan.seed);
    for (std::size_t line = 1; line <= 8; ++line) {
        values[fmt::format("club{}", line)] =
            league.teams[(plan.seed - 1 + 5 * line) % league.teams.size()].abbreviation;
        values[fmt::format("runs{}", line)] = fmt::format("{:.0f}", dice.between(0, 7));
    }
    return values;
}

std::vector<SvgValues> sponsorsOf(Build& build, unsigned seed)
{
    std::vector<SvgValues> all;
    for (const Toml& row : Toml::load(build, "parks/sponsors.toml")["sponsors"].items()) {
        row.allowOnly({"name", "trade", "sign", "ground", "ink", "accent"});
        SvgValues& values = all.emplace_back();
        addText(values, "name", row["name"].text(), 7);
        values["trade"] = svgEscaped(row["trade"].text());
        // Not escaped like its neighbours, since it becomes part of a file name under "signs/".
        values["sign"] = row["sign"].text();
        for (const char* colour : {"ground", "ink", "accent"})
            values[colour] = svgColour(colourOf(row[colour]));
    }
    Dice dice(seed);
    std::vector<SvgValues> chosen;
    // Draws without putting back, so no row is chosen twice. With fewer rows than wanted, the loop
    // ends when they run out.
    while (chosen.size() < SponsorsPerPark && !all.empty()) {
        // The address of the drawn element, less the start of the data, is its index, which erase
        // needs as an iterator.
        const auto next = all.begin() + (&dice.oneOf(all) - all.data());
        chosen.push_back(*next);
        all.erase(next);
    }
    return chosen;
}

} // namespace

Image renderParkArt(Build& build, const std::string& name, const SvgValues& values, int height)
{
    const std::string file = "parks/art/" + name + ".svg";
    const std::string source = build.readSource(file);
    // If there is no view box, this points at the closing null, so the scan below reads nothing
    // and the requirement fails.
    const std::size_t viewBox = std::min(source.find("viewBox="), source.size());
    int ownWidth = 0;
    int ownHeight = 0;
    require(std::sscanf(source.c_str() + viewBox, R"(viewBox="0 0 %d %d")", &ownWidth, &ownHeight) == 2 &&
                ownWidth > 0 && ownWidth <= 256 && ownHeight > 0 && ownHeight < 256,
            file + ":1: expected a view box from 0 0, at most 256 by 255");
    // The width follows the height in whole numbers, rounded down: a 200 by 150 drawing at height
    // 64 comes out 85 wide.
    return height == 0 ? renderSvg(build, file, ownWidth, ownHeight, values)
                       : renderSvg(build, file, ownWidth * height / ownHeight, height, values);
}

// Members are built in the order the header declares them: the panorama needs the values, and the
// horizon needs the panorama.
Artwork::Artwork(Build& build, const ParkPlan& plan, const TeamTable& league)
    : build_(build), values_(valuesOf(plan, league)), sponsors_(sponsorsOf(build, plan.seed)),
      panorama_(paintPanorama(build, plan, values_)), horizon_(paintFarCountry(plan, panorama_))
{
    // Must come first, because screen() relies on picture 0. It has no key in the cache.
    pictures_.push_back(render("boards/screen-team"));
    for (const char* frame : {"boards/screen-charge", "boards/screen-noise"})
        laterFrames_.push_back(render(frame));
}

Image Artwork::render(const std::string& name, SvgValues own) const
{
    // Insert keeps keys that are already there, so a drawing's own values win over the park's.
    own.insert(values_.begin(), values_.end());
    return renderParkArt(build_, name, own);
}

template <typename Make>
Paint Artwork::once(const std::string& key, Make make)
{
    // The number is the index the new picture will get, so `make` must not add pictures itself.
    const auto [entry, isNew] = numbers_.emplace(key, static_cast<int>(pictures_.size()));
    if (isNew)
        pictures_.push_back(make());
    return paintOf(entry->second);
}

/// Its colour is the picture's average, and the alpha tells how much of it is solid.
Paint Artwork::paintOf(int number) const
{
    std::array<double, 3> sum{};
    double cover = 0;
    for (const Colour pixel : pictures_[number].pixels()) {
        // Weighting by alpha keeps clear pixels from tinting the average. If half the pixels are
        // solid with red 200 and half are clear, red stays 200 and alpha becomes 127.
        sum = {sum[0] + pixel.red * pixel.alpha, sum[1] + pixel.green * pixel.alpha, sum[2] + pixel.blue * pixel.alpha};
        cover += pixel.alpha;
    }
    const auto part = [](double total, double count) {
        // The floor of 1 avoids dividing by zero for a wholly clear picture, which comes out black
        // with alpha 0.
        return static_cast<std::uint8_t>(total / std::max(count, 1.0));
    };
    const auto area = static_cast<double>(pictures_[number].pixels().size());
    return {.colour = {part(sum[0], cover), part(sum[1], cover), part(sum[2], cover), part(cover, area)},
            .picture = number};
}

Paint Artwork::paint(const std::string& name)
{
    return once(name, [&] { return render(name); });
}

Paint Artwork::sponsor()
{
    // Sponsors take turns and start again after the last, so the list must not be empty. A
    // sponsor's second sign reuses its first picture.
    const SvgValues& sponsor = sponsors_[signsLet_++ % sponsors_.size()];
    return once("sponsor " + sponsor.at("name"), [&] { return render("signs/" + sponsor.at("sign"), sponsor); });
}

Paint Artwork::distanceMark(double distance)
{
    // Rounded to whole feet before it serves as the key, so 399.6 and 400.2 feet share one "400"
    // sign.
    const std::string figure = fmt::format("{:.0f}", distance / feet(1));
    return once(figure, [&] { return render("signs/distance", {{"feet", figure}}); });
}

Paint Artwork::horizonTile(int tile, bool crest)
{
    constexpr int Width = PanoramaWidth / PanoramaTiles;
    return once(fmt::format("horizon {} {}", tile, crest ? "crest" : "land"), [&] {
        return crest ? horizon_.cropped(tile * Width, 0, Width, PanoramaCover)
                     : horizon_.cropped(tile * Width, PanoramaCover, Width, PanoramaHeight - PanoramaCover);
    });
}

double Artwork::aspect(const Paint& paint) const
{
    // The paint must have a picture; one of plain colour has no number to look up.
    const Image& image = picture(*paint.picture);
    return static_cast<double>(image.width()) / image.height();
}

std::vector<Image> Artwork::textureMap() const
{
    std::vector<Image> all = pictures_;
    // Paints index this list, so the later frames go behind the pictures and shift none of them.
    // With 40 pictures they are numbers 40 and 41.
    all.insert(all.end(), laterFrames_.begin(), laterFrames_.end());
    return all;
}

} // namespace content
