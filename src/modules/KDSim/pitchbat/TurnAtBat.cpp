/*
 * Tells once per turn at bat that it has reached 1000 plays or 1000 pitches, whichever comes
 * first.
 */
#include "modules/KDSim/pitchbat/TurnAtBat.h"

#include <fmt/format.h>

namespace ballpark {

TurnAtBat theTurnAtBat;

namespace {

std::string counted(int count, std::string_view one, std::string_view many)
{
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

} // namespace

std::optional<std::string> TurnAtBat::takeNotice(std::string_view batter)
{
    if (isTold_ || (plays_ < EndlessCount && pitches_ < EndlessCount))
        return std::nullopt;
    // Later calls in the same turn now give nothing, until begin() clears the flag along with both
    // counts.
    isTold_ = true;
    return fmt::format("The plate appearance of {} has gone on for {} and {}. The tuning in PB.INI may keep it from "
                       "ever ending.",
                       batter, counted(plays_, "play", "plays"), counted(pitches_, "pitch", "pitches"));
}

} // namespace ballpark
