/*
 * Builds the backdrop as layers, each painted over those before it, and can then set the result in
 * front of two hazy ridges. A vista's kind picks the painting method, which fills its land column
 * by column and then strews trees, houses or towers over it from back to front. Rows grow
 * downwards, so a larger foot means nearer land. Noise tied to a place and dice thrown in sequence
 * both start from the plan's seed, which makes a park look the same in each build.
 */
#include "content/parks/painting/Panorama.h"

#include "content/parks/painting/Artwork.h"
#include "content/parks/painting/Noise.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

// Distance is shown by mixing colours towards this one.
constexpr Colour Haze = {190, 208, 226};

/// Paints one layer. Its ground line is `foot` below the horizon, and it is solid from there to the bottom.
class LayerPainter {
public:
    // Image and vista are kept by reference, so both must outlive the painter.
    LayerPainter(Image& image, const Vista& vista, unsigned seed)
        : image_(image), vista_(vista), seed_(seed), dice_(seed), ground_(PanoramaHorizon + vista.foot)
    {
    }

    void hills();
    void mountains();
    void mesas();
    void forest();
    void city();
    void town();
    void water();

private:
    /// 1 in the middle of the layer, and 0 at an end that lies within the picture.
    double taper(double x, double reach) const;
    /// Fills each column from `top(x)` down with `colour(x, y, top)`.
    template <typename Top, typename Shade>
    void land(Top top, Shade colour);
    void box(double left, double top, double width, double height, Colour colour);
    void tower(double left, double width, double height, Colour colour);
    void treetop(double x, double y, double radius, Colour colour);

    Image& image_;
    const Vista& vista_;
    const unsigned seed_;
    // Each throw depends on how many came before it. An added or removed throw therefore changes
    // everything later in the same layer, but not other layers, which have dice of their own.
    Dice dice_;
    const double ground_;
};

// Follows a quarter of a sine wave, steep at the end and level at full height: with a reach of 90,
// a column 45 from the end gets about 0.71. An end at or beyond the picture's border counts as
// fully inside, so the land runs on out of sight.
double LayerPainter::taper(double x, double reach) const
{
    const double fromLeft = vista_.from <= 0 ? reach : x - vista_.from;
    const double fromRight = vista_.to >= PanoramaWidth ? reach : vista_.to - x;
    return std::sin(std::clamp(std::min(fromLeft, fromRight) / reach, 0.0, 1.0) * radians(90));
}

template <typename Top, typename Shade>
void LayerPainter::land(Top top, Shade colour)
{
    for (int x = static_cast<int>(vista_.from); x < vista_.to; ++x) {
        // Near land sinks to the bottom of the picture at its ends and so vanishes there. Land at
        // or above the horizon comes down just past its ground line and stays solid below it.
        const double crest = std::lerp(vista_.foot > 0 ? PanoramaHeight : ground_ + 1, top(x), taper(x, 90));
        for (int y = std::max(0, static_cast<int>(std::lround(crest))); y < PanoramaHeight; ++y) {
            // A vista may begin left of the picture or end right of it.
            if (image_.contains(x, y))
                image_.at(x, y) = colour(x, y, crest);
        }
    }
}

// Places and sizes are cut to whole pixels, so a width below 1 would leave nothing.
void LayerPainter::box(double left, double top, double width, double height, Colour colour)
{
    image_.draw(Image(static_cast<int>(width), static_cast<int>(height), colour), static_cast<int>(left),
                static_cast<int>(top));
}

void LayerPainter::hills()
{
    // The noise stays within about 1.02 either way, so crests lie between 0.22 and 1.14 of the
    // height: for a height of 40, some 9 to 46 rows above the ground line.
    land([&](double x) { return ground_ - vista_.height * (0.68 + 0.45 * roughNoise(x / 130, 0, seed_)); },
         [&](double x, double y, double) {
             const double folds = roughNoise((x + 1.5 * y) / 45, y / 16, seed_);
             const double woods = smoothNoise(x / 3, y / 1.6, seed_) + 1.6 * roughNoise(x / 28, y / 7, seed_ + 9);
             return shaded(vista_.colour, (folds > 0.08 ? 1.07 : folds < -0.2 ? 0.9 : 1) - (woods > 0.55 ? 0.13 : 0));
         });
}

