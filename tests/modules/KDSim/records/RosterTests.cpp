/*
 * Checks the two rosters of a game, from the league's records through ratings, staff roles,
 * substitutions and warm-ups to saves and the pitch log. The Books fixture supplies the players,
 * teams, options and rosters; a test that changes the records does so before startGame or
 * reloadPlayers, which read them. goTo sets the moment of play. Results are read from the roster
 * entries, from the events that takeEvents hands over, from the text in updates and from message
 * boxes. A player's id is his number plus 100 for the visitors or 200 for the home team.
 */
#include "engine/Utility/memory/MemBuf.h"
#include "league/Records/Paths.h"
#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "modules/KDSim/records/Books.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

namespace ballpark {
namespace {

using platform::headless::answerBox;
using testing::HasSubstr;

using Roster = Books;

TEST_F(Roster, TurnsTheLeaguesRecordsIntoRatings)
{
    players[102].current.contact = 80;
    players[102].current.power = 20;
    players[102].batting.months = {1, 2, 3, 4, 5, 6};
    players[102].gamesPlayed = 80;
    // Of 80 games, 11 at a position qualify him for it and 10 do not.
    players[102].gamesAt = {{0, 59, 11, 10}};
    // A positive workload takes contact and speed from 50 to 42, a negative one contact and
    // control. Offense drops from 49 to 41 either way.
    players[103].workload = 25;
    players[104].workload = -25;
    // The last number is a percentage taken off: 50 turns contact and speed from 50 into 25, and
    // offense from 49 into 24, rounded down. Control is not touched.
    players[105].injury = {9, 3, 50};
    startGame();

    // This reference is read again after a reload, so reloadPlayers must refill the entries where
    // they stand.
    const RosterEntry& catcher = visitors.atPosition(PosC);
    EXPECT_EQ(catcher.skills.at(Skill::Offense), 53);
    EXPECT_EQ(catcher.skills.at(Skill::Slugging), 29);
    EXPECT_EQ(catcher.skills.at(Skill::Month), 2);
    EXPECT_EQ(catcher.player.qualified, (std::array<bool, 9>{false, true, true}));

    const auto ratingsOf = [&](int id) {
        const PlayerSkills& skills = visitors.entryById(id).skills;
        return std::array{skills.at(Skill::Contact), skills.at(Skill::Speed), skills.at(Skill::Control),
                          skills.at(Skill::Offense)};
    };
    EXPECT_EQ(ratingsOf(103), (std::array{42, 42, 50, 41}));
    EXPECT_EQ(ratingsOf(104), (std::array{42, 50, 42, 41}));
    EXPECT_EQ(ratingsOf(105), (std::array{25, 25, 50, 24}));

    // Without UseRatings contact, speed and control go to a flat 50, while offense keeps its 53.
    options &= ~UseRatings;
    visitors.reloadPlayers(sourceFor(Visitors));
    EXPECT_EQ(ratingsOf(102), (std::array{50, 50, 50, 53}));
    EXPECT_EQ(catcher.skills.at(Skill::Knuckleball), 30);

    options |= UseRatings;
    visitors.reloadPlayers(sourceFor(Visitors));
    EXPECT_EQ(ratingsOf(105), (std::array{25, 25, 50, 24}));
    // An exhibition disregards the injury, so the same player is back at full ratings.
    exhibition = true;
    startGame();
    EXPECT_EQ(ratingsOf(105), (std::array{50, 50, 50, 49}));
}

TEST_F(Roster, ReadsStatisticsWithHitsOfEveryLength)
{
    using namespace league;
    const std::string path = StatisticsPath("TEST");
    platform::files::makeFolder(StatisticsFolder);
    {
        // The handle lives only in this block, so it is gone before startGame reads the
        // statistics.
        StatSuperFileHandle file;
        CTree::closeFile(CTree::createSuperFile(path));
        file.open(path);
        // Both tables get their member, although a record goes into the pitching table alone.
        for (const StatType type : {StatType::Batting, StatType::Pitching})
            file.superFile().selectTable(type)->createMember(path);
        PitchingTotals totals;
        totals.singles = 100;
        totals.doubles = 20;
        totals.homeRuns = 3;
        totals.earnedRuns = 44;
        // The checks below mean nothing without this record, so a failed write ends the test.
        // Player 201 is the home team's starting pitcher.
        ASSERT_EQ(file.writeRecord(totals, StatPeriod::Career, 201, StatType::Pitching), 0);
    }
    startGame();
    // Hits are the sum of the lengths: 100 singles, 20 doubles and 3 home runs make 123. No season
    // record was written, so that period stays at zero.
    EXPECT_EQ(home.pitcher().career.pitching.hits, 123);
    EXPECT_EQ(home.pitcher().career.pitching.earnedRuns, 44);
    EXPECT_EQ(home.pitcher().season.pitching.hits, 0);
}

TEST_F(Roster, GivesTheStaffItsRoles)
{
    using enum StaffRole;
    const auto roles = [&] {
        std::vector<StaffRole> found;
        // The staff's numbers run without a gap from LongMan, 14, to NextStarter, 19, and the
        // roles are listed in that order.
        for (int number = LongMan; number <= NextStarter; ++number)
            found.push_back(home.entryById(idOf(HomeTeam, number)).status.staffRole);
        return found;
    };
    // At a freshness of 29 the middle man is short of rest but keeps a role, while the closer, 17,
    // loses his. NextStarter is just as tired and is the Starter all the same.
    for (const int tired : {MiddleMan, CloserMan, NextStarter})
        players[idOf(HomeTeam, tired)].freshness = 29;
    startGame();
    EXPECT_EQ(roles(), (std::vector{LongReliever, MiddleRelieverShortOfRest, SetupReliever, UnassignedShortOfRest,
                                    Unassigned, Starter}));
    EXPECT_EQ(home.pitcher().status.warmth, Warmth::Warm);

    // Freshness does not count in an exhibition: 17 closes again, and 19 has no role.
    exhibition = true;
    startGame();
    EXPECT_EQ(roles(), (std::vector{LongReliever, MiddleReliever, SetupReliever, Closer, Unassigned, Unassigned}));
}

TEST_F(Roster, ReportsAPlayerWhomTheLeagueLacks)
{
    teams[HomeTeam].roster.back() = 999;
    // The box comes up inside startGame, so its answer must be arranged beforehand.
    answerBox("Invalid ID #999 on HOME roster");
    startGame();
    // Looking up such an id still returns an entry, so callers have to ask isPresent.
    EXPECT_FALSE(home.entryById(999).isPresent());
    EXPECT_FALSE(home.canEnter(999));
    EXPECT_EQ(home.entryById(0).lastName(), "Player");
}

TEST_F(Roster, PaintsUniformNumbersBothWaysRound)
{
    // Draws a table's top row as text. Entry 0 is passed over, and 31 is the value of a painted
    // dot.
    const auto topRow = [](const NumberTable& table) {
        std::string row;
        for (int i = 1; i <= 14; ++i)
            row += table[i] == 31 ? '#' : '.';
        return row;
    };
    RosterPlayer player;
    player.buildNumberTables(7);
    EXPECT_EQ(topRow(player.numberTable), "....######....");
    // The mirrored row is the plain one read from right to left. The 7 could not show this, since
    // its top row is the same both ways.
    player.buildNumberTables(114);
    EXPECT_EQ(topRow(player.numberTable), "..##...##..##.");
    EXPECT_EQ(topRow(player.mirroredNumberTable), ".##..##...##..");
}

TEST_F(Roster, ComesBackFromASave)
{
    goTo({.runners = "1"});
    home.makeSubstitution(idOf(HomeTeam, LongMan), idOf(HomeTeam, Ace));
    home.recordPitchResult(PitchResult::CalledStrike);
    home.injure(206, {1, 5, 20});
    MemBuf buffer;
    // The buffer is exactly as long as a save, 49486 bytes, so nothing may remain after it.
    buffer.allocate(40 * 1222 + 606);
    ASSERT_TRUE(home.save(buffer));
    EXPECT_EQ(buffer.remaining(), 0);

    // The new game and the injury to 207 give load something to overwrite. Afterwards 206 must
    // have his injury again, 50 less 20 percent, and 207 must be sound.
    startGame();
    home.injure(207, {1, 5, 20});
    buffer.rewind();
    ASSERT_TRUE(home.load(buffer));
    EXPECT_EQ(home.pitcher().id(), idOf(HomeTeam, LongMan));
    EXPECT_EQ(home.lastPitchResult(), PitchResult::CalledStrike);
    EXPECT_FALSE(home.canEnter(201));
    EXPECT_EQ(home.entryById(206).skills.at(Skill::Speed), 40);
    EXPECT_EQ(home.entryById(207).skills.at(Skill::Speed), 50);

    // The batting order starts at byte 49200 of the save. Its entries are places in the roster,
    // and Size is one past the last, so load has to refuse it.
    const int battingOrderAt = 40 * (1222 + 8);
    buffer.bytes()[battingOrderAt] = TeamRoster::Size;
    buffer.rewind();
    EXPECT_FALSE(home.load(buffer));
}

TEST_F(Roster, MakesSubstitutions)
{
    const struct {
        const char* name;
        Side side; ///< The visitors bat, with their left fielder on first.
        int in;
        int out;
        // An event's numbers begin with the player's id, his place in the batting order counted
        // from 0, and a position. A place of -1 is a man who does not bat, such as a reliever
        // while there is a DH. The order of the events matters.
        const char* events;
        const char* report;
        // A 0 at the end means that the DH is lost. When the first baseman pitches, H3 goes to the
        // mound and the DH, H10, to first base, which gives 3, 2, 10, 0.
        std::vector<int> fielders; ///< From the pitcher to the first baseman, and the DH.
    } cases[] = {
        {"pinch hitter",
         Visitors,
         BenchBat,
         Catcher,
         "PH:111/0/2/1",
         "  V11 pinch hitting for V2(PH).\r\n",
         {1, 11, 3, 10}},
        {"pinch runner",
         Visitors,
         BenchLegs,
         LeftFielder,
         "PR:112/5/7/1",
         "  V12 pinch running for V7(PR).\r\n",
         {1, 2, 3, 10}},
        {"reliever", HomeTeam, LongMan, Ace, "RP:214/-1/1/1", "  H14 relieving H1.\r\n", {14, 2, 3, 10}},
        {"fielder", HomeTeam, BenchBat, FirstBaseman, "DS:211/1/3/1", "  H11 in for H3(1B).\r\n", {1, 2, 11, 10}},
        {"another DH", HomeTeam, BenchBat, Dh, "DS:211/8/0/1", "  H11 in for H10(DH).\r\n", {1, 2, 3, 11}},
        {"two change places",
         HomeTeam,
         Catcher,
         FirstBaseman,
         "DS:202/0/3/1 DS:203/1/2/1",
         "  H2(C) moves to 1B.\r\n  H3(1B) moves to C.\r\n",
         {1, 3, 2, 10}},
        {"the pitcher bats for the DH", HomeTeam, Ace, Dh, "PH:201/8/10/1", "  H1 in for H10(P).\r\n", {1, 2, 3, 0}},
        {"the DH pitches", HomeTeam, Dh, Ace, "RP:210/8/1/1", "  H10(DH) relieving H1.\r\n", {10, 2, 3, 0}},
        {"a fielder pitches",
         HomeTeam,
         FirstBaseman,
         Ace,
         "RP:210/8/1/1 RP:203/1/1/1 DS:210/8/3/1",
         "  H3(1B) relieving H1.\r\n",
         {3, 2, 10, 0}},
        {"the DH takes the field",
         HomeTeam,
         Dh,
         FirstBaseman,
         "RP:210/8/1/1 DS:210/8/3/1 RP:203/1/1/1",
         "  H10(DH) moves to 1B.\r\n  H3(1B) moves to P.\r\n",
         {3, 2, 10, 0}},
        {"the pitcher takes the field",
         HomeTeam,
         Ace,
         FirstBaseman,
         "PH:201/8/10/1 DS:201/-1/3/1 RP:203/1/1/1",
         "  H3(1B) relieving H1.\r\n  H1(P) moves to 1B.\r\n",
         {3, 2, 1, 0}},
    };
    for (const auto& [name, side, in, out, events, report, fielders] : cases) {
        SCOPED_TRACE(name);
        // Each case needs a new game, because a man replaced in one case could not play in the
        // next.
        startGame();
        goTo({.runners = "1"});
        TeamRoster& roster = theRosters[side];
        roster.makeSubstitution(idOf(side, in), idOf(side, out));

        EXPECT_EQ(takeEvents(), events);
        // The report has to fill the whole space between heading and closing line, so a sentence
        // too many fails as well.
        EXPECT_THAT(updates, HasSubstr(std::string(" substitution:\r\n") + report + "* * * S U B"));
        std::vector<int> numbers;
        // An id below 0 counts as 0, and the remainder takes off the team: 211 becomes 11.
        for (const Position position : {PosP, PosC, Pos1B, PosDH})
            numbers.push_back(std::max(roster.atPosition(position).id(), 0) % 100);
        EXPECT_EQ(numbers, fielders);

        // The situation must name the same men as the rosters.
        for (const FielderSlot fielder : AllFielders)
            EXPECT_EQ(theSituation.ids.fielders[fielder], home.atPosition(positionOf(fielder)).id());
        EXPECT_EQ(theSituation.ids.runners[BatterSlot], visitors.batter().id());
        // The runner on first is the left fielder, so a pinch runner must take over both the base
        // and the position.
        EXPECT_EQ(visitors.entryInSlot(FromFirstSlot).id(), visitors.atPosition(PosLF).id());
    }
}

TEST_F(Roster, RefusesASubstitutionThatMakesNoSense)
{
    // This makes 203 a man who has left the game, for the third case below. Taking the events here
    // lets the last check expect none.
    home.makeSubstitution(211, 203);
    takeEvents();
    const struct {
        int in;
        int out;
        const char* complaint;
    } cases[] = {{102, 202, "going in is not a valid player"},
                 {212, 0, "substituted for is not a valid player"},
                 {203, 202, "not eligible"},
                 {212, 213, "is not playing"},
                 {202, 210, "cannot sub for DH"}};
    // In turn, 102 is on the other team, 0 is nobody, 203 has left, 213 is on the bench, and 202
    // is already playing in the field.
    for (const auto& [in, out, complaint] : cases) {
        answerBox(complaint);
        home.makeSubstitution(in, out);
    }
    EXPECT_EQ(platform::headless::boxesShown().size(), std::size(cases));
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(Roster, InBattingPracticeTheOneBatterHasEveryTurn)
{
    // As the practice is composed: the batter in every place of the order and the field, the DH's too, and the game
    // plays it with none of the rule options.
    const auto batter = static_cast<league::PlayerId>(idOf(Visitors, Shortstop));
    for (league::TeamBlock& team : teams) {
        team.battingOrder.fill(batter);
        team.fielders.fill(batter);
    }
    practice = true;
    options = UseRatings | PitchToCenter;
    startGame();
    for (int slot = 0; slot < TeamRoster::LineupSize; ++slot)
        EXPECT_EQ(visitors.battingOrderEntry(slot).id(), batter) << slot;
    // Filling the field with the batter does not put him on the mound; the ace still pitches.
    EXPECT_EQ(visitors.atPosition(PosP).id(), idOf(Visitors, Ace));
}

TEST_F(Roster, APinchHitterForThePitcherMustBeRelieved)
{
    options &= ~DhRule;
    startGame();
    // Stepping back from the first batter wraps round to the ninth, who is the pitcher when there
    // is no DH.
    visitors.resetBatter();
    visitors.previousBatter();
    EXPECT_TRUE(visitors.pitcherIsUp());
    visitors.makeSubstitution(111, 101);
    visitors.makeSubstitution(113, 106);
    EXPECT_FALSE(visitors.pitcherIsUp());
    takeEvents();

    goTo({.batting = HomeTeam});
    EXPECT_EQ(visitors.readyReliever().id(), idOf(Visitors, LongMan));
    // The pinch hitter in the pitcher's place, 8, needs a real reliever. The other one, 113, is
    // simply given the shortstop's position, 6, by assignPinchPlayers.
    visitors.makeSubstitution(idOf(Visitors, LongMan), 111);
    visitors.assignPinchPlayers();
    EXPECT_EQ(takeEvents(), "RP:114/8/1/0 DS:113/4/6/0");
    EXPECT_EQ(visitors.entryById(113).status.position, PosSS);
}

TEST_F(Roster, ARemoteOpponentsLineupChangeCostsHimNobody)
{
    remote = true;
    // With remote set the new man is announced as the starter and is warm without having thrown,
    // while 201 returns to the bullpen instead of leaving the game.
    home.makeSubstitution(idOf(HomeTeam, NextStarter), 201);
    EXPECT_THAT(updates, HasSubstr("  H19 starting at P.\r\n"));
    EXPECT_EQ(home.pitcher().status.warmth, Warmth::Warm);
    EXPECT_EQ(home.entryById(201).status.role, GameRole::Bullpen);
}

TEST_F(Roster, RelieversWarmUpAndCoolDownByTheClock)
{
    const int id = idOf(HomeTeam, CloserMan);
    const PlayerStatus& closer = home.entryById(id).status;
    // The clock and the warm-ups are separate: advanceWarmups has to be called for the time added
    // to take effect.
    const auto pass = [&](int seconds) {
        theScoreboard.addTime(seconds);
        home.advanceWarmups();
    };
    home.setBullpen(id, 0);
    pass(100);
    EXPECT_EQ(closer.warmupDone, 3);
    goTo({.runners = "1"});
    pass(30);
    EXPECT_EQ(closer.warmupDone, 5);
    EXPECT_FALSE(home.takeReadyNotice(0).isPresent());

    // This allows twenty seconds for each step still missing after 5, and for two more.
    pass((closer.warmupNeeded - 5 + 2) * 20);
    EXPECT_THAT(updates, HasSubstr("Home condition update:\r\n  H17 is warm.\r\n"));
    // The notice is handed out once.
    EXPECT_EQ(home.takeReadyNotice(0).id(), id);
    EXPECT_FALSE(home.takeReadyNotice(0).isPresent());
    // Staying up after he is warm tires him.
    pass(240);
    EXPECT_EQ(closer.extraFatigue, 4);

    // Id 0 empties this place in the bullpen.
    home.setBullpen(0, 0);
    EXPECT_THAT(updates, HasSubstr("Home bullpen report:\r\n  H17 sat down.\r\n"));
    // Cooling is much slower than warming: 1925 seconds cost two steps.
    pass(1800 + 125);
    EXPECT_EQ(closer.warmupDone, closer.warmupNeeded - 2);
    EXPECT_EQ(closer.warmth, Warmth::HalfWarm);
}

TEST_F(Roster, AColdRelieverIsWeakUnlessRainOrAnInjuryGaveHimTime)
{
    // The causes are passed as plain function pointers, so their lambdas can capture nothing and
    // reach the roster through theRosters instead of the fixture.
    const auto effectivenessAfter = [&](void (*cause)()) {
        startGame();
        cause();
        home.makeSubstitution(214, 201);
        return home.effectiveness(214);
    };
    EXPECT_EQ(effectivenessAfter([] {}), 0);
    EXPECT_EQ(effectivenessAfter([] { theRosters[HomeTeam].rainDelay(10); }), 100);
    EXPECT_EQ(effectivenessAfter([] { theRosters[HomeTeam].injure(201, {1, 1, 1}); }), 100);

    // Of the 96, the first 15 cost nothing and the other 81 come off 100, which leaves 19.
    home.rainDelay(15 + 81);
    EXPECT_EQ(home.effectiveness(214), 19);
    EXPECT_EQ(home.warmthOf(214), Warmth::Tired);
}

TEST_F(Roster, RemembersAPitchersLatestPitches)
{
    const auto pitch = [&](int count, PitchResult result) {
        for (int i = 0; i < count; ++i)
            home.recordPitchResult(result);
    };
    // A foul that follows InPlay replaces it as the result of the same pitch, so these 202 calls
    // make 201 pitches.
    pitch(200, PitchResult::CalledStrike);
    pitch(1, PitchResult::InPlay);
    pitch(1, PitchResult::Foul);
    EXPECT_EQ(home.lastPitchResult(), PitchResult::Foul);
    EXPECT_EQ(home.pitcher().status.pitchCount, 201);

    // Eight balls in a row are not enough by themselves; the inning decides too, with yes in the
    // 7th and no in the 10th.
    pitch(8, PitchResult::Ball);
    EXPECT_FALSE(home.pitcherLosingControl());
    goTo({.inning = 7});
    EXPECT_TRUE(home.pitcherLosingControl());
    goTo({.inning = 10});
    EXPECT_FALSE(home.pitcherLosingControl());
}

TEST_F(Roster, TabulatesPitchResultsByCount)
{
    SetPitchResultLog(true);
    // This puts the count at 1-0. Recording results does not move the scoreboard's count, so they
    // all land in that row.
    theScoreboard.addBall();
    home.afterPitch();
    for (const PitchResult result : {PitchResult::Ball, PitchResult::Ball, PitchResult::InPlay, PitchResult::Foul})
        home.recordPitchResult(result);
    home.writePitchReport();
    // The switch is not part of the roster, so it is turned off again for later tests.
    SetPitchResultLog(false);

    EXPECT_EQ(support::readFile("pitchres.log").size(), 240U);
    const std::string report = support::readText("prlog.txt");
    EXPECT_THAT(report, HasSubstr("1-0   |          2 |          0 |          0 |          1 |          0 |\r\n"));
    // Two balls and one foul make three pitches; the shares are cut off, not rounded, so two
    // thirds is 66.66.
    EXPECT_THAT(report, HasSubstr("1-0   |  66.66     |   0        |   0        |  33.33     |   0        |\r\n"));
}

} // namespace
} // namespace ballpark
