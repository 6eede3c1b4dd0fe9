#include "modules/KDSim/pitchbat/pitching/Repertoire.h"

#include <algorithm>

namespace ballpark {
namespace {

constexpr int UsableRating = 30;

/// Of two that are rated alike, he prefers the earlier.
constexpr PitchType Preference[] = {Fastball, Curveball, Slider, Changeup, Sinker, Screwball, Knuckleball, Zulbert};

/// A knuckleballer lives on his knuckleball, and anybody else on his best hard pitch if he has one.
PitchType primaryOf(const Repertoire& repertoire)
{
    if (repertoire.bestPitch() == Knuckleball)
        return Knuckleball;
    for (const PitchType type : repertoire.pitches()) {
        if (type == Fastball || type == Sinker)
            return type;
    }
    return repertoire.bestPitch();
}

} // namespace

bool Repertoire::has(PitchType type) const
{
    return std::ranges::count(pitches(), type) > 0;
}

int pitchRating(const PlayerSkills& skills, PitchType type)
{
    return type == Zulbert ? 0 : skills.ofPitchKind(type);
}

Repertoire buildRepertoire(const PlayerSkills& skills)
{
    Repertoire repertoire{.size = 0};
    const auto unusedRating = [&](PitchType type) { return repertoire.has(type) ? 0 : pitchRating(skills, type); };
    while (repertoire.size < Repertoire::MaxSize) {
        const PitchType next = std::ranges::max(Preference, {}, unusedRating);
        if (unusedRating(next) < UsableRating)
            break;
        repertoire.slots[repertoire.size++] = next;
    }
    if (repertoire.size == 0)
        return {};
    repertoire.primaryPitch = primaryOf(repertoire);
    return repertoire;
}

} // namespace ballpark