void LayerPainter::mountains()
{
    // The absolute value folds the noise where it crosses zero, and those folds are the sharp
    // peaks. As everything is subtracted from 1, no peak exceeds the vista's height.
    const auto ridge = [&](double x) {
        return 1 - 1.25 * std::abs(smoothNoise(x / 95, 0, seed_)) * 0.55 -
               0.2 * std::abs(smoothNoise(x / 27, 3, seed_)) - 0.06 * std::abs(smoothNoise(x / 7, 5, seed_));
    };
    land([&](double x) { return ground_ - vista_.height * ridge(x); },
         [&](double x, double y, double crest) {
             // A spur runs down from every peak, with the sun on its left.
             const double wander = x + (y - crest) * 0.9 * roughNoise(x / 24, y / 12, seed_);
             // The profile is read at a place that drifts sideways as the pixel lies farther below
             // the crest, so spurs wind instead of falling straight. Where the ground rises to the
             // right, the face looks left and is lit.
             const bool sunny = ridge(wander + 3) > ridge(wander - 3);
             // Snow reaches down to no less than about 17 rows above the ground line, so a lower
             // range stays bare.
             const double snowLine = ground_ - 30 + 12 * roughNoise(x / 7, y / 12, seed_);
             const Colour rock = y < snowLine ? Colour{244, 246, 252} : vista_.colour;
             const Colour lit = sunny ? rock : mix(shaded(rock, 0.8), {96, 120, 176}, 0.25);
             return mix(lit, Haze, y > ground_ - 8 + 5 * smoothNoise(x / 9, 0, seed_) ? 0.18 : 0);
         });
}

void LayerPainter::mesas()
{
    // Noise is shaped into a plain, a slope and a cliff. At 0 the result is 0.48, on the slope;
    // from about 0.03 it rests at 0.52; then between 0.04 and 0.08 it shoots up to a flat top at
    // 1.
    const auto table = [&](double x) {
        const double land = roughNoise(x / 75, 0, seed_);
        return 0.12 + 0.4 * std::clamp((land + 0.3) * 3, 0.0, 1.0) + 0.48 * std::clamp((land - 0.04) * 24, 0.0, 1.0);
    };
    land([&](double x) { return ground_ - vista_.height * table(x); },
         [&](double x, double y, double) {
             // Half the height is just under the shelf at 0.52, so this splits cliff from slope.
             // Change it together with the shares in the table.
             const bool cliff = y < ground_ - vista_.height / 2;
             const double gullies = smoothNoise(x / (cliff ? 3 : 8), y / 22, seed_) > 0.25 ? 0.8 : 1;
             const double strata = smoothNoise(x / 200, y / 1.7, seed_) > 0.2 ? 1.1 : 1;
             return shaded(vista_.colour, gullies * strata * (cliff ? 0.94 : 1.06));
         });
}

void LayerPainter::treetop(double x, double y, double radius, Colour colour)
{
    for (int row = static_cast<int>(y - radius); row <= y + radius; ++row) {
        for (int column = static_cast<int>(x - radius); column <= x + radius; ++column) {
            // Bites up to 1.2 pixels out of the rim. It goes by place, so trees that overlap share
            // the same raggedness.
            const double ragged = 1.2 * hashed(column, row, seed_);
            if (!image_.contains(column, row) || std::hypot(column - x, row - y) + ragged > radius + 0.6)
                continue;
            // Positive towards the upper left, where the light comes from. The raggedness is
            // reused, centred on 0, to break up the borders between the three tones.
            const double toSun = ((x - column) * 0.6 + (y - row)) / radius + ragged - 0.6;
            image_.at(column, row) = shaded(colour, toSun > 0.55 ? 1.1 : toSun > -0.3 ? 0.92 : 0.7);
        }
    }
}

