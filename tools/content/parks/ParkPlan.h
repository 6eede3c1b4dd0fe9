#pragma once

/// A park as content/parks/plans/ describes it. Lengths are in field units here, and in feet there.

#include "content/common/Image.h"
#include "content/league/teams/Teams.h"

#include <optional>

namespace content {

/// Clockwise from one bearing to another, so that 45 to -45 passes behind home plate.
struct Sweep {
    double from = 0;
    double to = 0;

    bool holds(double bearing) const
    {
        return from <= to ? bearing >= from && bearing <= to : bearing >= from || bearing <= to;
    }
};

struct FenceCorner {
    double bearing = 0;
    double distance = 0;
    double height = 0; ///< Of the stretch from here to the right.
};

struct Bleachers {
    Sweep sweep;
    double depth = 0;
};

/// A drawing that stands up facing home plate, or a row of them side by side.
struct Prop {
    std::string art;
    Sweep sweep; ///< A single one stands at `from`.
    double distance = 0;
    double height = 0;
    double base = 0;
};

/// One layer of the view to the horizon. The view is 1,024 wide, from left field to right.
struct Vista {
    enum class Kind { Hills, Mountains, Mesas, Forest, City, Town, Water, Landmark };

    Kind kind = Kind::Hills;
    std::string art;
    Colour colour;
    double from = 0;
    double to = 0;
    double height = 0; ///< Above the horizon; of a landmark, above its foot.
    double foot = 0;   ///< Below the horizon.
};

enum class Mowing { Stripes, Diagonals, Checks, Diamonds, Rays, Rings };
enum class Roof { Open, Canopy, Frieze, Dome };

struct ParkPlan {
    TeamRow team;
    /// The same park always gets the same fans and the same sponsors.
    unsigned seed = 0;

    std::vector<FenceCorner> fence;
    double foulGround = 0;
    std::string wallArt;
    int wallKind = 0;
    Mowing mowing = Mowing::Stripes;

    /// From the lowest up.
    std::vector<Sweep> decks;
    std::vector<Bleachers> bleachers;
    std::string fasciaArt;
    Roof roof = Roof::Open;

    Colour wall;
    Colour seats;
    Colour steel;
    Colour masonry;
    Colour outskirts;

    Prop scoreboard;
    std::vector<double> billboards;
    std::vector<double> lights;
    std::vector<Prop> props;
    std::vector<Vista> view;

    Colour primary() const { return {team.primary[0], team.primary[1], team.primary[2]}; }
    Colour secondary() const { return {team.secondary[0], team.secondary[1], team.secondary[2]}; }
};

ParkPlan loadParkPlan(Build& build, const TeamRow& team);

} // namespace content
