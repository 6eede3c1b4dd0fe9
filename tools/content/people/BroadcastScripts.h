#pragma once

/// The scripts of content/people/scripts.toml, and where their figures stand before the broadcast camera.

#include "content/people/Studio.h"
#include "modules/KDSim/stadium/figures/ScriptId.h"

namespace content {

/// How one variant of a script is seen.
struct Shot {
    figure::Frame place;
    figure::Camera camera;
    figure::Lighting lighting;
};

struct Script {
    std::string name;
    const figure::Outfit* outfit = nullptr;
    std::vector<figure::Pose> frames;
    std::vector<Shot> variants; ///< Right-handed, and for most scripts left-handed too.
};

/// By id, up to the ball's. Throws an Error if one would upset the timing of a pitch or miss the ball.
std::vector<Script> readScripts(const Studio& studio);

} // namespace content
