/*
 * Builds a whole park in its constructor, from the plan to the faces of its stands and of both
 * grounds.
 */
#include "content/parks/Park.h"

#include "content/common/NamedPalette.h"
#include "content/parks/model/Field.h"
#include "content/parks/model/Fixtures.h"
#include "content/parks/painting/Grounds.h"

namespace content {

// Members are initialised in the order the struct declares them, not the order written here. Each
// uses those before it, so plan must stay first and artwork ahead of horizon and structure.
Park::Park(Build& build, const TeamRow& team, const TeamTable& league)
    : plan(loadParkPlan(build, team)), perimeter(plan), crowd(build, plan), artwork(build, plan, league),
      horizon(horizonFaces(artwork)), structure(structureFaces(plan, perimeter, artwork))
{
    // The player may choose either surface for any park.
    for (const bool isTurf : {false, true}) {
        const auto palette =
            NamedPalette::game(build, groundName(isTurf ? ballpark::Surface::Turf : ballpark::Surface::Lines));
        (isTurf ? turf : grass) = {mowingFaces(plan, perimeter, isTurf, palette),
                                   surroundFaces(plan, perimeter, palette), dirtFaces(isTurf, palette),
                                   markingFaces(plan, perimeter, isTurf, palette)};
    }
}

} // namespace content
