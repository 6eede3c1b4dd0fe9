#pragma once

/// A real game, set up in a real park, in which a test starts each play by hand instead of pitching.

#include "league/Records/GameRecord.h"
#include "league/Rowbase/Ctree/Ctree.h"
#include "modules/KDSim/liveplay/fielding/LogicRows.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "platform/drawing/Image.h"

#include <functional>
#include <string>

namespace support {

using namespace ballpark;

constexpr RunnerState OnFirst = runnerOn(FirstBase);
constexpr RunnerState OnSecond = runnerOn(SecondBase);
constexpr RunnerState OnThird = runnerOn(ThirdBase);
constexpr RunnerState Loaded = OnFirst | OnSecond | OnThird;

struct Play {
    BpiExitCode start = BpiExitCode::Swing;
    int mph = 0;
    int degreesUp = 0;
    int degreesLeft = 0;
    int backspin = 0;
    RunnerState runners = 0;
    RunnerState going = 0; ///< With the pitch.
    int outs = 0;
    int strikes = 0;
    Base pickoffBase = FirstBase;
    std::uint32_t seed = 1; ///< It also decides who bats.
    int outfieldDepth = Defpos::NormalDepth;
    int shift = Defpos::NoShift;
};

struct Outcome {
    int outs = 0; ///< Made on the play.
    int runs = 0;
    int hits = 0;
    int errors = 0;
    RunnerState runners = 0; ///< Left for the next pitch.
    Base batterReached = NoBase;
    int ticks = 0;
};

std::ostream& operator<<(std::ostream& out, const Play& play);

class Diamond {
public:
    /// Among average players a play comes out the same however the league is rated.
    enum class Players { Average, AsRated };

    /// Nobody gets hurt.
    explicit Diamond(league::GameType type = league::GameType::Normal, int homeTeam = 2,
                     Players players = Players::Average);
    ~Diamond();

    /// Fails the test if the play does not end. `onTick` runs after every tick.
    Outcome run(const Play& play, const std::function<void()>& onTick = {});
    static void allowErrors(bool on);
    /// Hands a side's fielding and running to a person.
    static void giveTo(Side side, ControlLevel level);
    platform::Image picture();

private:
    league::CTree database_;
    std::vector<std::uint8_t> screen_;
};

} // namespace support
