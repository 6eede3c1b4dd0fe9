#include "modules/KDSim/flow/dialogs/Dialogs.h"

namespace ballpark {

bool runGameOptions(platform::Window)
{
    // TODO: the Game Options sheet
    return false;
}

void runLineupDialog(platform::Window, std::optional<Side>)
{
    // TODO: the lineup dialog
}

void runPlaySetup(platform::Window)
{
    // TODO: the play set-up editor
}

platform::Window openDefensivePositioning(platform::Window)
{
    // TODO: the Defensive Positioning dialog
    return {};
}

platform::Window openVisitMound(platform::Window)
{
    // TODO: the Visit Mound dialog
    return {};
}

} // namespace ballpark
