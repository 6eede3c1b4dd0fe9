#pragma once

/// The books of a game between two made-up clubs, with no game around them.
///
/// A player's id is 100 for the visitors or 200 for the home side, plus his Number. He is named "V6" or "H6". The
/// catcher leads off, the others follow by number, and the DH or the pitcher bats ninth. Ratings are 50 unless the
/// Number says otherwise.

#include "league/Records/GameRecordData.h"
#include "league/Records/PlayerRecordData.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/RosterSource.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <gmock/gmock.h>

#include <map>

namespace ballpark {

/// Up to 9 they are the scorer's.
enum Number {
    Ace = 1,
    Catcher,
    FirstBaseman,
    SecondBaseman,
    ThirdBaseman,
    Shortstop,
    LeftFielder,
    CenterFielder,
    RightFielder,
    Dh,
    BenchBat,   ///< A first baseman with contact and power 80.
    BenchLegs,  ///< A centre fielder with speed 90 and a bat of 10.
    BenchGlove, ///< A shortstop with fielding and arm 90 and a bat of 10.
    LongMan,
    MiddleMan,
    SetupMan,
    CloserMan,
    MopUpMan,
    NextStarter,
};

constexpr int idOf(Side side, int number)
{
    return (side == Visitors ? 100 : 200) + number;
}

/// A moment of the game. The lead is the home side's, and the runners are the bases that they stand on, as in "13".
struct Moment {
    int inning = 1;
    Side batting = Visitors;
    int outs = 0;
    int homeLead = 0;
    std::string_view runners = "";
};

class Books : public testing::Test, public GameHost {
public:
    Books();
    ~Books() override;

    /// From the players and options as they are now.
    void startGame();
    RosterSource sourceFor(Side side) const;
    void goTo(const Moment& moment);
    /// Puts the fielders and, unless one is at the plate, the next batter into the situation.
    void stepUp();

    /// The events since it was last called, as in "AB:102 pAB:201 PO:6 tRUN": batting and pitching events with the
    /// player, fielding events with the position, and team events. Those of the pitcher that only mirror the batter's
    /// are checked and left out. A substitution is as in "RP:217/8/1/2", with the slot, position and runners on base.
    std::string takeEvents();

    bool teamOption(Side, unsigned option) const override { return (options & option) != 0; }
    bool isBattingPractice() const override { return practice; }
    bool isRemotePlay() const override { return remote; }
    void post(UpdateCategory, std::string_view text) override { updates += text; }

    std::map<int, league::PlayerRecordData> players;
    std::array<league::TeamBlock, SideCount> teams;
    unsigned options = Injuries | Fatigue | DhRule | UseRatings | FieldingErrors | BaseStealing;
    bool remote = false;
    bool practice = false;
    bool exhibition = false;
    std::string updates;
    TeamRoster& visitors = theRosters[Visitors];
    TeamRoster& home = theRosters[HomeTeam];
};

} // namespace ballpark
