#pragma once

/// The actions of content/people/actions.toml, and the motion file that the rules of play read.

#include "content/people/Studio.h"
#include "modules/KDSim/stadium/figures/AnimId.h"

namespace content {

struct Action {
    struct Frame {
        figure::Pose pose; ///< Round its own root.
        float travelled = 0;
        unsigned events = 0;
    };

    std::string name;
    std::string outfit;
    std::vector<Frame> frames;
};

/// In the order of their ids.
std::vector<Action> readActions(const Studio& studio);

/// "dmp.dat". Throws an Error if a path would keep a play from ending.
Bytes motionFile(const Studio& studio, const std::vector<Action>& actions);

} // namespace content
