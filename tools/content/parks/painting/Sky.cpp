/*
 * Paints one look's clouds as a band of palette indices that closes on itself round the horizon,
 * then cuts it into pictures for the game. The constructor reads the look's table, puts its
 * colours in the palette, checks the gradient of clear air and paints the band. Air and streaks go
 * down first and the heap clouds after them, because a heap replaces the pixels under it and does
 * not blend. Noise and dice take their seed from the look.
 */
#include "content/parks/painting/Sky.h"

#include "content/common/Toml.h"
#include "content/formats/PictureFiles.h"
#include "content/formats/SpriteArchive.h"
#include "content/parks/painting/Noise.h"

#include <algorithm>

namespace content {
namespace {

using namespace ballpark;

constexpr int Width = CloudPictureCount * CloudPictureWidth;
constexpr int Height = 124;
/// The game stretches the band, so clouds are painted flat.
constexpr double Stretch = 1.6;

/// The entries of a gradient, in order.
using Gradient = std::vector<int>;

// The whole part of `place` picks an entry, and the fraction decides how many pixels in 16 take
// the next one. With five entries, a share of 0.55 gives 2.2: entry 3 where the matrix holds 13,
// 14 or 15, and entry 2 elsewhere. The matrix adds at most 15/16, so a share of 1 stays on the
// last entry. The gradient must not be empty.
std::uint8_t dithered(const Gradient& gradient, double share, int x, int y)
{
    constexpr int Order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(gradient.size() - 1);
    return static_cast<std::uint8_t>(gradient[static_cast<std::size_t>(place + Order[y % 4][x % 4] / 16.0)]);
}

/// Noise whose two ends meet.
double roundTheHorizon(double x, double y, double size, unsigned seed)
{
    // Over the last 128 columns the noise fades into the noise left of column 0, so the last
    // column runs on into the first.
    const double share = std::clamp((x - (Width - 128)) / 128, 0.0, 1.0);
    return std::lerp(roughNoise(x / size, y / size, seed), roughNoise((x - Width) / size, y / size, seed), share);
}

/// Above 0 is cloud. A heap cloud is puffs on a flat base, and the nearer the horizon the smaller it is.
Grid<double> heapClouds(int count, unsigned seed)
{
    Grid<double> density(Width, Height, -1);
    Dice dice(seed);
    for (int cloud = 0; cloud < count; ++cloud) {
        // The power pushes clouds toward the horizon: a draw of 0.25 becomes 0.125, which puts the
        // base at row 100.5.
        const double up = std::pow(dice.between(0, 1), 1.5);
        const double base = std::lerp(Height - 14, 34, up);
        const double size = std::lerp(7, 19, up) * dice.between(0.6, 1.15);
        const double middle = Width * (cloud + dice.between(0, 1)) / count;
        for (int puff = 0; puff < 14; ++puff) {
            const double aside = dice.between(-1, 1);
            const double radius = size * dice.between(0.55, 1) * (1 - 0.55 * std::abs(aside));
            const double centreX = middle + 2.6 * size * aside;
            const double centreY = base - radius * dice.between(0.1, 1.1) / Stretch;
            for (int y = std::max(0, static_cast<int>(centreY - radius)); y < base + 2 && y < Height; ++y) {
                for (int x = static_cast<int>(centreX - 2 * radius); x < centreX + 2 * radius; ++x) {
                    // This is 1 at the puff's centre, 0 on its edge and negative outside. The
                    // loops reach past the edge, so the density falls off gradually and the noise
                    // added later can move the outline.
                    const double inside = 1 - std::hypot((x - centreX) / 1.3, (y - centreY) * Stretch) / radius;
                    double& at = density.at((x + Width) % Width, y);
                    // Puffs merge because the greatest density wins. The second term is 0 at the
                    // base and negative below it, which cuts the cloud off flat.
                    at = std::max(at, std::min(inside, (base - y) / 5));
                }
            }
        }
    }
    return density;
}

void paintHeaps(IndexedImage& band, const Gradient& lightToShade, int count, unsigned seed)
{
    Grid<double> density = heapClouds(count, seed);
    // The noise must be in the whole grid before any shading, which reads up to 8 columns and rows
    // away.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            density.at(x, y) += 0.34 * roundTheHorizon(x, y * Stretch, 9, seed);
    }
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (density.at(x, y) < 0.14 * hashed(x, y, seed))
                continue;
            // The more cloud there is toward the sun, the deeper the shade.
            double shade = 0;
            for (int step = 1; step <= 4; ++step)
                shade += std::max(0.0, density.at((x + Width - 2 * step) % Width, std::max(0, y - 2 * step)));
            // Where the pixel and its four samples all have a density of 0.4, the shade is 1.6 and
            // the share 0.8 - 0.1 = 0.7.
            band.at(x, y) = dithered(lightToShade, 0.5 * shade - 0.25 * density.at(x, y), x, y);
        }
    }
}

IndexedImage paintBand(const Toml& source, unsigned seed)
{
    const Gradient air = source["air"].integers();
    const double streaks = source["streaks"].number();
    IndexedImage band(Width, Height);
    for (int y = 0; y < Height; ++y) {
        const double up = 1 - y / (Height - 1.0);
        // Layers of cloud crowd together toward the horizon, and fade out before the band ends.
        const double distance = 520 * std::sqrt(up + 0.05);
        for (int x = 0; x < Width; ++x) {
            // The streaks have no strength in the top row and full strength from a quarter of the
            // way down. In the top row 1.04 is clamped to 1, which leaves the last entry of the
            // air alone there.
            const double layers = streaks * std::min(1.0, 4 * (1 - up)) * roundTheHorizon(x, distance, 70, seed);
            band.at(x, y) = dithered(air, 1.04 * std::pow(up, 0.8) + layers, x, y);
        }
    }
    paintHeaps(band, source["cloud"].integers(), source["heaps"].integer(0, 200), seed);
    return band;
}

} // namespace

Sky::Sky(Build& build, SkyLook look) : look_(look), palette_(NamedPalette::game(build))
{
    constexpr std::string_view Names[] = {"clear", "partly-cloudy", "overcast"};
    // The names must stand in the order of SkyLook's values, which index them.
    const Toml source = Toml::load(build, "parks/skies.toml")[Names[static_cast<int>(look)]];
    std::vector<Colour> colours;
    std::ranges::transform(source["colours"].items(Entries.count), std::back_inserter(colours), colourOf);
    palette_.setRamp("sky", Entries, colours);
    const std::vector<int> air = source["air"].integers();
    // The band's top row takes the last entry of the air, so a different zenith would show an edge
    // there.
    source["air"].expect(air.back() == zenithColour(look), "entries that end in the zenith's");
    source["air"].expect(std::ranges::find(air, DomeAir) != air.end(), "entry 74, the sky above a dome");
    band_ = paintBand(source, static_cast<unsigned>(look) + 1);
}

void writeSky(Build& build, const Sky& sky)
{
    std::vector<IndexedImage> quarters(CloudPictureCount, IndexedImage(CloudPictureWidth, Height));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            quarters[x / CloudPictureWidth].at(x % CloudPictureWidth, y) = sky.band().at(x, y);
    }
    build.writeMember("sim.dat", skyFileName(sky.look(), "dbm"), spriteArray(quarters, SpritePacking::Raw));
    build.writeMember("sim.dat", skyFileName(sky.look(), "pal"), paletteFile(sky.palette().colours()));
}

} // namespace content
