/*
 * Checks the default association as a whole: its teams, players, schedule and statistics, then
 * what happens when its files are written to, cut short or replaced, and last how a game is
 * composed from it and how the front office holds on to it. The DefaultLeague tests start with the
 * association open and the players of its teams loaded. GoogleTest builds a new fixture for each
 * test, so a change to a team in memory does not reach the next one. Two tests release the
 * association before they alter its files or the home folder, then reopen it and compare the
 * results.
 */
#include "league/Records/Climate.h"
#include "league/Records/ShellSettings.h"
#include "league/TRV_Sys/DefaultLeague.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "league/TRV_Sys/League/Statistics.h"
#include "league/frntofce/Mrdata1.h"
#include "support/Home.h"

#include <filesystem>
#include <set>

namespace {

using namespace league;
using Mode = Association::Mode;

TEST_F(DefaultLeague, HasTwoLeaguesOfThreeDivisionsInKnownCities)
{
    ASSERT_EQ(association.leagues().size(), 2U);
    EXPECT_EQ(association.summary().size(), 6U);
    ASSERT_EQ(association.teamList().size(), 24U);
    EXPECT_TRUE(association.record().fatigue);
    EXPECT_EQ(FormatTeamName(*association.teamAt(1)), "Boston Lamplighters");

    const Climate climate = Climate::load();
    int number = 0;
    for (const Team* team : association.teamList()) {
        EXPECT_EQ(team->number(), ++number);
        // Teams are listed by number from 1, and the upper twelve save an alignment with a
        // designated hitter. The game at team 9 further down depends on this split.
        EXPECT_EQ(team->savedAlignmentHasDH(), number > 12);
        const CityClimate* city = climate.city(team->record().city);
        ASSERT_TRUE(city);
        EXPECT_EQ(city->name, team->teamName());
        // Regions count from 1 and the vector from 0. A city with region 0 would wrap to a huge
        // index here.
        EXPECT_TRUE(climate.regions[city->region - 1U].kinds[0].holds(1));
    }
}

TEST_F(DefaultLeague, HasPlayersWhomTheGameCanUse)
{
    std::set<std::string> names;
    // The set of names spans the whole association, while uniform numbers start afresh with each
    // team: two clubs may both have a 7, but no two players may share a full name.
    for (const Team* team : association.teamList()) {
        std::set<int> uniforms;
        int activePitchers = 0;
        for (const RosterSlot& slot : team->roster().record().slots) {
            if (slot.id == NoPlayer)
                continue;
            const PlayerRecord& player = *team->playerById(slot.id);
            EXPECT_EQ(player.id(), slot.id);
            EXPECT_TRUE(names.insert(FormatPlayerName(player, NameOrder::LastFirst)).second);
            EXPECT_TRUE(uniforms.insert(slot.uniformNumber).second);
            EXPECT_GE(std::ranges::max(player.currentRatings().pitches), 30);
            EXPECT_EQ(player.freshness(), player.currentRatings().endurance + 51);
            // The product of the conditions is a bool, so this adds 1 for a pitcher on the active
            // roster and 0 for anybody else, reserves included.
            activePitchers += player.isPitcher() && team->roster().playerStatus(slot.id) == SlotStatus::Active;
        }
        EXPECT_EQ(activePitchers, 11);
        for (std::size_t turn = 0; turn < 5; ++turn)
            EXPECT_GT(team->playerById(team->rotationStarter(turn))->currentRatings().endurance, 60);
    }
}

TEST_F(DefaultLeague, PlaysAFullSeasonWithHalfOfItAtHome)
{
    int number = 0;
    for (const std::vector<ScheduleRecord>& games : association.distributeSchedule()) {
        ++number;
        std::set<std::pair<int, int>> days;
        int atHome = 0;
        for (const ScheduleRecord& game : games) {
            const std::pair<int, int> day(game.month, game.day);
            // Pairs compare by month and then by day, so (4, 30) comes before (5, 1). The strict
            // comparison rules out two games on one day as well as a wrong order. The test for an
            // empty set has to come first, because rbegin() of an empty set must not be
            // dereferenced.
            EXPECT_TRUE(days.empty() || *days.rbegin() < day);
            days.insert(day);
            atHome += game.home.team == number;
        }
        EXPECT_EQ(days.size(), 162U);
        EXPECT_EQ(atHome, 81);
    }
    // The checks above run once per list, so a schedule without lists would pass them all. This
    // count catches that.
    EXPECT_EQ(number, 24);
}

TEST_F(DefaultLeague, HasALastSeasonThatFitsItsRatings)
{
    StatSuperFileHandle& statistics = association.openStats("STATS");
    ASSERT_TRUE(statistics.openTotals() && statistics.openBattingSplits() && statistics.openPitchingSplits());

    BattingTotals weak;
    BattingTotals strong;
    PitchingTotals aces;
    PitchingTotals fifthStarters;
    // The sum is generic so that one lambda serves batters and pitchers. Copying it into the line
    // is just a way to get a line of the same type, which the read then fills. The StatType passed
    // must match that type.
    const auto add = [&](auto& sum, PlayerId id, StatType type) {
        auto line = sum;
        EXPECT_EQ(statistics.readRecord(line, StatPeriod::Historical, id, type), 0);
        addCounters(sum, line);
    };
    for (const Team* team : association.teamList()) {
        // An alignment runs from the catcher to the right fielder and ends with the designated
        // hitter. Taking eight leaves him out, as half of the teams save none.
        for (const PlayerId id : std::span(team->fieldersVsRight()).first(8))
            add(team->playerById(id)->currentRatings().contact > 52 ? strong : weak, id, StatType::Batting);
        add(aces, team->rotationStarter(0), StatType::Pitching);
        add(fifthStarters, team->rotationStarter(4), StatType::Pitching);
    }
    // Figures are whole thousandths: 250 is an average of .250, accepted from .230 to .270, and
    // 3300 is an earned run average of 3.30, accepted from 2.80 to 3.80.
    EXPECT_NEAR(BattingAverage(weak).value(), 250, 20);
    EXPECT_NEAR(BattingAverage(strong).value(), 295, 20);
    EXPECT_NEAR(EarnedRunAverage(aces).value(), 3300, 500);
    EXPECT_NEAR(EarnedRunAverage(fifthStarters).value(), 5000, 700);
}

/// Each counter of the career holds at least as much as the same counter of the last season, which is part of it.
template <class Line>
bool holds(Line career, const Line& lastSeason)
{
    // The comparison means something only if the subtraction does not wrap around. If 3 - 5
    // wrapped, adding 5 would give 3 again and a career smaller than its last season would pass.
    const Line before = career;
    subtractCounters(career, lastSeason);
    addCounters(career, lastSeason);
    return career == before;
}

TEST_F(DefaultLeague, HasCareersOfAsManyGamesAsItsPlayersRecordsThatFitTheirRatings)
{
    StatSuperFileHandle& statistics = association.openStats("STATS");
    ASSERT_TRUE(statistics.openTotals() && statistics.openBattingSplits() && statistics.openPitchingSplits());
    const auto read = [&](auto& line, StatPeriod period, PlayerId id, StatType type) {
        return statistics.readRecord(line, period, id, type) == 0;
    };

    // Whole careers overflow the counters of a line.
    struct Rate {
        int count = 0;
        int per = 0;
        // Multiplying first keeps the digits that an integer division would drop: 77 earned runs
        // in 602 outs are 1000 * 27 * 77 / 602 = 3453. The count must stay below about 2.1 million
        // for the product to fit an int, and per must not be 0.
        int thousandths() const { return 1000 * count / per; }
    };
    Rate weak;
    Rate strong;
    Rate aces;
    Rate fifthStarters;
    for (const Team* team : association.teamList()) {
        // These slots are used without a check for NoPlayer, so each active slot of a team has to
        // be filled.
        for (const RosterSlot& slot : std::span(team->roster().record().slots).first(RosterRecord::ActiveEnd)) {
            const PlayerRecord& player = *team->playerById(slot.id);
            BattingTotals batting, battingBefore;
            PitchingTotals pitching, pitchingBefore;
            FieldingTotals fielding, fieldingBefore;
            ASSERT_TRUE(read(fielding, StatPeriod::Career, slot.id, StatType::Fielding) &&
                        read(fieldingBefore, StatPeriod::Historical, slot.id, StatType::Fielding));
            EXPECT_TRUE(holds(fielding, fieldingBefore)) << slot.id;
            // A player may lack a batting career, but one who has it must have a last season too.
            // Pitching below follows the same rule, whereas fielding is demanded of everybody.
            if (read(batting, StatPeriod::Career, slot.id, StatType::Batting)) {
                ASSERT_TRUE(read(battingBefore, StatPeriod::Historical, slot.id, StatType::Batting));
                EXPECT_TRUE(holds(batting, battingBefore)) << slot.id;
                EXPECT_LE(batting.doubles + batting.triples + batting.homeRuns, batting.hits());
                EXPECT_LE(batting.hits(), batting.atBats);
                EXPECT_LE(batting.runs, batting.hits() + batting.walks + batting.hitByPitch);
                // A career covers at least the last season, so the larger number counts: with 40
                // games on the player's record and 60 last season, 60 are expected.
                EXPECT_EQ(batting.games, std::max<int>(player.data().gamesPlayed, battingBefore.games)) << slot.id;
                if (!player.isPitcher()) {
                    EXPECT_GT(batting.atBats, batting.games) << slot.id;
                }
            }
            if (read(pitching, StatPeriod::Career, slot.id, StatType::Pitching)) {
                ASSERT_TRUE(read(pitchingBefore, StatPeriod::Historical, slot.id, StatType::Pitching));
                EXPECT_TRUE(holds(pitching, pitchingBefore)) << slot.id;
                EXPECT_EQ(pitching.games, std::max<int>(player.data().gamesPlayed, pitchingBefore.games)) << slot.id;
                EXPECT_LE(pitching.gamesStarted, pitching.games);
                EXPECT_LE(pitching.earnedRuns, pitching.runs);
                EXPECT_GE(pitching.outs, pitching.games);
            }
            // When the read above fails, the line has to be left at its initial zero games. The
            // check thus works both ways: pitchers have a pitching career and the others have
            // none.
            EXPECT_EQ(player.isPitcher(), pitching.games > 0) << slot.id;
        }
        for (const PlayerId id : std::span(team->fieldersVsRight()).first(8)) {
            BattingTotals line;
            read(line, StatPeriod::Career, id, StatType::Batting);
            Rate& rate = team->playerById(id)->currentRatings().contact > 52 ? strong : weak;
            rate.count += line.hits();
            rate.per += line.atBats;
        }
        // The pairs hold pointers because the loop adds to the sums. Pairs of Rate values would be
        // copies, and the totals would stay at zero.
        for (const auto& [sum, turn] : {std::pair(&aces, 0), std::pair(&fifthStarters, 4)}) {
            PitchingTotals line;
            read(line, StatPeriod::Career, team->rotationStarter(turn), StatType::Pitching);
            // Nine innings are 27 outs, so earned runs are scaled by 27 before they are divided by
            // outs.
            sum->count += 27 * line.earnedRuns;
            sum->per += line.outs;
        }
    }
    // As in the last season, over many more games.
    EXPECT_NEAR(weak.thousandths(), 250, 20);
    EXPECT_NEAR(strong.thousandths(), 295, 20);
    EXPECT_NEAR(aces.thousandths(), 3300, 500);
    EXPECT_NEAR(fifthStarters.thousandths(), 5000, 700);
}

TEST_F(DefaultLeague, IsCopiedToThePlayersFolderOnlyByAWrite)
{
    association.distributeSchedule();
    association.openStats().openTotals();
    EXPECT_TRUE(std::filesystem::is_empty(support::homePath()));

    XsTable standings;
    standings.setScrambler(association.scrambler());
    ASSERT_GE(standings.openMember(association.superFilePath()), 0);
    // The record goes in through a separate handle on the same super file while the association is
    // still open. That lets the next check show that the association can go on reading after the
    // copy is made.
    EXPECT_EQ(standings.write({.teamNumber = 3, .overall = {.wins = 10, .losses = 30}}), 0);
    EXPECT_EQ(standings.close(), 0);
    EXPECT_EQ(association.distributeSchedule().at(0).size(), 162U) << "an open member follows the file to its copy";

    ASSERT_EQ(association.open("assn", association.baseName(), Mode::Teams), 0);
    EXPECT_EQ(association.teamList().size(), 24U);
    EXPECT_EQ(association.teamAt(3)->roster().condition(), 45);

    // With a different home folder, team 3 is back at a condition of 25. The 45 therefore came
    // from the first player's copy, and the installed file was not touched.
    association.release();
    const support::Home anotherPlayer;
    ASSERT_EQ(association.open("assn", DefaultAssociation, Mode::Teams), 0);
    EXPECT_EQ(association.teamAt(3)->roster().condition(), 25);
}

TEST_F(DefaultLeague, DoesNotOpenUnscrambledOrWithATeamMissing)
{
    const std::string path = association.superFilePath();
    association.release();
    EXPECT_EQ(association.open("assn", "NONE", Mode::Whole), -1);

    TTable teams;
    TeamRecord record;
    // The erase applies to the record just read, so the order of this chain matters.
    ASSERT_TRUE(teams.openMember(path) >= 0 && teams.read(21, record) == 0 && teams.erase() == 0);
    EXPECT_EQ(association.open("assn", DefaultAssociation, Mode::Whole), RecordNotFound);
    EXPECT_TRUE(association.teamList().empty());
    EXPECT_EQ(association.open("assn", DefaultAssociation, Mode::Teams), 0);
    // Teams mode stops at the first gap: without team 21, teams 22 to 24 are not listed either,
    // which leaves 20 and not 23. Whole mode treats the same gap as an error and lists nobody.
    EXPECT_EQ(association.teamList().size(), 20U);

    const int number = CTree::OpenSuperFile(path);
    ASSERT_EQ(CTree::writeHeader(number, encode(SuperFileHeader{.protection = 0})), 0);
    CTree::closeFile(number);
    EXPECT_EQ(association.open("assn", DefaultAssociation, Mode::RecordOnly), -1);
}

TEST_F(DefaultLeague, KeepsItsRostersWhenThePlayerFileIsRefusedButNotBeyondItsEnd)
{
    const std::string path = PlayerFilePath(DefaultAssociation);
    const Bytes whole = support::readFile(path);
    Team team;
    ASSERT_TRUE(association.copyTeamTo(1, team));

    // One refused file has the right size but the wrong contents, the other is empty. Both the
    // team in memory and the file on disk must come through unchanged.
    for (const Bytes& refused : {Bytes(whole.size(), 7), Bytes{}}) {
        support::writeFile(path, refused);
        EXPECT_FALSE(association.loadTeamPlayers(team));
        EXPECT_TRUE(team.equals(*association.teamAt(1)));
        EXPECT_EQ(support::readFile(path), refused);
    }

    // The cut falls between players 109 and 110. A team still loads from the shortened file, but
    // the slot of a player beyond its end is emptied.
    support::writeFile(path, ByteView(whole).first(11 * 192));
    EXPECT_TRUE(association.loadTeamPlayers(team));
    EXPECT_TRUE(team.playerById(109));
    EXPECT_EQ(team.roster().record().slots[10].id, NoPlayer);
    EXPECT_FALSE(association.loadPlayer(110));
}

TEST_F(DefaultLeague, CopiesATeamAndSaysWhetherThatChangedIt)
{
    Team team;
    EXPECT_FALSE(association.copyTeamTo(0, team) || association.copyTeamTo(49, team));
    association.copyTeamTo(2, team);
    EXPECT_TRUE(team.changed());
    team.edit().divisionNumber = 9;
    association.copyTeamTo(2, team);
    // A different division number alone does not count as a change, and this copy also clears the
    // flag that the first one set.
    EXPECT_FALSE(team.changed());

    RosterRecord& roster = team.roster().edit();
    roster.staff.rotation = {11, 12, 13, 14, NoPlayer};
    roster.rotationIndex = 3;
    // From index 3, turn 0 is 14. Turn 1 skips the empty fifth place and wraps to 11, so turn 2 is
    // 12.
    EXPECT_EQ(team.rotationStarter(2), 12);
    association.copyTeamTo(2, team);
    EXPECT_TRUE(team.changed() && team.roster().changed());
}

TEST_F(DefaultLeague, ComposesAGameFromWhichATeamCanBeRebuilt)
{
    RosterSlot& calledUp = association.teamAt(9)->roster().edit().slots[28];
    calledUp.status = ReserveStatus::CalledUp;
    EXPECT_FALSE(ComposeGame(association, {.home = 25}));
    const GamePlan plan{.visitors = 24, .home = 9, .phase = SeasonPhase::RegularSeason, .gameNumber = 10};
    ASSERT_TRUE(ComposeGame(association, plan).value().appendTo(GameFile::In));

    GameRecord game;
    ASSERT_TRUE(game.readGameIn(1));
    EXPECT_EQ(game.data().name, "_DEFAULT.H2A");
    EXPECT_EQ(game.data().stadium, "SUMMIT");
    EXPECT_EQ(game.data().altitude, 5280);
    // Team 24 saves a designated hitter and team 9 does not. The game at team 9 is played without
    // one.
    EXPECT_FALSE(game.usesDesignatedHitter(VisitingSide));
    EXPECT_THAT(game.block(HomeSide).colours[6], testing::ElementsAre(248, 248, 248)) << "home whites, fully lit";
    EXPECT_NE(game.block(VisitingSide).colours[6], game.block(HomeSide).colours[6]);

    Team team;
    team.loadFromGame(game.getTeamRecord(HomeSide), game.getRosterRecord(HomeSide));
    EXPECT_EQ(FormatTeamName(team), "Denver Assayers");
    EXPECT_EQ(team.lineups(), association.teamAt(9)->lineups());
    // The man called up from slot 28 moves to the first slot after the 25 active ones, and his
    // status becomes Active.
    EXPECT_EQ(team.roster().record().slots[25],
              (RosterSlot{calledUp.id, ReserveStatus::Active, calledUp.uniformNumber}));
    EXPECT_EQ(team.roster().record().slots[26].id, NoPlayer) << "the minor leaguers stay behind";
}

TEST(FrontOffice, RemembersItsAssociationUntilItIsToldToForget)
{
    // A lambda without captures can use a local variable only if it is static. The reset on the
    // next line keeps repeated runs in one process from adding up.
    static int reports;
    reports = 0;
    SetOfficeHost({.reportMissingAssociation = [] { ++reports; }});
    theShellSettings.get() = SettingsRecord::defaults();
    // No team has the number 40, so the office falls back to team 1.
    theShellSettings.get().teamNumber = 40;
    ASSERT_TRUE(OfficeUserTeam());
    EXPECT_EQ(OfficeUserTeam()->number(), 1);

    theShellSettings.get().association = "NONE";
    OfficeAssociationClose();
    // Closing keeps the choice of association, so the new name in the settings is not looked at
    // yet. Only after the office forgets is "NONE" tried, which fails and is reported once.
    EXPECT_TRUE(OfficeAssociation());
    OfficeAssociationClose();
    OfficeAssociationForget();
    EXPECT_FALSE(OfficeAssociation());
    EXPECT_EQ(reports, 1);
}

} // namespace
