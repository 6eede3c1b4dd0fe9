/*
 * Reads a park's plan from its own file and turns it into a ParkPlan, converting feet to field
 * units on the way. The team is put into the plan first, because the reading of the stands
 * compares the roof with the team's row. Fence, stands, colours and scoreboard are read
 * unconditionally, while props, view, billboards and lights may be left out and are then empty.
 */
#include "content/parks/ParkPlan.h"

#include "content/common/Toml.h"
#include "content/parks/model/Point.h"
#include "content/parks/painting/Panorama.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

#include <algorithm>

namespace content {
namespace {

constexpr int FoulLine = 45;

// A missing key means none, so callers can loop over the result without asking first.
std::vector<Toml> itemsOf(const Toml& table, std::string_view key)
{
    return table.has(key) ? table[key].items() : std::vector<Toml>();
}

std::vector<double> numbersOf(const Toml& table, std::string_view key)
{
    return table.has(key) ? table[key].numbers() : std::vector<double>();
}

/// One number, or a pair.
Sweep sweepOf(const Toml& value)
{
    // A single number gives a sweep with equal ends, which holds that bearing alone.
    if (!value.isArray())
        return {value.number(), value.number()};
    const auto ends = value.items(2);
    return {ends[0].number(), ends[1].number()};
}

std::vector<FenceCorner> fenceOf(const Toml& source)
{
    std::vector<FenceCorner> fence;
    for (const Toml& corner : source.items()) {
        const auto values = corner.items(3);
        fence.push_back({values[0].number(), feet(values[1].integer(320, 410)), feet(values[2].integer(8, 15))});
    }
    // Bearings may repeat but not go back. The ends are compared exactly, which is sound since 45
    // has an exact floating-point form. A fence needs at least three corners, so a straight line
    // from pole to pole is refused.
    source.expect(fence.size() > 2 && fence.front().bearing == -FoulLine && fence.back().bearing == FoulLine &&
                      std::ranges::is_sorted(fence, {}, &FenceCorner::bearing),
                  "corners from left to right, from one foul pole at -45 to the other at 45");
    return fence;
}

Prop propOf(const Toml& source)
{
    source.allowOnly({"art", "at", "distance", "height", "base"});
    return {source["art"].text(), sweepOf(source["at"]), feet(source["distance"].integer(320, 900)),
            feet(source["height"].number()), feet(source.numberOr("base", 0))};
}

Vista vistaOf(const Toml& source)
{
    source.allowOnly({"kind", "art", "colour", "at", "height", "foot"});
    Vista vista;
    // An art key alone makes the layer a landmark, and its kind is then not read. Otherwise the
    // choice's position becomes the Kind, so these names must keep the order of the enum, where
    // Landmark comes last and is not on offer.
    if (source.has("art")) {
        vista.kind = Vista::Kind::Landmark;
        vista.art = source["art"].text();
    } else {
        vista.kind = static_cast<Vista::Kind>(
            source["kind"].choice({"hills", "mountains", "mesas", "forest", "city", "town", "water"}));
        vista.colour = colourOf(source["colour"]);
    }
    // Without an extent the layer spans the whole panorama.
    const Sweep extent = source.has("at") ? sweepOf(source["at"]) : Sweep{0, PanoramaWidth};
    vista.from = extent.from;
    vista.to = extent.to;
    vista.height = source.numberOr("height", 0);
    vista.foot = source.numberOr("foot", 0);
    return vista;
}

void readField(const Toml& source, ParkPlan& plan)
{
    // Matched by position with the names of the choice below: "boards" is number 2 and so a
    // HardWall, as "brick" is. A new wall needs an entry in both.
    constexpr int KindOfWall[] = {ballpark::PaddedWall, ballpark::HardWall, ballpark::HardWall, ballpark::SoftWall};
    plan.fence = fenceOf(source["fence"]);
    plan.foulGround = feet(source["foul-ground"].integer(57, 75));
    plan.wallKind = KindOfWall[source["wall"].choice({"padded", "brick", "boards", "ivy"})];
    plan.wallArt = source["wall"].text();
    // Optional: without it the plan keeps its default of stripes. The names follow the order of
    // Mowing.
    if (source.has("mowing"))
        plan.mowing = static_cast<Mowing>(
            source["mowing"].choice({"stripes", "diagonals", "checks", "diamonds", "rays", "rings"}));
}

void readStands(const Toml& source, ParkPlan& plan)
{
    // A deck from 45 to -45 passes behind home plate, as a sweep runs clockwise and may wrap.
    for (const Toml& deck : source["decks"].items())
        plan.decks.push_back(sweepOf(deck));
    source["decks"].expect(!plan.decks.empty() && plan.decks.size() <= 3, "one to three decks");
    for (const Toml& stand : itemsOf(source, "bleachers")) {
        const auto values = stand.items(3);
        plan.bleachers.push_back({{values[0].number(), values[1].number()}, feet(values[2].integer(15, 70))});
    }
    plan.fasciaArt = source.textOr("fascia", "bunting");
    plan.roof = static_cast<Roof>(source["roof"].choice({"open", "canopy", "frieze", "dome"}));
    // The roof is told twice, here and in the team's row. Both must agree in either direction: a
    // dome without the row's roof fails just as a roof without a dome does.
    source["roof"].expect((plan.roof == Roof::Dome) == plan.team.park.roof, "a dome where the team's row has a roof");
}

void readColours(const Toml& source, ParkPlan& plan)
{
    source.allowOnly({"wall", "seats", "steel", "masonry", "outskirts"});
    plan.wall = colourOf(source["wall"]);
    plan.seats = colourOf(source["seats"]);
    plan.steel = colourOf(source["steel"]);
    plan.masonry = colourOf(source["masonry"]);
    plan.outskirts = colourOf(source["outskirts"]);
}

} // namespace

ParkPlan loadParkPlan(Build& build, const TeamRow& team)
{
    std::string name = team.park.file;
    // Plan files have lowercase names, while the team's row may give capitals. The letter is taken
    // as unsigned because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const Toml source = Toml::load(build, "parks/plans/" + name + ".toml");
    source.allowOnly({"fence", "foul-ground", "wall", "mowing", "decks", "bleachers", "fascia", "roof", "colours",
                      "scoreboard", "billboards", "lights", "props", "view"});

    ParkPlan plan;
    plan.team = team;
    // The team's number differs for each team and stays the same from build to build, so the
    // park's random details do too.
    plan.seed = static_cast<unsigned>(team.number);
    readField(source, plan);
    readStands(source, plan);
    readColours(source["colours"], plan);
    plan.scoreboard = propOf(source["scoreboard"]);
    plan.billboards = numbersOf(source, "billboards");
    plan.lights = numbersOf(source, "lights");
    std::ranges::transform(itemsOf(source, "props"), std::back_inserter(plan.props), propOf);
    std::ranges::transform(itemsOf(source, "view"), std::back_inserter(plan.view), vistaOf);
    return plan;
}

} // namespace content