void LayerPainter::forest()
{
    const auto top = [&](double x) { return ground_ - vista_.height * (0.75 + 0.4 * roughNoise(x / 60, 0, seed_)); };
    // Dark ground shows through wherever crowns leave a gap. It starts three rows low so that the
    // treetops form the skyline.
    land([&](double x) { return top(x) + 3; }, [&](double, double, double) { return shaded(vista_.colour, 0.7); });
    // Rows go from the crest downwards, so nearer trees cover farther ones, and the radius grows
    // from about 2.7 at the top to 6.7 when 64 rows lower.
    for (double down = 2; down < PanoramaHeight - ground_ + vista_.height; down += 4) {
        const double radius = 2.6 + down / 16;
        for (double x = vista_.from; x < vista_.to; x += dice_.between(1, 2) * radius) {
            const double y = std::lerp(PanoramaHeight, top(x), taper(x, 90)) + down + dice_.between(-1.5, 1.5);
            treetop(x, y, radius, mix(vista_.colour, {150, 160, 60}, dice_.chance(0.25) ? 0.25 : 0));
        }
    }
}

/// An office block with its sunny face, its shaded side and one of several kinds of window and of crown.
void LayerPainter::tower(double left, double width, double height, Colour colour)
{
    const double top = std::floor(ground_ - height);
    // The block runs to the bottom of the picture whatever its height, so no gap can open below
    // it. Later towers and layers cover the surplus.
    const double depth = PanoramaHeight - top;
    const double face = std::floor(width * 0.68);
    // The inset moves both outer edges inwards while the corner between face and side stays put.
    // The side keeps at least one pixel.
    const auto block = [&](double inset, double from, double rows) {
        box(left + inset, from, face - inset, rows, colour);
        box(left + face, from, std::max(1.0, width - face - inset), rows, shaded(colour, 0.74));
    };
    block(0, top, depth);

    const Colour glass = {40, 62, 96, 110};
    // Below 1 the windows are upright strips, below 2 level bands, and otherwise separate panes
    // two rows high.
    const double style = dice_.between(0, 3);
    if (style < 1) {
        for (double x = 1; x < width - 1; x += 2)
            box(left + x, top + 2, 1, depth, glass);
    } else {
        for (double y = top + 2; y < PanoramaHeight; y += style < 2 ? 2 : 3) {
            for (double x = 1; x < width - 1; x += style < 2 ? 1 : 2)
                box(left + x, y, 1, style < 2 ? 1 : 2, glass);
        }
    }

    const double crown = dice_.between(0, 1);
    // Only blocks over 24 rows get steps: either a spire that narrows by one pixel every two rows,
    // or two setbacks of two pixels each. A face 10 wide gives a spire of 5 steps, 10 rows high,
    // below its mast. Lower blocks with the same throw fall through to the plain roof hut.
    if (height > 24 && crown < 0.45) {
        const double steps = crown < 0.2 ? std::floor(face / 2) : 2;
        for (double step = 1; step <= steps; ++step)
            block(step + (crown < 0.2 ? 0 : step), top - 2 * step, 2);
        box(left + face - 2, top - 2 * steps - 5, 1, 5, shaded(colour, 0.74));
    } else if (crown < 0.8) {
        box(left + 2, top - 2, face / 2, 2, shaded(colour, 0.74));
    }
}

void LayerPainter::city()
{
    constexpr Colour Cladding[] = {{214, 204, 186}, {104, 140, 180}, {164, 112, 92}, {226, 228, 230},
                                   {74, 88, 112},   {116, 164, 170}, {178, 170, 160}};
    // The reach is almost half the city's width, so the skyline climbs from both ends to a peak
    // near the middle, unless an end lies outside the picture.
    const double reach = (vista_.to - vista_.from) / 2.2;
    // Three ranks from hazy to clear. The last is half as high, so the ones behind show above it.
    for (const double haze : {0.5, 0.22, 0.05}) {
        for (double left = vista_.from + dice_.between(0, 9); left < vista_.to;) {
            const double width = std::floor(dice_.between(10, 21));
            const double share = dice_.between(0.35, 1) * (0.2 + 0.8 * taper(left + width / 2, reach));
            const Colour colour = mix(mix(dice_.oneOf(Cladding), vista_.colour, 0.3), Haze, haze);
            tower(left, width, vista_.height * share * (haze < 0.1 ? 0.5 : 1), colour);
            // A negative gap makes neighbours overlap. The width is at least 10, so the loop still
            // advances.
            left += width + std::floor(dice_.between(-2, haze > 0.1 ? 11 : 5));
        }
    }
}

