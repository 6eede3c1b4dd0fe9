#pragma once

/// The picture of the fans that is mapped on the stands, with two blurred copies for those far away.

#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace ballpark {

class CrowdTexture {
public:
    static constexpr int Side = 256;

    /// Reads the current stadium's crowd for that attendance. The blurred copies are made in the current palette.
    void load(int attendance);
    /// Stirs the strips at every seventh call.
    void animate(std::span<const CrowdStrip> strips);
    /// Levels 1 and 2 are the blurred copies.
    const std::uint8_t* level(int level) const { return levels_[level == 1 || level == 2 ? level : 0].data(); }

private:
    using Texels = std::array<std::uint8_t, Side * Side>;

    void blur(Texels& copy, int blockRows) const;

    std::array<Texels, 3> levels_{};
    int ticks_ = 0;
};

} // namespace ballpark
