/*
 * Tests the decisions that the computer makes for a club: relievers, pinch hitters and runners,
 * defensive changes and the replacement of injured men. Many of the tests walk through a table of
 * moments, start the game anew, go to the moment and ask the roster for its choice. Where a choice
 * depends on chance, the test reads the computed chance from the log of substitutions and compares
 * it with a sum written out term by term. A 0 stands for nobody chosen.
 */
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/records/Books.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "platform/Files.h"
#include "support/Home.h"

namespace ballpark {
namespace {

using league::FieldPosition;
using testing::HasSubstr;

constexpr int Nobody = 0;

// Drops the side from the id, so 117 and 217 both give CloserMan.
int numberOf(const RosterEntry& entry)
{
    return entry.isPresent() ? entry.id() % 100 : Nobody;
}

// Switches on the log of substitutions for the length of a test. The switch is global, so the
// destructor must turn it off again.
class Manager : public Books {
public:
    Manager() { SetSubsLog(true); }
    ~Manager() override { SetSubsLog(false); }

    /// The chance that the last decision gave its move, by the log; 0 if it had none.
    static int takeChance()
    {
        if (!platform::files::exists("sub.log"))
            return 0;
        const std::string log = support::readText("sub.log");
        platform::files::remove("sub.log");
        // Reads the number after the last "= ", so earlier decisions in the log do not matter, and
        // std::stoi stops at the end of the line. The file has been removed by then, so the next
        // call sees only what is decided after this one.
        return std::stoi(log.substr(log.rfind("= ") + 2));
    }

    /// The next throw of the dice lets any move with a chance be made.
    static void loadTheDice() { theRandom.seed(200); }

