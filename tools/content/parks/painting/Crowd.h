#pragma once

/// The fans of one park, many of them in the home team's colours, and the seats that they fill.

#include "content/parks/ParkPlan.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace content {

class Crowd {
public:
    /// The picture of the stands repeats after this many texels, each of five field units.
    static constexpr int Side = 256;
    static constexpr double UnitsPerTexel = 5;
    static constexpr int Rows = 12;
    static constexpr int SeatWidth = 12;
    static constexpr int AisleWidth = 16;
    static constexpr int SeatsPerRow = (Side - AisleWidth) / SeatWidth;

    Crowd(Build& build, const ParkPlan& plan);

    /// Who has that seat, if it is taken. Rows count from the front.
    const Image* fanAt(int seat, int row, ballpark::CrowdSize size) const;
    /// One section from above, the front row at the bottom.
    Image picture(ballpark::CrowdSize size) const;
    /// Bands through the heads of a few rows, which make them bob.
    static std::array<ballpark::CrowdStrip, 4> strips();

private:
    Image emptySeats() const;

    Colour seats_;
    unsigned seed_;
    std::vector<Image> fans_;
};

} // namespace content
