/*
 * Words the throwing hint for the caption and decides when it applies. waitingThrowPrompt() checks
 * the state of play, then has throwPrompt() fill in the controls of the fielding team's device.
 */
#include "modules/KDSim/flow/windows/ThrowPrompt.h"

#include "libraries/controllers/Devices.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <fmt/format.h>

namespace ballpark {

std::string throwPrompt(int device)
{
    struct Keys {
        const char *right, *up, *left, *down, *first, *second;
    };
    constexpr Keys RightHalf = {"Right", "Up", "Left", "Down", "Enter", "/"};
    constexpr Keys LeftHalf = {"D", "W", "A", "X", "Space", "2"};
    if (!joyset::isKeyboard(device))
        return "Throw: stick right 1st, up 2nd, left 3rd, down home, with the bottom button; right button cut-off man";
    // Any keyboard device but the left one gets the right-hand keys. For the left one the text
    // starts "Throw: D+Space 1st, W+Space 2nd", as {4} repeats the same button for each base.
    const Keys& keys = device == joyset::KeyboardLeft ? LeftHalf : RightHalf;
    return fmt::format("Throw: {0}+{4} 1st, {1}+{4} 2nd, {2}+{4} 3rd, {3}+{4} home; {5} cut-off man", keys.right,
                       keys.up, keys.left, keys.down, keys.first, keys.second);
}

std::optional<std::string> waitingThrowPrompt()
{
    const Fielder* holder = theFieldTeam.selectedFielder();
    // The holder is tested for null before he is asked about the ball, and a throw already under
    // way ends the prompt.
    if (!theArcade.isOn() || !theFieldTeam.isHumanFielding() || !theFieldTeam.isSelectedHolding() || !holder ||
        !holder->hasBall() || holder->action() == THROW_BALL)
        return std::nullopt;
    return throwPrompt(theRealism.inputDevice(theScoreboard.fieldingTeam()));
}

} // namespace ballpark
