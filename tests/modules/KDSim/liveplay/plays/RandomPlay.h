/*
 * Turns a seed into the starting state of one play, with one generator supplying each random
 * number in turn. The situation is drawn first, then the way the play starts, and the switch fills
 * in what that start needs, overwriting runners or strikes where they would not fit. Adding or
 * moving a draw changes the play behind existing seeds.
 */
#pragma once

#include "modules/KDSim/liveplay/plays/Diamond.h"

#include <random>

namespace support {

/// Mostly batted balls of all kinds, and now and then each other way in which a play can start.
inline Play randomPlay(std::uint32_t seed)
{
    using enum BpiExitCode;
    std::mt19937 generator(seed);
    // Both ends are included: between(-25, 45) takes a remainder of 71. The cast to int comes
    // before low is added, so a negative low works.
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(generator() % static_cast<unsigned>(high - low + 1));
    };

    Play play{.runners = between(0, Loaded), .outs = between(0, 2), .strikes = between(0, 2), .seed = seed};
    play.outfieldDepth = between(0, 4);
    play.shift = between(0, 4);
    // One time in six somebody may be going, and the mask drops anyone who is not on base.
    play.going = between(0, 5) == 0 ? between(0, Loaded) & play.runners : 0;
    play.start = between(0, 2) > 0 ? Swing : static_cast<BpiExitCode>(between(2, 12));
    switch (play.start) {
    case Swing:
    case Bunt:
        play.mph = play.start == Bunt ? between(10, 35) : between(45, 112);
        play.degreesUp = between(-25, 45) + (between(0, 5) == 0 ? between(0, 60) : 0);
        play.degreesLeft = between(-52, 52);
        play.backspin = 50 * play.degreesUp;
        break;
    case PassedBall:
    case WildPitch:
        // A slow ball of 6 to 10 mph may roll any way, a fast one stays within 170 to 189 degrees.
        // The test against 11 on the next line tells the two apart.
        play.mph = between(0, 1) == 0 ? between(6, 10) : between(65, 95);
        play.degreesLeft = play.mph < 11 ? between(0, 359) : between(170, 189);
        play.strikes = between(0, 3);
        break;
    case Pickoff:
        play.pickoffBase = static_cast<Base>(between(FirstBase, ThirdBase));
        play.runners |= runnerOn(play.pickoffBase);
        break;
    case Steal:
        // Starting from 1 means at least one runner goes, and he is then put on base if he was not
        // there.
        play.going = between(1, Loaded);
        play.runners |= play.going;
        break;
    case DoubleSteal:
        play.going = OnFirst;
        play.runners = OnFirst | OnThird;
        break;
    default: break;
    }
    return play;
}

} // namespace support
