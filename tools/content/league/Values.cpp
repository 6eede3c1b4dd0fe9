/*
 * Turns the engine's random numbers into uniform and bell-shaped draws, the latter from twelve
 * uniform ones less six.
 */
#include "content/league/Values.h"

#include "engine/Utility/random/AdditiveRandom.h"

namespace content {

double uniformDraw()
{
    return engine::AdditiveRandom::next() / 65536.0;
}

double bellDraw()
{
    double sum = -6;
    for (int i = 0; i < 12; ++i)
        sum += uniformDraw();
    return sum;
}

} // namespace content
