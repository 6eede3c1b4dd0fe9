/*
 * Turns a park plan into painted faces: the structures of a park in one list and, apart from it,
 * the ring of the horizon and a foul pole. Free-standing things are gathered as pieces, each with
 * the ground point it stands at; they are sorted from far to near and added after the stands. What
 * belongs to the wall goes straight into the list behind them. A last stable sort by layer keeps
 * the order within a layer as it was, so the order of the calls decides what covers what.
 */
#include "content/parks/model/Fixtures.h"

#include "content/common/Build.h"
#include "content/parks/model/Field.h"
#include "content/parks/model/Stands.h"
#include "content/parks/painting/Artwork.h"
#include "content/parks/painting/Panorama.h"
#include "modules/KDSim/stadium/park/lens/CameraView.h"

#include <algorithm>

namespace content {
namespace {

using Kind = WallStretch::Kind;

/// The batter must see the ball against a plain, dark ground.
constexpr double BattersEye = 5;
/// How far a sign stands from what it is fixed to.
constexpr double Proud = 6;

/// Things that are set about the park and face home plate.
class Furnisher {
public:
    // The plan, perimeter and artwork are held by reference, so they must outlive this object.
    Furnisher(const ParkPlan& plan, const Perimeter& perimeter, Artwork& artwork)
        : plan_(plan), perimeter_(perimeter), stands_(plan, perimeter), artwork_(artwork)
    {
    }

    Faces furnish();

private:
    /// One thing's faces, and where it stands.
    struct Piece {
        // Its distance from home plate sets the painting order, and it becomes the anchor of the
        // piece's faces.
        Point where;
        Faces faces;
    };

    const Bay& bayAt(double bearing) const;
    Faces& newPiece(Point where);
    Layer layerAt(Point where) const;

    void addProp(const Prop& prop);
    void addScoreboard();
    void addBillboard(double bearing);
    void addLights(double bearing);
    void addBattersEye(Faces& faces) const;
    void addWall(Faces& faces) const;
    void addFenceSigns(Faces& faces) const;
    void addDugout(Faces& faces, Point where) const;
    void addBackstopNet(Faces& faces) const;

