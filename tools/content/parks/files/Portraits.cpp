/*
 * Paints a park as flat pictures, in two ways that share the park's faces but not their results.
 * For the broadcast view, renderBackdrops layers distant view, ground, seats and fans into one
 * image for each crowd size, leaving transparent what the sky will fill. finishBackdrop then puts
 * a band of sky behind such an image, dulled first if the sky is overcast, and turns it into
 * palette entries. listPicture renders a smaller view from higher up, sky included, and chooses a
 * palette of its own for the BMP.
 */
#include "content/parks/files/Portraits.h"

#include "content/common/Quantiser.h"
#include "content/formats/PictureFiles.h"
#include "content/parks/painting/Panorama.h"
#include "content/parks/painting/Renderer.h"
#include "content/parks/painting/Sky.h"

namespace content {
namespace {

using namespace ballpark;

/// The broadcast camera is low, so the distant view is raised to show over the bleachers.
constexpr int BackdropHorizon = 72;

void drawGround(Renderer& renderer, const Park& park)
{
    // The order matters: the mowing covers the whole field, and the dirt and the markings lie on
    // top of it.
    const Park::Ground& ground = park.ownGround();
    for (const Faces* layer : {&ground.mowing, &ground.surround, &ground.dirt, &ground.markings})
        renderer.drawGround(*layer);
}

/// From so low a camera the fans must stand up from their seats, or they would be a blur.
void drawFans(Renderer& renderer, const Face& rake, int section, const Crowd& crowd, CrowdSize size)
{
    constexpr double Texel = Crowd::UnitsPerTexel;
    constexpr double RowPitch = feet(4.4);
    const Polygon& corners = rake.corners;
    const SeatingPlane plane(corners);
    Polygon plan = corners;
    for (Point& corner : plan)
        corner.z = 0;
    // The top corners of a wedge of seats coincide. One of them is dropped, so that the plan has
    // no edge without length when depthInside tests against it.
    if ((plan[2] - plan[3]).length() < 1)
        plan.pop_back();

    // This is the bottom edge's length in seats. Seats are tried that far to both sides of the
    // plane's origin, and those that fall outside the plan are rejected below.
    const int seats = static_cast<int>((corners[0] - corners[1]).length() / Texel / Crowd::SeatWidth);
    for (int row = 0; row * RowPitch < (corners[1] - corners[2]).dot(plane.up); ++row) {
        for (int seat = -seats; seat <= seats; ++seat) {
            // Rounding down, not toward zero, keeps the aisles even on both sides of the origin:
            // seat 0 is in repeat 0 and seat -1 in repeat -1, so one aisle's width lies between
            // them.
            const int repeat = static_cast<int>(std::floor(1.0 * seat / Crowd::SeatsPerRow));
            const double across = Texel * ((repeat + 1) * Crowd::AisleWidth + seat * Crowd::SeatWidth);
            const Point right = plane.origin + plane.across * across + plane.up * ((row + 0.2) * RowPitch);
            const Point left = right + plane.across * (Texel * Crowd::SeatWidth);
            // The section number shifts the seats by 100, so that neighbouring sections do not ask
            // for the same row of fans. No picture means that the seat stays empty.
            const Image* fan = crowd.fanAt(seat + 100 * section, row, size);
            if (fan && depthInside(plan, between(left, right, 0.5).at(0)) > 0)
                renderer.drawPicture(upright(left, right, right.z, right.z + 4 * fan->height()), *fan);
        }
    }
}

bool isInBroadcastView(const Face& face)
{
    // In degrees to either side of straight out from home plate. It is a section's centre that
    // counts.
    constexpr double HalfTheView = 34;
    return std::abs(centreOf(face.corners).bearing()) < HalfTheView;
}

} // namespace

std::vector<Image> renderBackdrops(const Park& park)
{
    const View view = View::broadcast();
    // Clear pixels are where finishBackdrop will show the sky. Under a dome the whole image starts
    // out opaque, so no sky can come through.
    Image distance(view.width, view.height, park.plan.roof == Roof::Dome ? park.roofColour() : Clear);
    // Under a dome the view is only for a camera above it.
    if (park.plan.roof != Roof::Dome)
        distance.draw(park.artwork.panorama(), (view.width - PanoramaWidth) / 2, BackdropHorizon - PanoramaHorizon);

    Renderer empty(view, park.artwork);
    Faces track = park.ownGround().surround;
    // The outskirts reach to the horizon and would be painted over the raised panorama. They are
    // removed from a copy, as the park's own faces are still needed.
    std::erase_if(track, [](const Face& face) { return face.paint.fill == OutskirtsCode; });
    empty.drawGround(park.ownGround().mowing);
    empty.drawGround(track);
    const Image seats = park.crowd.picture(CrowdSize::Empty);
    // As in the game, what hangs among the seats is in front of them all.
    const auto hung = std::ranges::lower_bound(park.structure, Layer::Hung, {}, &Face::layer);
    // The search for the first hung face is a binary one, so the structure must be sorted by
    // layer.
    empty.draw({park.structure.begin(), hung}, seats);

    std::vector<Image> backdrops;
    for (const CrowdSize size : CrowdSizes) {
        // Ground and empty stands are the same for every crowd, so they are rendered once and
        // copied here.
        Renderer renderer = empty;
        int section = 0;
        for (const Face& face : park.structure) {
            if (size != CrowdSize::Empty && isSeating(face) && isInBroadcastView(face))
                drawFans(renderer, face, ++section, park.crowd, size);
        }
        // Without this, fans that are nearer to the camera would hide what hangs among the seats.
        renderer.forgetDepths();
        renderer.draw({hung, park.structure.end()}, seats);
        backdrops.emplace_back(distance).draw(renderer.picture(), 0, 0);
    }
    return backdrops;
}

Image underGreySky(const Image& backdrop, const Park& park)
{
    // Rain falls from it, and the drops are pale: colours are duller and the light is low, so that they are seen.
    constexpr double Dulled = 0.32;
    constexpr double Light = 0.8;
    if (park.plan.roof == Roof::Dome)
        return backdrop;
    Image dull = backdrop;
    for (int y = 0; y < dull.height(); ++y) {
        for (int x = 0; x < dull.width(); ++x) {
            Colour& colour = dull.at(x, y);
            const auto grey = static_cast<std::uint8_t>((colour.red + 2 * colour.green + colour.blue) / 5);
            // All the colours mixed here have the pixel's own alpha, so finishBackdrop can still
            // tell where the sky shows.
            colour = mix({0, 0, 0, colour.alpha}, mix(colour, {grey, grey, grey, colour.alpha}, Dulled), Light);
        }
    }
    return dull;
}

IndexedImage finishBackdrop(const Image& lit, const Park& park, const Sky& sky, const Quantiser& palette)
{
    constexpr int MostlyClear = 90;
    const Image backdrop = sky.look() == SkyLook::Overcast ? underGreySky(lit, park) : lit;
    const IndexedImage& band = sky.band();
    const int firstColumn = static_cast<int>(park.plan.seed) * 173;
    // The band's bottom row lands on picture row 72 + 12 - 1 = 83, a little below the horizon, and
    // is repeated from there down. The band must be at least 84 rows high, or the first row would
    // be negative.
    const int firstRow = band.height() - BackdropHorizon - 12;

    IndexedImage picture(backdrop.width(), backdrop.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t behind =
                band.at((firstColumn + x) % band.width(), std::min(firstRow + y, band.height() - 1));
            const Colour colour = backdrop.at(x, y);
            const Colour solid = {colour.red, colour.green, colour.blue};
            // A pixel with an alpha below 90 keeps the sky's own entry; one of 128 becomes an even
            // blend of sky and park, matched to the nearest colour. Both kinds of entry end up in
            // one picture, so the sky's entries must mean the same in both palettes.
            picture.at(x, y) = colour.alpha < MostlyClear
                                   ? behind
                                   : palette.nearest(mix(sky.palette().colours()[behind], solid, colour.alpha / 255.0));
        }
    }
    return picture;
}

Bytes listPicture(const Park& park, const Sky& sky)
{
    constexpr int Width = 240;
    constexpr int Height = 160;
    Renderer renderer(View::looking({0, feet(-104), feet(74)}, {0, feet(235), 0}, 172, Width, Height), park.artwork);
    drawGround(renderer, park);
    const Image seating = park.crowd.picture(CrowdSize::Full);
    renderer.draw(park.horizon, seating);
    renderer.draw(park.structure, seating);

    Image picture(Width, Height, park.roofColour());
    if (park.plan.roof != Roof::Dome)
        picture.draw(Image(sky.band(), sky.palette().colours()).reduced(2), 0, 0);
    picture.draw(renderer.picture(), 0, 0);

    // The desktop keeps the first and the last ten colours.
    Quantiser palette(sky.palette().colours(), {}, {{10, 236}});
    // The colours must be counted before the palette is chosen, and chosen before the picture is
    // painted with it.
    palette.count(picture);
    palette.choose();
    return bmpFile(palette.paint(picture), palette.colours());
}

} // namespace content
