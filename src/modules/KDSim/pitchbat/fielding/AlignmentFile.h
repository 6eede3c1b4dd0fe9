#pragma once

/// An association's ".def" file, which keeps three alignments for each of its clubs.

#include "engine/Math/Angle.h"
#include "modules/KDSim/Baseball.h"

#include <array>
#include <string>
#include <string_view>

namespace ballpark {

/// A fielder's place, as seen from home plate.
struct AlignmentEntry {
    /// In units. For an outfielder, the percentage of the way from the back of the infield to the wall.
    std::int16_t distance = 0;
    BinAngle heading = 0;

    bool operator==(const AlignmentEntry&) const = default;
};

/// By FielderSlot.
using Alignment = std::array<AlignmentEntry, FielderCount>;
using ClubAlignments = std::array<Alignment, 3>;

/// Clubs count from 1; a team that is in no association has 0, and nothing is kept for it.
struct AlignmentFile {
    static std::string pathFor(std::string_view association);
    /// A file that is missing, or of another version, is written anew with `usual` for everybody.
    static ClubAlignments load(std::string_view path, int club, const Alignment& usual);
    static bool save(std::string_view path, int club, const ClubAlignments& alignments);
};

} // namespace ballpark
