#pragma once

/// The tuning table: every chance, threshold, weight and distance that the play and the computer manager go by. Any of
/// them can be set in "PB.INI", under [PlayBalance].

#include "modules/KDSim/Baseball.h"

#include <array>

namespace ballpark {

enum class Tune {
#define TUNE(key, value) key,
#include "modules/KDSim/state/TuningKeys.inc"
#undef TUNE
};

class PlayBalance {
public:
    static constexpr int KeyCount = 840;

    /// With an offset, the key that many places further down the list: a member of a family, by its first key.
    static int value(Tune key, int offset = 0) { return values_[static_cast<int>(key) + offset]; }

    /// Lays "PB.INI" over the current values.
    static void load();
    /// Writes them all to "pb.txt", which would serve as a "PB.INI".
    static void dump();

private:
    static std::array<int, KeyCount> values_;
};

} // namespace ballpark
