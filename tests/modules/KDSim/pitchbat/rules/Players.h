#pragma once

/// Made-up men for the rules of pitching and hitting.

#include "modules/KDSim/pitchbat/batting/Hitter.h"
#include "modules/KDSim/pitchbat/pitching/PitchTypes.h"

namespace ballpark {

struct RatedPitch {
    PitchType type;
    int rating;
};

/// A right-hander who is 50 in everything, with these pitches and no others.
inline RosterEntry pitcherWith(std::initializer_list<RatedPitch> pitches)
{
    RosterEntry pitcher;
    pitcher.skills.values.fill(50);
    pitcher.today = {.speed = 50, .armStrength = 50, .control = 50, .movement = 50};
    for (int rated = 0; rated < RatedPitchCount; ++rated)
        pitcher.skills.at(Skill::Fastball, rated) = 0;
    for (const auto& [type, rating] : pitches)
        pitcher.today.pitches[ratedPitchOf(type)] = pitcher.skills.at(Skill::Fastball, ratedPitchOf(type)) = rating;
    pitcher.base = pitcher.today;
    return pitcher;
}

constexpr Hitter AverageHitter = {
    .contact = 50, .power = 50, .pull = 50, .groundFly = 50, .experience = 5, .trend = 90};

/// Seeds that have nothing to do with each other, as those of successive pitches have not.
constexpr std::uint32_t seedOfTrial(int trial)
{
    std::uint32_t seed = (static_cast<std::uint32_t>(trial) + 1) * 0x9E3779B9U;
    seed = (seed ^ (seed >> 15)) * 0x85EBCA6BU;
    return seed ^ (seed >> 13);
}

} // namespace ballpark
