#pragma once

/// The seating bowl: decks, bleachers, and the roof over them.

#include "content/parks/model/Face.h"
#include "content/parks/model/Perimeter.h"

namespace content {

class Artwork;

/// The back of the highest seats of a bay, from the wall and from the ground.
struct Skyline {
    double offset = 0;
    double height = 0;
};

class Stands {
public:
    Stands(const ParkPlan& plan, const Perimeter& perimeter) : plan_(plan), perimeter_(perimeter) {}

    void addTo(Faces& faces, Artwork& artwork) const;

    /// How many levels of seats a bay has, bleachers included.
    int levels(const Bay& bay) const;
    Skyline skyline(const Bay& bay) const;
    /// The height of the lowest level's seats, that far from the wall.
    static double seatHeight(double offset);

private:
    /// A rake of seats, as it is seen from the side.
    struct Tier {
        double front = 0;
        double frontHeight = 0;
        double back = 0;
        double backHeight = 0;
        double fascia = 0; ///< How far its face hangs below the front row.
    };

    bool inGrandstand(const Bay& bay) const { return plan_.decks[0].holds(bay.bearing()); }
    Tier tier(const Bay& bay, int level) const;
    void addSeats(Faces& faces, const Bay& bay, int level, bool alternate) const;
    void addOverhang(Faces& faces, Artwork& artwork, const Bay& bay, int level) const;
    void addTop(Faces& faces, Artwork& artwork, const Bay& bay) const;
    void addEnd(Faces& faces, const Bay& bay, const Bay& neighbour, bool onLeft) const;
    void addBacks(Faces& faces, Artwork& artwork, const Bay& bay) const;
    void addDome(Faces& faces) const;

    const ParkPlan& plan_;
    const Perimeter& perimeter_;
};

} // namespace content
