#pragma once

/// One park, set out and painted from its plan, before it is turned into the game's files.

#include "content/parks/model/Face.h"
#include "content/parks/model/Perimeter.h"
#include "content/parks/painting/Artwork.h"
#include "content/parks/painting/Crowd.h"

namespace content {

struct Park {
    Park(Build& build, const TeamRow& team, const TeamTable& league);

    /// The four layers of the ground, from the lowest.
    struct Ground {
        Faces mowing;
        Faces surround;
        Faces dirt;
        Faces markings;
    };

    const Ground& ownGround() const { return plan.team.park.turf ? turf : grass; }
    /// What is seen where a dome has no panel.
    Colour roofColour() const { return shaded(plan.steel, 0.7); }

    const ParkPlan plan;
    const Perimeter perimeter;
    const Crowd crowd;
    Artwork artwork;
    const Faces horizon;
    const Faces structure;
    Ground grass;
    Ground turf;
};

constexpr ballpark::CrowdSize CrowdSizes[] = {ballpark::CrowdSize::Empty, ballpark::CrowdSize::Thin,
                                              ballpark::CrowdSize::Full};

} // namespace content
