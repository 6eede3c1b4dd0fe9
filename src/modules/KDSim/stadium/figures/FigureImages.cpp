/*
 * Loads the figures' image archives and the motion paths, each with one array or path per action.
 */
#include "modules/KDSim/stadium/figures/FigureImages.h"

#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"

#include <fmt/format.h>

namespace ballpark {

FigureImages theFigureImages;

void FigureImages::load()
{
    const int angles = prefstore::readInteger("Debug", "AnimAngles", 16);
    // Only 4 and 8 change the names: 8 gives "arcdbm8.dat", while 16 or another value gives
    // "arcdbm.dat".
    const std::string fewer = angles == 4 || angles == 8 ? std::to_string(angles) : "";
    bodies.load(fmt::format("arcdbm{}.dat", fewer), AnimCount);
    numbers.load(fmt::format("numdbm{}.dat", fewer), AnimCount);
    overheadBodies.load("overdbm.dat", AnimCount);
    overheadNumbers.load("novdbm.dat", AnimCount);
}

void Anim::loadData(bool isSimMode)
{
    theMotionPaths.load("dmp.dat", AnimCount);
    // A simulated game still needs the paths, but not the images.
    if (!isSimMode)
        theFigureImages.load();
}

} // namespace ballpark
