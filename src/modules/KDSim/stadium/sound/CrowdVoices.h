#pragma once

/// Single voices from the stands. They have generators of their own, and never draw from the game's. What they see
/// of the game that is being played, flow/CrowdAtTheGame.cpp defines.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/stadium/sound/GameSound.h"

#include <optional>

namespace ballpark {

/// What one fan has to say.
enum class FanShout {
    AtVisitingBatter,
    AtVisitorsMiss,
    AtWalkToVisitor,
    AtCalledStrike,
    AtCalledThirdStrike,
    AtHomeStrikeout,
    AtWalkToHomeBatter,
};

/// Holds one shout about the last call, which comes a few seconds after it.
class CrowdCueQueue {
public:
    /// Empties the queue and reseeds its generator. The fans keep quiet until the first pitch is about to come.
    void reset();
    void clear() { waiting_.reset(); }
    /// The batter is ready for the pitch.
    void start() { isStarted_ = true; }
    bool hasStarted() const { return isStarted_; }
    /// Queues it if there are fans in the park, and the game is being watched.
    void add(FanShout kind);
    /// Ignored while a shout is waiting, and before the first pitch.
    void queue(FanShout kind);
    /// Once a frame.
    void tick();

private:
    struct Shout {
        SoundId sound;
        int countdown;
        LongVec2 seat;
    };

    std::optional<Shout> waiting_;
    engine::Random random_;
    bool isStarted_ = false;
};

/// Eight regulars, who wander round the stands and shout when they feel like it.
class Hecklers {
public:
    enum class Kind { Booster, Coach, OldTimer, Kid, Grandma, UmpireBaiter, Grumbler, Oddball };

    struct Heckler {
        Kind kind = Kind::Booster;
        BinAngle direction = 0;
        int drift = 1;
    };

    static constexpr int Count = 8;

    /// They find their seats, and keep quiet until the first pitch is about to come.
    void init();
    /// The batter is ready for the pitch.
    void start() { isStarted_ = true; }
    bool hasStarted() const { return isStarted_; }
    /// Once a pitch: in the game being played, or in that inning.
    void drift();
    void drift(int inning);
    /// Once a frame: in the park being played in, or in one with those walls.
    void shout();
    void shout(bool (*isInsideWalls)(LongVec2));

    const std::array<Heckler, Count>& all() const { return hecklers_; }

private:
    std::array<Heckler, Count> hecklers_;
    engine::Random random_;
    bool isStarted_ = false;
};

} // namespace ballpark
