#pragma once

/// Picking one of several things, each as likely as its weight.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Baseball.h"

#include <numeric>
#include <optional>
#include <span>

namespace ballpark {

inline int totalOf(std::span<const int> weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0);
}

/// With the weights laid end to end, the one that the point falls on. None when it is past them all.
inline std::optional<int> weightAt(std::span<const int> weights, int point)
{
    for (int index = 0; index < std::ssize(weights); ++index) {
        point -= weights[index];
        if (point < 0)
            return index;
    }
    return std::nullopt;
}

inline std::optional<int> drawWeighted(std::span<const int> weights, Random& random)
{
    return weightAt(weights, random.below(totalOf(weights)));
}

} // namespace ballpark
