/// The module as the launcher loads it, after games that were really played.

#include "league/Records/GlueRecord.h"
#include "league/TRV_Sys/League/Association.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/DatedFiles.h"
#include "modules/support/LeagueDay.h"
#include "platform/FatalError.h"
#include "platform/headless/Headless.h"
#include "simgames/season/Books.h"
#include "simgames/season/SeededGame.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace tallyman {
namespace {

using namespace league;
using platform::ModuleId;
using simgames::countOf;
namespace headless = platform::headless;

// Runs the module through its library entry point, as the launcher does, on results that the
// ballpark has really written. A test writes its games, calls playGames() and then run(), and
// looks at the files left on disk. Both steps share the request record, so a test can spoil it
// before a run.
class TallymanModule : public testing::Test {
protected:
    TallymanModule() { theGlue.setLastModule(static_cast<int>(ModuleId::Tallyman)); }
    ~TallymanModule() override { library_.unload(); }

    void playGames()
    {
        // The ballpark names the module to go to next, and keeps naming itself while it wants to
        // be run again. The assertion below leaves this helper and not the calling test.
        ModuleId next = ModuleId::Game;
        while (next == ModuleId::Game)
            next = simgames::runBallpark(record.desktopWindow);
        ASSERT_EQ(next, ModuleId::Tallyman);
    }

    ModuleId run()
    {
        // A test may call run() more than once, so a library that is still loaded from the last
        // time is let go first. The returned id is the module's choice of successor.
        library_.unload();
        library_ = platform::Library::load("TALLYMAN.DLL");
        return library_.find<platform::ModuleEntry>("RunTallyman")(&record);
    }

    platform::RQ_INFO record{.desktopWindow = simgames::createDesktop()};

private:
    platform::Library library_;
};

/// Of all the players, or of all the teams.
template <class Line>
Line seasonSum(StatType type, bool ofTeams)
{
    StatSuperFile statistics;
    statistics.open(StatisticsPath(DefaultAssociation));
    statistics.openMember(type);
    StatTable& table = *statistics.selectTable(type);
    // Only the period of the key is filled in, and readAll() is given just that many bytes to
    // match, so it returns the season's lines of every id. Teams have the ids below FirstPlayerId.
    // Adding up either group must give the same totals.
    table.copyIn(encode(StatKey{StatPeriod::Season}));
    Line sum;
    for (const Bytes& bytes : table.readAll(StatKey::PeriodSize))
        if (const Line line = decode<Line>(bytes).value(); (line.key.id < FirstPlayerId) == ofTeams)
            addCounters(sum, line);
    return sum;
}

/// The counters of a line that follow its key, as they lie in the file.
template <class Line>
std::vector<int> countersOf(const Line& line, std::initializer_list<int> places)
{
    const Bytes bytes = encode(line);
    std::vector<int> counters;
    // A place is the index of a 16-bit counter after the key, so place 3 starts six bytes into the
    // counters.
    for (const int place : places)
        counters.push_back(platform::ByteReader(ByteView(bytes).subspan(StatKey::Size + 2 * place)).u16());
    return counters;
}

template <class Code>
std::vector<int> countsOf(const std::map<Code, int>& counts, std::initializer_list<int> codes)
{
    // The counts come back in the order of the codes asked for, so that they can be compared one
    // by one with what countersOf() returns.
    std::vector<int> found;
    for (const int code : codes)
        found.push_back(countOf(counts, static_cast<Code>(code)));
    return found;
}

TEST_F(TallymanModule, TheSeasonGrowsByExactlyTheEventsOfALeagueDay)
{
    const auto games = std::ssize(support::writeLeagueDay());
    ASSERT_EQ(games, 12);
    playGames();
    EXPECT_EQ(run(), ModuleId::LeagueShell);

    simgames::Tally events;
    // The expected figures are tallied from the raw events, independently of the module's own
    // replay.
    const Bytes output = support::readFile("game.out");
    for (const ByteView result : SplitResults(output))
        for (const EventRecord& event : readEvents(result).records)
            events.add(event);

    for (const bool ofTeams : {false, true}) {
        const auto batting = seasonSum<BattingTotals>(StatType::Batting, ofTeams);
        // The two lists run in parallel, a counter's place above and its event code below. They
        // part after 11: code 12 is kept in counter 13. Among the pitching counters further down,
        // code 15 goes to place 19 and code 21 to place 31.
        EXPECT_EQ(countersOf(batting, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}),
                  countsOf(events.batting, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        const auto pitching = seasonSum<PitchingTotals>(StatType::Pitching, ofTeams);
        EXPECT_EQ(countersOf(pitching, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 19, 31}),
                  countsOf(events.pitching, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21}));
        EXPECT_EQ(pitching.outs, countOf(events.fielding, FieldingCode::Putout));
        EXPECT_EQ(seasonSum<BattingSplit>(splitOf(StatType::Batting, Split::April), ofTeams).hits(), events.hits());
    }

