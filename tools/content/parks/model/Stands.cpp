#include "content/parks/model/Stands.h"

#include "content/parks/model/Field.h"
#include "content/parks/painting/Artwork.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

#include <algorithm>

namespace content {
namespace {

constexpr double FrontRow = feet(1);
constexpr double GrandstandDepth = feet(70);
constexpr double Rake = 0.38;
constexpr double ParapetHeight = feet(3);
/// The wall behind the grandstand's last row, on which its roof rests.
constexpr double ArcadeHeight = feet(14);
constexpr double RoofReach = feet(30);
constexpr double FriezeHeight = feet(5);

} // namespace

double Stands::seatHeight(double offset)
{
    return Perimeter::FoulWallHeight - feet(1) + Rake * offset;
}

int Stands::levels(const Bay& bay) const
{
    const auto holds = [&](const Sweep& sweep) { return sweep.holds(bay.bearing()); };
    if (!inGrandstand(bay))
        return std::ranges::any_of(plan_.bleachers, holds, &Bleachers::sweep) ? 1 : 0;
    return static_cast<int>(std::ranges::find_if_not(plan_.decks, holds) - plan_.decks.begin());
}

Stands::Tier Stands::tier(const Bay& bay, int level) const
{
    constexpr Tier UpperDecks[] = {
        {feet(62), feet(45), feet(104), feet(68), feet(7)},
        {feet(92), feet(82), feet(138), feet(112), feet(7)},
    };
    if (level > 0)
        return UpperDecks[level - 1];

    double depth = GrandstandDepth;
    for (const Bleachers& bleachers : plan_.bleachers) {
        if (!inGrandstand(bay) && bleachers.sweep.holds(bay.bearing()))
            depth = bleachers.depth;
    }
    return {FrontRow, seatHeight(FrontRow), depth, seatHeight(depth)};
}

Skyline Stands::skyline(const Bay& bay) const
{
    if (levels(bay) == 0)
        return {0, bay.wallHeight};
    const Tier top = tier(bay, levels(bay) - 1);
    return {top.back, top.backHeight + (inGrandstand(bay) ? ArcadeHeight : ParapetHeight)};
}

void Stands::addTo(Faces& faces, Artwork& artwork) const
{
    if (plan_.roof == Roof::Dome)
        addDome(faces);

    const std::vector<Bay>& bays = perimeter_.bays();
    for (std::size_t i = 0; i < bays.size(); ++i) {
        addEnd(faces, bays[i], bays[(i + bays.size() - 1) % bays.size()], true);
        addEnd(faces, bays[i], bays[(i + 1) % bays.size()], false);
    }
    // Level by level, since each hangs over the one below.
    for (int level = 0; level < static_cast<int>(plan_.decks.size()); ++level) {
        bool alternate = false;
        for (const Bay& bay : bays) {
            if (level < levels(bay))
                addSeats(faces, bay, level, alternate = !alternate);
            if (level > 0 && level < levels(bay))
                addOverhang(faces, artwork, bay, level);
        }
    }
    for (const Bay& bay : bays) {
        if (levels(bay) > 0)
            addTop(faces, artwork, bay);
        addBacks(faces, artwork, bay);
    }
}

void Stands::addSeats(Faces& faces, const Bay& bay, int level, bool alternate) const
{
    const Tier seats = tier(bay, level);
    // The lowest level is in two rakes with a walkway between, where it is deep enough.
    constexpr double Walkway = feet(36);
    constexpr double WalkwayWidth = feet(2.5);
    const Layer layer = level == 0 ? Layer::LowerDeck : Layer::UpperDecks;
    const Paint crowd = {plan_.seats, alternate ? ballpark::CrowdCode : ballpark::OtherCrowdCode};
    faces.push_back({bay.slope(seats.front, seats.frontHeight, seats.back, seats.backHeight), crowd, layer});
    if (level == 0 && seats.back > Walkway + feet(20)) {
        const Polygon wall = bay.slope(Walkway, seatHeight(Walkway) + 1, Walkway + WalkwayWidth,
                                       seatHeight(Walkway + WalkwayWidth) + feet(1.4));
        faces.push_back({wall, {sunlit({196, 192, 182}, wall)}, layer, 1});
    }
}

/// An upper deck's face, its underside, and the concourse in the shade beneath it.
void Stands::addOverhang(Faces& faces, Artwork& artwork, const Bay& bay, int level) const
{
    const Tier deck = tier(bay, level);
    const Tier below = tier(bay, level - 1);
    const double lip = deck.frontHeight - deck.fascia;
    faces.push_back(
        {bay.riser(below.back, below.backHeight - feet(0.5), lip), artwork.paint("stands/concourse"), Layer::Backs});
    faces.push_back({bay.slope(below.back, lip, deck.front, lip), {shaded(plan_.steel, 0.3)}, Layer::Backs});
    const std::string art = "stands/" + (level == 1 && plan_.decks.size() > 2 ? "suites" : plan_.fasciaArt);
    faces.push_back({bay.riser(deck.front, lip, deck.frontHeight + feet(0.5)), artwork.paint(art), Layer::UpperDecks});
}

void Stands::addTop(Faces& faces, Artwork& artwork, const Bay& bay) const
{
    const Skyline top = skyline(bay);
    const double lastRow = tier(bay, levels(bay) - 1).backHeight - feet(0.5);
    const bool roofed = plan_.roof != Roof::Open && plan_.roof != Roof::Dome && inGrandstand(bay) &&
                        levels(bay) == static_cast<int>(plan_.decks.size());
    const char* art = !inGrandstand(bay)         ? "stands/parapet"
                      : plan_.roof == Roof::Dome ? "stands/gallery"
                      : roofed                   ? "stands/louvres"
                                                 : "stands/arcade";
    faces.push_back({bay.riser(top.offset, lastRow, top.height), artwork.paint(art), Layer::Backs});
    if (!roofed)
        return;

    const double edge = top.offset - RoofReach;
    const double eaves = top.height + feet(4);
    const Polygon above = bay.slope(edge, eaves, top.offset, top.height);
    const Colour roofing = sunlit(mix(plan_.steel, White, 0.25), above);
    faces.push_back({bay.slope(top.offset, top.height, edge, eaves),
                     {.colour = shaded(plan_.steel, 0.42), .outline = shaded(plan_.steel, 0.25)},
                     Layer::UpperDecks,
                     1});
    // A camera that follows the ball into a corner may look down on it from just above, where a plain face would fill
    // the picture.
    Paint sheets = artwork.paint("stands/roofing");
    sheets.colour = roofing;
    sheets.outline = shaded(roofing, 0.8);
    faces.push_back({above, sheets, Layer::UpperDecks, 1});
    faces.push_back({bay.riser(edge, eaves - FriezeHeight, eaves),
                     artwork.paint(plan_.roof == Roof::Frieze ? "stands/frieze" : "stands/truss"), Layer::UpperDecks,
                     1});
}

/// Each level is closed behind, from the ground up to its last row, so that a camera which follows the ball back past
/// the seats sees the stands from behind, and not the concourse under them. Above the last row they stay open: the play
/// that such a camera follows is seen over the seats, and the wall and the roof up there would hide it. The back is
/// seen from behind, so its picture runs from the right-hand spoke to the left. A camera behind a fielder at the wall
/// may end up among the seats and look down through them, so the ground under the lowest rake is filled with fans.
void Stands::addBacks(Faces& faces, Artwork& artwork, const Bay& bay) const
{
    if (levels(bay) == 0)
        return;
    const Tier lowest = tier(bay, 0);
    faces.push_back({bay.slope(0, 0, lowest.back, 0), {plan_.seats, ballpark::MiddleCrowdCode}, Layer::Backs});
    for (int level = 0; level < levels(bay); ++level) {
        const Tier seats = tier(bay, level);
        faces.push_back({{bay.right.at(seats.back, seats.backHeight), bay.left.at(seats.back, seats.backHeight),
                          bay.left.at(seats.back), bay.right.at(seats.back)},
                         artwork.paint("stands/back"),
                         Layer::Outside});
    }
}

/// The side wall of each level that the neighbouring bay lacks.
void Stands::addEnd(Faces& faces, const Bay& bay, const Bay& neighbour, bool onLeft) const
{
    const Spoke& spoke = onLeft ? bay.left : bay.right;
    const auto add = [&](Polygon side, Layer layer) {
        if (onLeft)
            std::ranges::reverse(side);
        const Colour colour = sunlit(plan_.masonry, side);
        faces.push_back({side, {.colour = colour, .outline = shaded(colour, 0.7)}, layer});
    };
    for (int level = 0; level < levels(bay); ++level) {
        const Tier own = tier(bay, level);
        const bool shared = level < levels(neighbour);
        if (shared && tier(neighbour, level).back >= own.back)
            continue;
        const double from = level > 0 ? tier(bay, level - 1).back : shared ? tier(neighbour, 0).back : own.front;
        const double fromHeight =
            std::lerp(own.frontHeight, own.backHeight, (from - own.front) / (own.back - own.front));
        add({spoke.at(from, fromHeight), spoke.at(own.back, own.backHeight), spoke.at(own.back), spoke.at(from)},
            Layer::Backs);
        if (level > 0) {
            add({spoke.at(own.front, own.frontHeight), spoke.at(from, fromHeight),
                 spoke.at(from, own.frontHeight - own.fascia), spoke.at(own.front, own.frontHeight - own.fascia)},
                Layer::UpperDecks);
        }
    }
}

/// Panels between ribs, with rings of skylights, on a drum that stands behind the last row of every bay. Neighbouring
/// bays share the ribs between them, so that the roof has no gap where the stands change height. It is drawn inside
/// for the field, and outside, over all that it covers, for a camera above it.
void Stands::addDome(Faces& faces) const
{
    /// Well under the highest camera, which looks down on it.
    constexpr double Crown = feet(212);
    constexpr struct {
        double inward, up, light;
    } Rings[] = {{0, 0, 0},        {0.04, 0.12, 0.62}, {0.1, 0.27, 1.5}, {0.17, 0.41, 0.8}, {0.26, 0.55, 0.9},
                 {0.38, 0.7, 1.6}, {0.54, 0.84, 0.9},  {0.74, 0.95, 1},  {0.94, 1, 1.6}};
    constexpr double OutsideLight = 1.12;

    const std::vector<Bay>& bays = perimeter_.bays();
    double spring = 0;
    for (const Bay& bay : bays)
        spring = std::max(spring, skyline(bay).height);
    const double rise = Crown - spring;
    // A rib stands as far out as the deeper of its two bays.
    std::vector<double> ribs;
    for (std::size_t i = 0; i < bays.size(); ++i)
        ribs.push_back(std::max(skyline(bays[i]).offset, skyline(bays[(i + bays.size() - 1) % bays.size()]).offset));

    const Colour roofing = shaded(mix(plan_.steel, White, 0.2), OutsideLight);
    // Outside, the rings of skylights show a little lighter.
    const auto addInside = [&](const Polygon& inside, double light) {
        faces.push_back(
            {inside, {.colour = shaded(plan_.steel, light), .outline = shaded(plan_.steel, 0.45)}, Layer::Scenery});
    };
    const auto addOutside = [&](const Polygon& inside, double light) {
        const Polygon outside(inside.rbegin(), inside.rend());
        const Colour lit = sunlit(shaded(roofing, light > 1.2 ? 1.08 : 1), outside);
        faces.push_back({outside, {.colour = lit, .outline = shaded(lit, 0.8)}, Layer::Roof});
    };
    const auto addBothSides = [&](const Polygon& inside, double light) {
        addInside(inside, light);
        addOutside(inside, light);
    };
    for (std::size_t i = 0; i < bays.size(); ++i) {
        const Bay& bay = bays[i];
        const double left = ribs[i];
        const double right = ribs[(i + 1) % bays.size()];
        const auto corner = [&](const Spoke& spoke, double offset, std::size_t at) {
            return between(spoke.at(offset), ParkCentre, Rings[at].inward).at(spring + rise * Rings[at].up);
        };
        // Inside, the drum comes down to the ground, so that no gap between the decks looks out of doors.
        const double lastRow = skyline(bay).height - feet(2);
        addInside(
            {bay.left.at(left, spring), bay.right.at(right, spring), bay.right.at(right, 0), bay.left.at(left, 0)},
            0.7);
        addOutside({bay.left.at(left, spring), bay.right.at(right, spring), bay.right.at(right, lastRow),
                    bay.left.at(left, lastRow)},
                   0.7);
        for (std::size_t ring = std::size(Rings) - 1; ring > 0; --ring) {
            const Polygon panel = {corner(bay.left, left, ring), corner(bay.right, right, ring),
                                   corner(bay.right, right, ring - 1), corner(bay.left, left, ring - 1)};
            addBothSides(panel, Rings[ring].light);
        }
        // The crown closes over the middle.
        const std::size_t top = std::size(Rings) - 1;
        addBothSides({corner(bay.left, left, top), ParkCentre.at(Crown), corner(bay.right, right, top)}, 1);
    }
}

} // namespace content