    const ParkPlan& plan_;
    const Perimeter& perimeter_;
    const Stands stands_;
    Artwork& artwork_;
    std::vector<Piece> pieces_;
};

// The face is square to the line from home plate, so `where` must not be home plate itself, which
// has no direction.
Polygon facingHome(Point where, double width, double bottom, double top)
{
    const Point toLeft = where.unit().left() * (width / 2);
    return upright(where + toLeft, where - toLeft, bottom, top);
}

/// A part of an upright face, in shares of its width and height from its top left, and a little in front of it.
Polygon patchOf(const Polygon& face, double left, double top, double right, double bottom)
{
    // The corner order of upright() is relied on here: 0 is top left, 1 top right and 3 bottom
    // left. Shares 0, 0, 1, 1 give the whole face, moved forward by `Proud`.
    const Point forward = normalOf(face) * Proud;
    return upright(between(face[0], face[1], left) + forward, between(face[0], face[1], right) + forward,
                   std::lerp(face[0].z, face[3].z, bottom), std::lerp(face[0].z, face[3].z, top));
}

const Bay& Furnisher::bayAt(double bearing) const
{
    // The nearest middle wins, which need not be the bay that the bearing crosses. The remainder
    // measures round the circle, so 179 and -179 are 2 degrees apart and not 358. A wedge scores
    // 360, more than a straight bay can. The reference is into the perimeter's own list, which
    // lets addFenceSigns() compare addresses.
    return *std::ranges::min_element(perimeter_.bays(), {}, [&](const Bay& bay) {
        return bay.isWedge() ? 360 : std::abs(std::remainder(bay.bearing() - bearing, 360));
    });
}

// The reference points into `pieces_`, so it holds only until the next piece is added.
Faces& Furnisher::newPiece(Point where)
{
    return pieces_.emplace_back(Piece{where}).faces;
}

/// What stands among the seats is painted over them, and what stands behind them before them.
Layer Furnisher::layerAt(Point where) const
{
    const double offset = -depthInside(perimeter_.outline(), where);
    return offset < stands_.skyline(bayAt(where.bearing())).offset ? Layer::Hung : Layer::Scenery;
}

void Furnisher::addProp(const Prop& prop)
{
    Paint paint = artwork_.paint("scenery/" + prop.art);
    const double width = prop.height * artwork_.aspect(paint);
    if (prop.sweep.from == prop.sweep.to) {
        const Point where = atBearing(prop.sweep.from, prop.distance);
        newPiece(where).push_back(
            {facingHome(where, width, prop.base, prop.base + prop.height), paint, layerAt(where), 2});
        return;
    }

    const double degrees = prop.sweep.to - prop.sweep.from;
    // The count is rounded, and the pictures are stretched or squeezed to fill the sweep. A sweep
    // of 30 degrees at 12000 units is about 6283 long, so pictures 1500 wide give 4 panels of 7.5
    // degrees.
    const int count = std::max(1, static_cast<int>(std::lround(radians(degrees) * prop.distance / width)));
    for (int i = 0; i < count; ++i) {
        const Point left = atBearing(prop.sweep.from + degrees * i / count, prop.distance);
        const Point right = atBearing(prop.sweep.from + degrees * (i + 1) / count, prop.distance);
        newPiece(left).push_back({upright(left, right, prop.base, prop.base + prop.height), paint, Layer::Scenery, 2});
        // Every other picture is flipped, so that neighbours meet at the same edge of the art.
        paint.mirrored = !paint.mirrored;
    }
}

void Furnisher::addScoreboard()
{
    const Prop& board = plan_.scoreboard;
    const Point where = atBearing(board.sweep.from, board.distance);
    const Layer layer = layerAt(where);
    const Paint paint = artwork_.paint("boards/" + board.art);
    const Polygon face =
        facingHome(where, board.height * artwork_.aspect(paint), board.base, board.base + board.height);

    Faces& faces = newPiece(where);
    if (layer == Layer::Scenery) {
        // Only a board behind the stands gets legs. They run `Proud` past its lower edge, so that
        // no gap shows, and go in before the board, which then covers their tops.
        const Polygon plinth = upright(face[0], face[1], 0, board.base + Proud);
        for (const double leg : {0.08, 0.36, 0.6, 0.88})
            faces.push_back({patchOf(plinth, leg, 0, leg + 0.04, 1), {shaded(plan_.steel, 0.5)}, layer, 1});
    }
    faces.push_back({patchOf(face, 0, 0, 1, 1), paint, layer, 1});
    const auto [left, top, right, bottom] = Artwork::ScreenOnBoard;
    // Patched twice, the screen lies one `Proud` in front of the board's picture, which is itself
    // one in front of `face`.
    faces.push_back({patchOf(patchOf(face, 0, 0, 1, 1), left, top, right, bottom), artwork_.screen(), layer, 1});
}

void Furnisher::addBillboard(double bearing)
{
    constexpr double Height = feet(9.5);
    const Bay& bay = bayAt(bearing);
    const Skyline top = stands_.skyline(bay);
    // The board keeps the bearing that was asked for and takes only its distance from the bay.
    const Point where = atBearing(bearing, bay.middle(top.offset + feet(6)).length());
    const Paint paint = artwork_.sponsor();
    const double base = top.height + feet(1.5);
    const Polygon face = facingHome(where, Height * artwork_.aspect(paint), base, base + Height);

    Faces& faces = newPiece(where);
    for (const double leg : {0.12, 0.86}) {
        faces.push_back({patchOf(upright(face[0], face[1], 0, base), leg, 0, leg + 0.02, 1),
                         {shaded(plan_.steel, 0.45)},
                         Layer::Scenery,
                         1});
    }
    faces.push_back({face, paint, Layer::Scenery, 1});
}

void Furnisher::addLights(double bearing)
{
    const Bay& bay = bayAt(bearing);
    const Skyline top = stands_.skyline(bay);
    const Point where = bay.middle(top.offset + feet(8));
    // With a skyline of 40 feet the lamps stand at 85, the least height; with one of 70 they stand
    // at 98.
    const double lamps = std::max(top.height + feet(28), feet(85));
    const Paint lattice = artwork_.paint("stands/mast");

    Faces& faces = newPiece(where);
    // Where there are seats the mast starts 14 feet below the skyline, since the stands are
    // painted over what is behind them; elsewhere it starts on the ground.
    const double foot = stands_.levels(bay) > 0 ? top.height - feet(14) : 0;
    faces.push_back({facingHome(where + where.unit() * Proud, feet(1), foot, lamps),
                     {shaded(plan_.steel, 0.5)},
                     Layer::Scenery,
                     2});
    constexpr double MastWidth = feet(6);
    const double storey = MastWidth / artwork_.aspect(lattice);
    // The lattice is tiled downward from the lamps. Its lowest picture may reach below `foot`, and
    // is squeezed to end at the ground if it would pass that.
    for (double height = lamps; height > foot; height -= storey)
        faces.push_back(
            {facingHome(where, MastWidth, std::max(0.0, height - storey), height), lattice, Layer::Scenery, 2});
    faces.push_back(
        {facingHome(where, feet(34), lamps, lamps + feet(17)), artwork_.paint("stands/lamps"), Layer::Scenery, 2});
}

void Furnisher::addBattersEye(Faces& faces) const
{
    const bool amongSeats = stands_.levels(bayAt(0)) > 0;
    const Paint paint = artwork_.paint(amongSeats ? "walls/screen" : "walls/hedge");
    const auto behindFence = [&](double bearing) { return perimeter_.wallAt(bearing) + atBearing(bearing, feet(6)); };
    // Two flat panels, from -5 to 0 and from 0 to 5 degrees, can follow a fence that bends at
    // centre; a single one would cut across the bend.
    for (const double from : {-BattersEye, 0.0}) {
        faces.push_back({upright(behindFence(from), behindFence(from + BattersEye), 0, bayAt(0).wallHeight + feet(9)),
                         paint, Layer::Hung});
    }
}

void Furnisher::addWall(Faces& faces) const
{
    for (const Bay& bay : perimeter_.bays()) {
        if (bay.isWedge())
            continue;
        // Only the fence carries the plan's art; the foul walls and the backstop get the rail in a
        // padded park and the low wall in any other.
        const std::string art = bay.kind == Kind::Fence ? plan_.wallArt : plan_.wallArt == "padded" ? "rail" : "low";
        faces.push_back({bay.riser(0, 0, bay.wallHeight), artwork_.paint("walls/" + art), Layer::Wall});
    }
}

/// The distances are painted by the poles, in the alleys and in centre field, and the rest is let to sponsors.
void Furnisher::addFenceSigns(Faces& faces) const
{
    std::vector<const Bay*> marked;
    for (const double bearing : {-42, -19, 19, 42})
        marked.push_back(&bayAt(bearing));

    // Straight behind the pitcher, white figures would hide the ball.
    constexpr Sweep CentreMark = {-4.4, -2.7};
    const double middle = bayAt(CentreMark.to).wallHeight * 0.47;
    const Polygon mark = upright(perimeter_.wallAt(CentreMark.from), perimeter_.wallAt(CentreMark.to), middle - feet(3),
                                 middle + feet(3));
    // The mark stands a little left of centre, but gives the distance at bearing 0.
    faces.push_back({patchOf(mark, 0, 0, 1, 1), artwork_.distanceMark(perimeter_.wallAt(0).length()), Layer::Wall, 1});

    for (const Bay& bay : perimeter_.bays()) {
        if (bay.kind != Kind::Fence || bay.width() < feet(22))
            continue;
        const bool isMarked = std::ranges::count(marked, &bay) > 0;
        if (!isMarked && (std::abs(bay.bearing()) < BattersEye + 2 || plan_.wallArt == "ivy"))
            continue;
        const Paint paint = isMarked ? artwork_.distanceMark(bay.middle().length()) : artwork_.sponsor();
        // The smallest of three limits, set by the wall's height, a fixed 8 feet and the bay's
        // width. On an 8-foot wall in a bay 40 feet wide, art of aspect 5 gives min(5.76, 8,
        // 6.88), so a sign 5.76 feet high and 28.8 wide. It spans shares 0.14 to 0.86 across and
        // 0.17 to 0.89 down, within the wall.
        const double height = std::min({bay.wallHeight * 0.72, feet(8), 0.86 * bay.width() / artwork_.aspect(paint)});
        const double across = height * artwork_.aspect(paint) / bay.width() / 2;
        const double up = height / bay.wallHeight / 2;
        faces.push_back({patchOf(bay.riser(0, 0, bay.wallHeight), 0.5 - across, 0.53 - up, 0.5 + across, 0.53 + up),
                         paint, Layer::Wall, 1});
    }
}

void Furnisher::addDugout(Faces& faces, Point where) const
{
    constexpr double Height = feet(6.5);
    constexpr double Depth = feet(9);
    // `where` only picks the bay; the dugout takes that bay's whole width.
    const Bay& bay = bayAt(where.bearing());
    faces.push_back(
        {bay.slope(0, Height, Depth, Height + feet(0.6)), artwork_.paint("stands/dugout-roof"), Layer::Wall, 1});
    // A negative offset is on the field's side of the wall, so the front stands before the low
    // wall that addWall() has already added.
    faces.push_back({bay.riser(-Proud, 0, Height), artwork_.paint("stands/dugout"), Layer::Wall, 1});
}

void Furnisher::addBackstopNet(Faces& faces) const
{
    // The perimeter puts the backstop last. Its height is that of the net, which starts where the
    // low wall ends.
    const WallStretch& backstop = perimeter_.stretches().back();
    const Polygon net = upright(backstop.start, backstop.end, Perimeter::FoulWallHeight, backstop.height);
    const Paint cable = {{70, 74, 80}};
    for (const Polygon& edge :
         {patchOf(net, 0, 0, 0.004, 1), patchOf(net, 0.996, 0, 1, 1), patchOf(net, 0, 0, 1, 0.004)})
        faces.push_back({edge, cable, Layer::Wall, 3});
}

Faces Furnisher::furnish()
{
    for (const Prop& prop : plan_.props)
        addProp(prop);
    addScoreboard();
    for (const double bearing : plan_.billboards)
        addBillboard(bearing);
    for (const double bearing : plan_.lights)
        addLights(bearing);

    Faces faces;
    stands_.addTo(faces, artwork_);
    // Far pieces go first, so that nearer ones in the same layer are painted over them.
    std::ranges::stable_sort(pieces_, std::greater(), [](const Piece& piece) { return piece.where.length(); });
    for (const Piece& piece : pieces_) {
        for (const Face& face : piece.faces)
            faces.emplace_back(face).anchor = piece.where;
    }

    addBattersEye(faces);
    addWall(faces);
    addFenceSigns(faces);
    for (const Point dugout : perimeter_.dugouts())
        addDugout(faces, dugout);
    addBackstopNet(faces);
    // This sort must be stable, because the steps above have already put the faces of each layer
    // in order.
    std::ranges::stable_sort(faces, {}, &Face::layer);
    return faces;
}

} // namespace

Faces structureFaces(const ParkPlan& plan, const Perimeter& perimeter, Artwork& artwork)
{
    return Furnisher(plan, perimeter, artwork).furnish();
}

/// The view covers the outfield's quarter of the horizon, and is mirrored on round the rest. Its solid land is there
/// at every level of detail and reaches a little over the highest camera; the crests above it come with the detail.
Faces horizonFaces(Artwork& artwork)
{
    constexpr double TileAngle = 90.0 / PanoramaTiles;
    // Each tile of the view is as many pixels wide as the panorama shares among them.
    constexpr int TileWidth = PanoramaWidth / PanoramaTiles;
    Faces faces;
    for (int place = 0; place < 4 * PanoramaTiles; ++place) {
        // Every second quarter runs backward, so that a tile meets its own reflection where
        // quarters join, and the ring closes after four. With 4 tiles, places 0 to 3 would show
        // tiles 0 to 3, and places 4 to 7 tiles 3 to 0, mirrored.
        const bool mirrored = place / PanoramaTiles % 2 == 1;
        const int tile = mirrored ? PanoramaTiles - 1 - place % PanoramaTiles : place % PanoramaTiles;
        const Point left = ParkCentre + atBearing(place * TileAngle - 45, HorizonRadius);
        const Point right = ParkCentre + atBearing((place + 1) * TileAngle - 45, HorizonRadius);
        Paint land = artwork.horizonTile(tile, false);
        Paint crest = artwork.horizonTile(tile, true);
        land.mirrored = crest.mirrored = mirrored;
        const double height = (right - left).length() * PanoramaHeight / TileWidth;
        // `PanoramaCover` counts from the top of the picture; the share below it is the land.
        const double cover = height * (PanoramaHeight - PanoramaCover) / PanoramaHeight;
        require(cover > ballpark::CameraView::HighestEye + feet(4), "the land of the view up to the highest camera");
        // A camera comes no farther out than this, so that it never looks from beyond the land.
        using ballpark::CameraView;
        const Point middle = {CameraView::MiddleOfTheGrounds.x, CameraView::MiddleOfTheGrounds.y};
        // A flat panel cuts inside the circle, deepest at its middle, so the distance is tested
        // there.
        require((between(left, right, 0.5) - middle).length() > CameraView::FarthestEye + feet(50),
                "the land of the view beyond the farthest camera");
        faces.push_back({upright(left, right, 0, cover), land, Layer::Horizon, 0});
        faces.push_back({upright(left, right, cover, height), crest, Layer::Horizon, 1});
    }
    return faces;
}

Faces foulPoleFaces(bool inLeftField)
{
    constexpr Colour Yellow = {250, 214, 40};
    constexpr double Height = feet(62);
    Faces faces;
    const Polygon foot = disc({}, feet(0.55), 4);
    for (std::size_t side = 0; side < foot.size(); ++side) {
        // The disc runs clockwise from above, so from outside the next corner is on the left. The
        // other order would turn the faces inward.
        const Polygon face = upright(foot[(side + 1) % foot.size()], foot[side], 0, Height);
        faces.push_back({face, {sunlit(mix(Yellow, White, 0.1), face)}});
    }

    // A negative foul distance is fair ground: the screen reaches 2.4 feet in from the first-base
    // line, and is reflected for left field.
    const Point fair = alongLine(0, feet(-2.4));
    const Point edge = inLeftField ? fair.mirrored() : fair;
    // Each bar is two faces, back to back, since a face has one front and the screen is seen from
    // both sides.
    const auto addBar = [&](Point from, Point to, double bottom, double top) {
        faces.push_back({upright(from, to, bottom, top), {Yellow}});
        faces.push_back({upright(to, from, bottom, top), {Yellow}});
    };
    addBar(edge, edge * 0.94, feet(16), Height);
    for (double rung = feet(16); rung < Height; rung += feet(2.3))
        addBar({}, edge, rung, rung + feet(0.2));
    return faces;
}

} // namespace content