/// Rows of low roofs among trees, larger as they come nearer.
void LayerPainter::town()
{
    constexpr Colour Walls[] = {{222, 212, 192}, {170, 104, 80}, {190, 180, 168}, {140, 92, 76}, {232, 228, 220}};
    constexpr Colour Leaves = {72, 116, 72};
    // The nearest streets are below the stands, so houses stop growing before they would loom over them.
    constexpr double MaxHouse = 8;
    land([&](double) { return ground_ - vista_.height + 3; },
         [&](double, double, double) { return mix(Leaves, Haze, 0.2); });
    // A row advances by the old size before the size grows, so rows spread out as the houses do:
    // 3, 3.7, 4.4 and so on up to 8.
    for (double row = ground_ - vista_.height + 3, size = 3; row < PanoramaHeight + 4;
         row += size, size = std::min(size + 0.7, MaxHouse)) {
        const double haze = row < PanoramaHorizon + 12 ? 0.36 : row < PanoramaHorizon + 26 ? 0.18 : 0;
        for (double left = vista_.from; left < vista_.to; left += dice_.between(1.7, 3) * size) {
            // Towards an open end the row sinks to 12 below the picture, which takes its houses
            // out of sight.
            const double foot = std::lerp(PanoramaHeight + 12, row, taper(left, 90));
            const double top = std::floor(foot - dice_.between(0.3, 1.1) * size);
            if (dice_.chance(0.36)) {
                treetop(left, top + size / 2, size * 0.8, mix(Leaves, Haze, haze));
                continue;
            }
            const Colour wall = mix(mix(dice_.oneOf(Walls), vista_.colour, 0.4), Haze, haze);
            const double width = std::floor(dice_.between(1.4, 2.4) * size);
            // Walls are 1.6 sizes high but start at most 1.1 above the foot, so they reach down
            // behind the next row.
            box(left, top, width, 1.6 * size, wall);
            box(left + width, top, size / 2, 1.6 * size, shaded(wall, 0.72));
            box(left, top, width + size / 2, 1 + size / 5, mix({84, 80, 88}, Haze, haze));
            for (double x = 1; x < width - 1; x += 3)
                box(left + x, top + 2 + size / 4, 1, size / 3, shaded(wall, 0.55));
        }
    }
}

void LayerPainter::water()
{
    // A far shore has a bank, and the open sea comes up a little over the horizon.
    const int shore = static_cast<int>(vista_.foot > 0 ? ground_ : ground_ - 2);
    if (vista_.foot > 0)
        box(vista_.from, shore - 1, vista_.to - vista_.from, 1, {92, 104, 104});
    for (int y = shore; y < PanoramaHeight; ++y) {
        const double nearness = 1.0 * (y - shore) / (PanoramaHeight - shore);
        for (int x = static_cast<int>(vista_.from); x < std::min<double>(vista_.to, PanoramaWidth); ++x) {
            const double ripple = smoothNoise(x / (5 + 12 * nearness), y, seed_);
            // Rounding to thirds gives distinct bands of tone instead of a smooth fade. Halfway
            // down, depth is 1/3 or 2/3, and the haze 0.16 or 0.08. Depth can exceed 1, hence the
            // lower limit of 0 below.
            const double depth = std::round(3 * nearness + 0.8 * smoothNoise(x / 30.0, y, seed_)) / 3;
            image_.at(x, y) = mix(vista_.colour, Haze, ripple > 0.72 ? 0.5 : std::max(0.0, 0.24 - 0.24 * depth));
        }
    }
}

/// Land that is neither blue nor grey keeps its own colour in the distance; beyond the sea or a city lie green hills.
Colour farLand(const ParkPlan& plan)
{
    const Colour own = plan.outskirts;
    // A grey of 120 throughout fails because no channel stands 16 above blue, while a leaf green
    // of 72, 116, 72 passes.
    const bool isLand = own.green >= own.blue && std::max({own.red, own.green}) > own.blue + 16;
    return isLand ? own : Colour{104, 128, 92};
}

} // namespace