    const auto pitchers = seasonSum<PitchingTotals>(StatType::Pitching, false);
    // Every game has one winner, one loser and two starters, which makes 12, 12 and 24 for this
    // day.
    EXPECT_EQ(pitchers.wins, games);
    EXPECT_EQ(pitchers.losses, games);
    EXPECT_EQ(pitchers.gamesStarted, 2 * games);
    EXPECT_EQ(pitchers.earnedRuns, countOf(events.pitching, PitchingCode::EarnedRun));
    int assists = 0;
    for (const FieldingLine& line : seasonSum<FieldingTotals>(StatType::Fielding, false).positions) {
        EXPECT_EQ(line.outsPlayed, pitchers.outs) << "somebody stood at every position for every out";
        assists += line.assists;
    }
    EXPECT_EQ(assists, countOf(events.fielding, FieldingCode::Assist));

    // The backup of the association must be gone after a good run, and the day complete enough for
    // the league to move on.
    EXPECT_FALSE(platform::files::exists("assn\\_DEFAULT.BAK"));
    EXPECT_TRUE(support::advanceLeagueDate());
}

TEST_F(TallymanModule, KeepsTheBoxScoreOfAnExhibition)
{
    simgames::writeGame(simgames::composeGame(5, GameType::Simulated));
    playGames();
    EXPECT_EQ(run(), ModuleId::LeagueShell);
    const Bytes output = support::readFile("game.out");
    EXPECT_EQ(ReadDailyFile(ExhibitionDailyFile).value().box.info.outs, readExitGame(output).value().outs);
}

TEST_F(TallymanModule, BooksNoPartOfAGameWhoseResultIsCut)
{
    simgames::writeGame(simgames::composeGame(5, GameType::Simulated));
    playGames();
    Bytes output = support::readFile("game.out");
    // The header at the front still states the full length, so the record is longer than the file.
    output.resize(output.size() / 2);
    support::writeFile("game.out", output);
    EXPECT_EQ(run(), ModuleId::LeagueShell);
    EXPECT_FALSE(platform::files::exists(ExhibitionDailyFile));

    // Nor the events up to where they were cut, in a record whose length says that that was all.
    platform::ByteWriter record;
    // This writer hides the fixture's record of the same name, but run() still passes the
    // fixture's. Tag and length take eight bytes, so the events begin at 8. The new length fits
    // what is there, which leaves the missing ExitGameEvent as the one sign of the cut.
    record.tag("GDO:");
    record.u32(std::ssize(output) - 8);
    record.bytes(ByteView(output).subspan(8));
    support::writeFile("game.out", record.data());
    EXPECT_EQ(run(), ModuleId::LeagueShell);
    EXPECT_FALSE(platform::files::exists(ExhibitionDailyFile));
}

TEST_F(TallymanModule, TellsThePlayerWhatStopsIt)
{
    // A size other than RQ_INFO::Size makes the module turn the request down. It has to be put
    // back before the later runs, which are meant to fail further on.
    record.size = 28;
    headless::answerBox("bad rqInfo,");
    EXPECT_EQ(run(), ModuleId::StartDialog);
    record.size = platform::RQ_INFO::Size;

    support::thinSchedule(1);
    support::writeLeagueDay({.adjust = [](GameRecordData& game) { game.teams[HomeSide].association = "..\\X"; }});
    headless::answerBox("Unable to open association data file.");
    EXPECT_THROW(run(), platform::FatalError);

    support::writeLeagueDay();
    playGames();
    // A folder with the name of the day's first daily file keeps that file from being written. The
    // backup must then stay, unlike after a good run.
    platform::files::makeFolder("stats\\_DEFAULT.H20");
    headless::answerBox("Error writing association data.");
    EXPECT_THROW(run(), platform::FatalError);
    EXPECT_TRUE(platform::files::exists("assn\\_DEFAULT.BAK"));
}

} // namespace
} // namespace tallyman
