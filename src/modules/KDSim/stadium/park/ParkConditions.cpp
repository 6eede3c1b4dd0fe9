/*
 * Keeps one pointer to the conditions in use, which cannot become null because null selects the
 * built-in object.
 */
#include "modules/KDSim/stadium/park/ParkConditions.h"

namespace ballpark {
namespace {

ParkConditions fineDay;
ParkConditions* inUse = &fineDay;

} // namespace

ParkConditions& ParkConditions::current()
{
    return *inUse;
}

void ParkConditions::use(ParkConditions* conditions)
{
    inUse = conditions ? conditions : &fineDay;
}

} // namespace ballpark
