#pragma once

/// The pitches that a pitcher uses: his four best, of those that he can throw at all.

#include "modules/KDSim/pitchbat/pitching/PitchTypes.h"

#include <span>

namespace ballpark {

struct Repertoire {
    static constexpr int MaxSize = 4;

    std::array<PitchType, MaxSize> slots{}; ///< The best first.
    int size = 1;
    /// The one that he works from.
    PitchType primaryPitch = Fastball;

    std::span<const PitchType> pitches() const { return std::span(slots).first(size); }
    PitchType bestPitch() const { return slots.front(); }
    bool has(PitchType type) const;
};

/// Nobody is rated for the Zulbert.
int pitchRating(const PlayerSkills& skills, PitchType type);

/// A man without a usable pitch throws fastballs.
Repertoire buildRepertoire(const PlayerSkills& skills);

} // namespace ballpark
