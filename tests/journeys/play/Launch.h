#pragma once

/// The program as a person starts it: through the launcher, past its pictures, to the first screen that asks him.

#include "launcher/Launcher.h"
#include "platform/headless/Script.h"

#include <functional>

namespace journeys {

inline void launch(const std::function<void(platform::headless::Script&)>& script)
{
    using platform::headless::Script;
    platform::headless::setTimeLimit(6 * 60 * 60 * 1000);
    platform::headless::run([] { launcher::LauncherMain(); },
                            [&](Script& player) {
                                while (!Script::findWindow("SuperShell") &&
                                       !Script::findWindow("There is a game in progress.")) {
                                    player.press(platform::Key::Space);
                                    player.runFor(200);
                                }
                                script(player);
                            });
}

} // namespace journeys
