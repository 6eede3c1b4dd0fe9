#pragma once

/// How the home crowd feels about the game, and what it does about each thing that it sees. Levels are in percent of
/// full voice, and may overshoot at either end.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Baseball.h"

#include <optional>

namespace ballpark {

/// What the crowd has just seen.
enum class CrowdEvent {
    QuietBegins,
    QuietEnds,
    NewBatter,
    NewPitch,
    NewHalfInning,
    CalledStrike = 6,
    Ball,
    SwingingStrike,
    BallFour,
    StrikeThree,
    HitBatter,
    WildPitch,
    Grounder,
    LineDrive,
    FlyInThePark,
    FlyLeavingThePark,
    Hit,
    HomeRun,
    FoulInThePark,
    FoulOutOfThePark,
    LeapOrDive,
    Catch,
    GreatCatch,
    MissedGrounder,
    MissedFly,
    RunnerCaught,
    RunnerGoing,
    OutAtBase,
    OutAtHome,
    DoublePlay,
    RunnerSafe,
    RunScores,
    StarBatter,
    SixthInning = 39,
    SeventhInning,
    EighthInning,
    NinthInning,
};

/// The state of the game, as far as it stirs a crowd.
struct CrowdView {
    Side batting = Visitors;
    int inning = 1;
    int outs = 0;
    int balls = 0;
    int strikes = 0;
    bool isCloseAndLate = false;
    bool areBasesLoaded = false;
    bool hasRunnerOnThird = false;
};

enum class Outburst { Cheer, Sigh, Boo };

/// Two for a star's entrance, seven between pitches, and one for a fielder's blunder.
enum class OrganCue { Wildness, HeyHo, Calliope, Creep, Waiting, StompClap, Prelude, ThreeCharges, Charge, Taunt };

struct CrowdResponse {
    struct Swell {
        int level = 0;
        double seconds = 0;

        bool operator==(const Swell&) const = default;
    };
    struct Cry {
        Outburst kind = Outburst::Cheer;
        int level = 0;

        bool operator==(const Cry&) const = default;
    };

    /// Where the event crowd goes from here.
    std::optional<Swell> swell;
    std::optional<Cry> cry;
    /// The organist gives way to the play.
    bool endsCue = false;
    std::optional<OrganCue> cue;

    bool operator==(const CrowdResponse&) const = default;
};

class CrowdMood {
public:
    static constexpr int FullVoice = 100;

    void settle(std::uint32_t seed);
    /// `level` is that of the event crowd now.
    CrowdResponse react(const CrowdView& view, CrowdEvent event, int level);

    /// Where the event crowd comes to rest between pitches.
    int restingLevel() const { return excitement_ + eventLevel_; }
    int excitement() const { return excitement_; }

private:
    static constexpr int NeutralLevel = 50;

    int excitementAt(const CrowdView& view) const;
    CrowdResponse respond(bool homeBats, CrowdEvent event, int level);
    CrowdResponse greetBatter(bool homeBats);
    CrowdResponse awaitPitch();
    CrowdResponse watchFoul(bool homeBats, bool staysInPark, int level);
    CrowdResponse watchCatch(bool homeBats, bool isGreat, int level);
    void promptOrganist(bool homeBats, CrowdEvent event, CrowdResponse& response);
    std::optional<OrganCue> cueBetweenPitches(bool homeBats);

    int eventLevel_ = NeutralLevel;
    int excitement_ = 0;
    int cooldown_ = 0; ///< The organist waits until it has run down.
    int hits_ = 0;     ///< Rises with each ball well struck.
    int pressure_ = 0; ///< Rises with each of the batting side's setbacks.
    bool isQuiet_ = false;
    bool isRally_ = false; ///< A star is at bat.
    engine::Random random_;
};

} // namespace ballpark