    // Throws only called strikes, which tire the pitcher without putting men on base. His
    // condition is worked out once at the end, from the whole count.
    void pitch(int count)
    {
        for (int i = 0; i < count; ++i)
            home.recordPitchResult(PitchResult::CalledStrike);
        home.updateCondition(home.indexOf(home.pitcher().id()));
    }
};

TEST_F(Manager, CallsForTheRelieverWhoFitsTheSituation)
{
    // The lead is the home side's, so -2 means that the visitors are ahead by 2. In the ninth with
    // one out, a lead of 3 with nobody on does not bring in the closer, but a lead of 5 with the
    // bases loaded does: three runners, the batter and the man on deck would tie it.
    const struct {
        Side side;
        Moment moment;
        int reliever;
    } cases[] = {
        {HomeTeam, {3, Visitors, 0, -4}, LongMan},       {HomeTeam, {3, Visitors, 0, -5}, MiddleMan},
        {HomeTeam, {5, Visitors, 0, 10}, MopUpMan},      {HomeTeam, {6, Visitors, 0, 2}, SetupMan},
        {Visitors, {6, HomeTeam, 0, -2}, MiddleMan},     {Visitors, {7, HomeTeam, 0, -3}, MiddleMan},
        {Visitors, {7, HomeTeam, 0, -3, "1"}, SetupMan}, {HomeTeam, {8, Visitors, 0, 3}, CloserMan},
        {Visitors, {8, HomeTeam, 0, -2}, SetupMan},      {HomeTeam, {9, Visitors, 0, 3}, CloserMan},
        {HomeTeam, {9, Visitors, 1, 3}, LongMan},        {HomeTeam, {9, Visitors, 1, 5, "123"}, CloserMan},
        {Visitors, {9, Visitors, 1, -1}, CloserMan},     {HomeTeam, {9, HomeTeam, 0, 0}, LongMan},
    };
    for (const auto& [side, moment, reliever] : cases) {
        // goTo cannot go back, and some cases are earlier than the one before.
        theScoreboard.reset();
        goTo(moment);
        EXPECT_EQ(numberOf(theRosters[side].chooseReliever()), reliever)
            << "side " << side << ", inning " << moment.inning << ", lead " << moment.homeLead;
    }
}

TEST_F(Manager, MatchesHisRelieverToTheBattersComingUp)
{
    // Puts a second man among the middle relievers, one who is better against left-handers. While
    // the visitors bat right-handed he is passed over; turning their fourth and fifth batters
    // around is enough to bring him in.
    teams[HomeTeam].staff.middleRelievers[1] = idOf(HomeTeam, MopUpMan);
    players[idOf(HomeTeam, MopUpMan)].pitching.vsLeft = 40;
    startGame();
    goTo({.inning = 5});
    EXPECT_EQ(numberOf(home.chooseReliever()), MiddleMan);

    players[105].bats = players[106].bats = league::Hand::Left;
    startGame();
    goTo({.inning = 5});
    EXPECT_EQ(numberOf(home.chooseReliever()), MopUpMan);
}

TEST_F(Manager, GetsARelieverUpWhenHisPitcherHasHadEnough)
{
    // The cases come in pairs that differ in one thing. A deficit of 4 instead of 3 makes the
    // starter toast, no pitches thrown rules out a change, and a tired pitcher is left in until he
    // gives up a hit.
    const struct {
        Moment moment;
        int pitches;
        int hits;
        int reliever;
        const char* reason;
    } cases[] = {
        // In the first, with a deep bullpen of 505 pitches, a starter is toast below -20. Five hits in a row are -14.
        {{1, Visitors, 0, -3}, 20, 5, Nobody, ""},
        {{1, Visitors, 0, -4}, 20, 5, LongMan, "Y - Starter is toast."},
        {{1, Visitors, 0, -4}, 0, 5, Nobody, "N - No pitches thrown yet."},
        {{5, Visitors, 0, 0}, 90, 1, MiddleMan, "Y - Pitcher is tired or worse."},
        {{5, Visitors, 0, 0}, 90, 0, Nobody, ""},
        {{8, Visitors, 0, 1}, 60, 1, CloserMan, "Y - Gonna need a closer."},
    };
    for (const auto& [moment, pitches, hits, reliever, reason] : cases) {
        SCOPED_TRACE(reason);
        // Also clears the updates, so the reason found below belongs to this case. An empty reason
        // matches any text, so those cases check only that nobody is called.
        startGame();
        goTo(moment);
        pitch(pitches);
        for (int i = 0; i < hits; ++i) {
            // The hit is entered twice on purpose: the scoreboard counts it for the inning, and
            // the roster counts it against the pitcher.
            theScoreboard.addHit();
            home.pitchScore(PitchScore::Hit);
        }
        EXPECT_EQ(numberOf(home.checkRelief(false)), reliever);
        EXPECT_THAT(updates, HasSubstr(reason));
    }

    // The closer gets up once, and comes in when he is warm.
    home.setBullpen(idOf(HomeTeam, CloserMan), 0);
    EXPECT_EQ(numberOf(home.checkRelief(false)), Nobody);
    EXPECT_EQ(numberOf(home.readyReliever()), Nobody);
    // Warming up goes by the time on the scoreboard, and advanceWarmups must be called for the
    // time to take effect.
    theScoreboard.addTime(23 * 30);
    home.advanceWarmups();
    EXPECT_EQ(numberOf(home.readyReliever()), CloserMan);
}

TEST_F(Manager, CallsInAWarmRelieverWhoHadSatDown)
{
    goTo({.inning = 5});
    const int reliever = idOf(HomeTeam, MiddleMan);
    home.setBullpen(reliever, 0);
    theScoreboard.addTime(23 * 30);
    home.advanceWarmups();
    EXPECT_EQ(numberOf(home.readyReliever()), Nobody) << "his starter is fresh";
    EXPECT_EQ(home.takeReadyNotice(0).id(), reliever);
    // An id of -1 empties the place in the bullpen, so the reliever sits down.
    home.setBullpen(-1, 0);

    pitch(90);
    theScoreboard.addHit();
    ASSERT_EQ(home.checkRelief(false).id(), reliever);
    ASSERT_EQ(home.warmthOf(reliever), Warmth::Warm);
    // No time is added after he gets up again. He is ready at once because he stayed warm while
    // sitting.
    home.setBullpen(reliever, 0);
    EXPECT_EQ(home.readyReliever().id(), reliever);
}

TEST_F(Manager, KeepsAPitcherWhoIsBetterThanHisRelief)
{
    players[idOf(HomeTeam, CloserMan)].current.pitches = {40};
    startGame();
    goTo({.inning = 8, .homeLead = 1});
    theScoreboard.addHit();
    pitch(10);
    // The worse closer is not called by choice, but the same call with true brings him up anyway.
    EXPECT_EQ(numberOf(home.checkRelief(false)), Nobody);
    EXPECT_EQ(numberOf(home.checkRelief(true)), CloserMan);
}

// The score is tied at first. A walk and a hit with an out between them are tolerated and the
// second walk is too much, but with the home side ahead by one the same record is good enough.
TEST_F(Manager, LiftsARelieverWhoGetsIntoTroubleInATie)
{
    home.makeSubstitution(214, 201);
    home.pitchScore(PitchScore::Walk);
    home.batterRetired();
    home.pitchScore(PitchScore::Hit);
    EXPECT_FALSE(home.pitcherIsToast());
    home.pitchScore(PitchScore::Walk);
    EXPECT_TRUE(home.pitcherIsToast());
    theScoreboard.setScore(1, 0);
    EXPECT_FALSE(home.pitcherIsToast());
}

TEST_F(Manager, OutOfRelieversUsesAStarterOrInARoutAPositionPlayer)
{
    // Uses up the bullpen one by one. The pitcher to be replaced is looked up each time, since he
    // is the man brought in the step before.
    for (int number = LongMan; number <= MopUpMan; ++number)
        home.makeSubstitution(idOf(HomeTeam, number), home.pitcher().id());
    // Eleven runs behind still costs a starter, while twelve is enough of a rout to send in a
    // position player.
    theScoreboard.setScore(0, 11);
    EXPECT_EQ(numberOf(home.checkRelief(true)), NextStarter);
    theScoreboard.setScore(0, 12);
    EXPECT_EQ(numberOf(home.checkRelief(true)), BenchBat);
}

TEST_F(Manager, WeighsAPinchHitter)
{
    using enum PinchHitMode;
    // The batter's 19 is low (+20), the 49 on deck high (-5) and the bench's 79 far better (+50). Both hit
    // right-handers (+20), and three are on the bench (+30): 115 before the situation.
    players[102].current.contact = players[102].current.power = 20;
    // Each sum starts from 115 and first takes off 40 for ForHit or 50 for ForRuns. The next term
    // depends on the inning: 15 in the seventh and eighth, 10 in the ninth and 5 in the tenth. The
    // visitors bat, so a positive lead means that they are behind. The first row comes to 0
    // because the sixth is too early.
    const struct {
        PinchHitMode mode;
        Moment moment;
        int chance;
    } cases[] = {
        {ForHit, {6, Visitors, 0, 0}, 0},
        {ForHit, {7, Visitors, 0, 0}, 115 - 40 - 15 - 15 + 10},
        {ForHit, {9, Visitors, 2, 0, "2"}, 115 - 40 - 10 - 15 - 5 - 10},
        {ForHit, {10, Visitors, 0, -5}, 115 - 40 - 5 - 15 - 30},
        {ForRuns, {9, Visitors, 2, 1, "23"}, 115 - 50 - 10 - 20 + 10 + 10},
        {ForRuns, {8, Visitors, 0, 1, "13"}, 115 - 50 - 15 - 20 + 5},
        {ForRuns, {8, Visitors, 0, 2, "1"}, 115 - 50 - 15 - 20 - 5},
        {ForRuns, {8, Visitors, 0, 4}, 115 - 50 - 15 - 20 - 10},
    };
    for (const auto& [mode, moment, chance] : cases) {
        startGame();
        goTo(moment);
        // Must come after startGame, which seeds the dice itself.
        loadTheDice();
        EXPECT_EQ(numberOf(visitors.checkPinchHit(mode)), chance > 0 ? int{BenchBat} : Nobody);
        EXPECT_EQ(takeChance(), chance) << "inning " << moment.inning << ", lead " << moment.homeLead;
    }
}

TEST_F(Manager, HitsForHisPitcherLateOrWhenARelieverIsUp)
{
    options &= ~DhRule;
    startGame();
    const auto chanceNow = [&] {
        // The 8 is the ninth place in the batting order, counted from 0, where the pitcher bats
        // without a DH.
        visitors.checkPinchHit(PinchHitMode::ForPitcher, 8);
        return takeChance();
    };
    goTo({.inning = 3});
    EXPECT_EQ(chanceNow(), 0);
    // Nothing else has changed since the chance of 0, so the reliever warming up alone accounts
    // for the 100.
    visitors.setBullpen(idOf(Visitors, LongMan), 1);
    EXPECT_EQ(chanceNow(), 100);

    visitors.setBullpen(-1, 1);
    // The hit is made in the home half of the seventh, with the visitors' pitcher on the mound.
    // This has to be done before going on to the eighth, as goTo cannot return.
    goTo({.inning = 7, .batting = HomeTeam});
    theScoreboard.addHit();
    goTo({.inning = 8, .homeLead = 3});
    visitors.resetBatter();
    visitors.rainDelay(100);
    // Comes to 45.
    EXPECT_EQ(chanceNow(), -90 + 10 + 20 + 25 + 50 + 30);
}

TEST_F(Manager, RunsForASlowManWhoseRunMatters)
{
    // A slow runner (+10), a very fast replacement (+20), three on the bench (+30).
    players[107].current.speed = players[108].current.speed = 20;
    // The chances are 40, 15 and 40. In the second case the man on first is the tying run, two
    // behind. In the fourth he stands behind another runner in a tie, so his run does not count
    // for much. The last case asks about third base, where nobody stands.
    const struct {
        Moment moment;
        RunnerSlot slot;
        int chance;
    } cases[] = {
        {{9, Visitors, 0, 0, "1"}, FromFirstSlot, 60 - 50 + 20 + 10},
        {{8, Visitors, 1, 2, "12"}, FromFirstSlot, 60 - 50 + 10 - 5},
        {{10, Visitors, 0, 0, "12"}, FromSecondSlot, 60 - 60 + 20 + 20},
        {{10, Visitors, 0, 0, "12"}, FromFirstSlot, 0},
        {{2, Visitors, 0, 0, "1"}, FromFirstSlot, 0},
        {{9, Visitors, 0, 0, "1"}, FromThirdSlot, 0},
    };
    for (const auto& [moment, slot, chance] : cases) {
        startGame();
        goTo(moment);
        loadTheDice();
        EXPECT_EQ(numberOf(visitors.checkPinchRun(slot)), chance > 0 ? int{BenchLegs} : Nobody);
        EXPECT_EQ(takeChance(), chance);
    }
}

TEST_F(Manager, ShoresUpHisDefenceToProtectALateLead)
{
    // The second baseman has a bad glove. The shortstop can play there, and there is a fine shortstop on the bench.
    players[204].current.fielding[FieldPosition::SecondBase] = 5;
    players[206].gamesAt[FieldPosition::SecondBase] = 1;
    startGame();
    // Three refusals come first: the sixth is too early, a lead of 3 in the ninth is large enough,
    // and the third call differs from the successful one below only in its flag.
    goTo({.inning = 6, .homeLead = 1});
    EXPECT_FALSE(home.checkDefensiveSub(Pos2B, false));
    goTo({.inning = 9, .homeLead = 3});
    EXPECT_FALSE(home.checkDefensiveSub(Pos2B, false));
    goTo({.inning = 9, .homeLead = 1});
    EXPECT_FALSE(home.checkDefensiveSub(Pos2B, true));

    loadTheDice();
    // A chain of moves: the shortstop goes to second for the man taken out, and the bench player
    // fills the hole at short. The third place stays empty. The log is compared as a whole, which
    // also shows that the refused calls wrote nothing into it.
    const DefensiveMove move = home.checkDefensiveSub(Pos2B, false).value();
    EXPECT_EQ((std::array{numberOf(*move.out), numberOf(*move.movers[0]), numberOf(*move.movers[1]),
                          numberOf(*move.movers[2])}),
              (std::array<int, 4>{SecondBaseman, Shortstop, BenchGlove, Nobody}));
    // 15, 15 for the ninth, 0 for an average of 28 now, 20 for 69 after, and -35 with no second baseman in reserve.
    EXPECT_EQ(support::readText("sub.log"), "??? Check For Sub ???\r\n Poor Fielder - H6 in for H4\r\n"
                                            "                H13 in for H6\r\n Chance = 15\r\n\r\n");
}

TEST_F(Manager, DoubleSwitchesOnlyWithoutADh)
{
    players[206].current.fielding[FieldPosition::Shortstop] = 5;
    // The visitors are at bat in this moment, so the home order has not begun. The first call of
    // nextBatter brings up the catcher, and the sixth the left fielder, who bats right behind the
    // shortstop.
    const auto decide = [&] {
        startGame();
        goTo({.inning = 7});
        // The shortstop has just batted, and the pitcher is due up fourth.
        for (int i = 0; i <= 5; ++i)
            home.nextBatter();
        loadTheDice();
        return home.checkDoubleSwitch(false, home.entryById(idOf(HomeTeam, SetupMan)));
    };
    EXPECT_FALSE(decide());
    options &= ~DhRule;
    const Replacement move = decide().value();
    EXPECT_EQ(numberOf(*move.in), BenchGlove);
    EXPECT_EQ(numberOf(*move.out), Shortstop);
    // Comes to 90.
    EXPECT_EQ(takeChance(), 25 - 35 + 50 + 50);

    const int reliever = idOf(HomeTeam, SetupMan);
    // The double switch takes three steps. The reliever enters in the shortstop's slot 4, and the
    // bench player in the pitcher's slot 8, each at first in the position of the man he replaces.
    // The third call names two men already in the game and so swaps their positions, which logs
    // both again.
    home.makeSubstitution(reliever, move.out->id());
    home.makeSubstitution(move.in->id(), home.pitcher().id());
    home.makeSubstitution(reliever, move.in->id());
    EXPECT_EQ(takeEvents(), "DS:216/4/6/0 RP:213/8/1/0 RP:216/4/1/0 DS:213/8/6/0");
}

TEST_F(Manager, ReplacesTheInjured)
{
    // A slight injury is enough to replace the pitcher or the DH, while the shortstop plays on
    // with it. At 100 a man must come out, and the catcher is then replaced by BenchGlove because
    // the bench has no catcher.
    const struct {
        Position position;
        int severity;
        int replacement;
    } cases[] = {{PosP, 5, LongMan},
                 {PosDH, 5, BenchBat},
                 {PosSS, 100, BenchGlove},
                 {PosSS, 5, Nobody},
                 {PosC, 100, BenchGlove}};
    for (const auto& [position, severity, replacement] : cases) {
        startGame();
        EXPECT_FALSE(home.findInjuryReplacement(position));
        home.injure(home.atPosition(position).id(), {1, 10, severity});
        const std::optional<Replacement> move = home.findInjuryReplacement(position);
        EXPECT_EQ(move ? numberOf(*move->in) : Nobody, replacement) << positionName(position);
        // Asking for a replacement settles the injury even when nobody is found, so the question
        // does not come up again. The need for a forced change remains until the man is really
        // replaced.
        EXPECT_FALSE(home.hasInjuredStarter());
        EXPECT_EQ(home.needsForcedSub(), severity == 100);
    }
}

} // namespace
} // namespace ballpark
