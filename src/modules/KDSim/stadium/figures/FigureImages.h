#pragma once

/// The images of the people on the field: for each action an array, with every frame from every side.

#include "modules/KDSim/stadium/figures/DBMFile.h"

namespace ballpark {

/// A man's height in the field, and in his images.
constexpr int FigureHeight = 180;
constexpr int FigureHeightInPixels = 96;

/// A pixel of a number image is no colour but a cell of the box on his back, which his own table turns into one.
struct FigureImages {
    DBMFile bodies;
    DBMFile numbers;
    DBMFile overheadBodies;
    DBMFile overheadNumbers;

    void load();
};

} // namespace ballpark