Image paintFarCountry(const ParkPlan& plan, const Image& view)
{
    struct Ridge {
        double highest, lowest, haze, scale;
        unsigned seed;
    };
    // Highest means the smaller row. The farther ridge lies between rows 14 and 25, above
    // PanoramaCover at 28, and that is what keeps the picture solid from the cover down.
    const Ridge ridges[] = {{PanoramaCover - 14, PanoramaCover - 3, 0.64, 170, plan.seed * 100 + 10},
                            {PanoramaCover + 8, PanoramaCover + 44, 0.42, 80, plan.seed * 100 + 13}};
    const Colour land = farLand(plan);
    Image image(view.width(), view.height());
    for (int x = 0; x < image.width(); ++x) {
        std::array<double, std::size(ridges)> crests{};
        for (std::size_t i = 0; i < crests.size(); ++i) {
            const double rise = 0.5 + 0.5 * roughNoise(x / ridges[i].scale, 0, ridges[i].seed);
            crests[i] = std::lerp(ridges[i].lowest, ridges[i].highest, std::clamp(rise, 0.0, 1.0));
        }
        for (int y = 0; y < image.height(); ++y) {
            // Only what shows round the view is painted: the nearer ridge where it stands, else the farther.
            const std::size_t front = std::lround(crests[1]) <= y ? 1 : 0;
            const Ridge& ridge = ridges[front];
            const double crest = crests[front];
            // Half-clear pixels of the view still get land, since the view is laid over them at
            // the end.
            if (view.at(x, y).alpha == 255 || y < std::lround(crest))
                continue;
            // Folds with the sun on one side, and darker woods in the hollows, fading as they go down.
            const double folds = roughNoise((x + 1.3 * (y - crest)) / 38, y / 14.0, ridge.seed);
            const double woods = roughNoise(x / 22.0, y / 6.0, ridge.seed + 5);
            const double shade = (folds > 0.1 ? 1.06 : folds < -0.25 ? 0.9 : 1) - (woods > 0.35 ? 0.08 : 0);
            // The haze thins by up to 0.14, reached 56 rows below the crest.
            image.at(x, y) = mix(shaded(land, shade), Haze, ridge.haze - std::min(0.14, (y - crest) / 400));
        }
    }
    image.draw(view, 0, 0);
    return image;
}

Image paintPanorama(Build& build, const ParkPlan& plan, const SvgValues& values)
{
    // Indexed by Vista::Kind, so the order must match the enum, and Landmark must not fall among
    // these seven.
    constexpr void (LayerPainter::*Painters[])() = {
        &LayerPainter::hills, &LayerPainter::mountains, &LayerPainter::mesas, &LayerPainter::forest,
        &LayerPainter::city,  &LayerPainter::town,      &LayerPainter::water};
    Image image(PanoramaWidth, PanoramaHeight);
    unsigned seed = plan.seed * 100;
    for (const Vista& vista : plan.view) {
        if (vista.kind != Vista::Kind::Landmark) {
            // Landmarks use up no seed, so adding one leaves the painted layers unchanged. A new
            // painted layer reseeds those after it.
            LayerPainter painter(image, vista, seed += 10);
            (painter.*Painters[static_cast<int>(vista.kind)])();
            continue;
        }
        Image landmark = renderParkArt(build, "scenery/" + vista.art, values, static_cast<int>(vista.height));
        // The haze takes on each pixel's own alpha, so that clear parts of the drawing stay clear.
        for (Colour& pixel : landmark.pixels())
            pixel = mix(pixel, {Haze.red, Haze.green, Haze.blue, pixel.alpha}, 0.12);
        // For a landmark, `from` is its middle column and `foot` its base: 60 rows high with a
        // foot of 4, it starts at row 108 + 4 - 60 = 52.
        image.draw(landmark, static_cast<int>(vista.from) - landmark.width() / 2,
                   PanoramaHorizon + static_cast<int>(vista.foot) - landmark.height());
    }
    return image;
}

} // namespace content
