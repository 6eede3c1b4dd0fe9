#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "simgames/season/Books.h"
#include "simgames/season/Outings.h"
#include "simgames/season/Rates.h"
#include "simgames/season/SeededGame.h"
#include "simgames/season/Talent.h"
#include "support/Home.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace simgames;

namespace {

/// The program fails on an assertion, a play that is cut off, and books that do not balance.
std::vector<platform::Bytes> simulate(std::string_view options)
{
    const std::string command = fmt::format("'{}' {} --out '{}/season.out'", SIMGAMES, options, support::homePath());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return splitResults(support::readFile("season.out"));
}

/// A tuning file of the given lines.
std::string withKeys(std::string_view lines)
{
    return fmt::format("[PlayBalance]\r\n{}\r\n", lines);
}

/// A tuning file that sets every key to the one value.
std::string everyKeyAt(int value)
{
    std::string text = "[PlayBalance]\r\n";
#define TUNE(key, compiled) text += fmt::format("{}={}\r\n", #key, value);
#include "modules/KDSim/state/TuningKeys.inc"
#undef TUNE
    return text;
}

/// A pitcher who aims every pitch off the plate, whatever the count.
std::string everyPitchOutside()
{
    std::string lines;
    for (const char* count : {"00", "01", "02", "10", "11", "12", "20", "21", "22", "30", "31", "32"}) {
        for (const char* objective : {"Establish", "Outside", "Best", "BestCenter", "FastCenter", "Plus"})
            lines += fmt::format("pitchObj{}Count{}Weight={}\r\n", count, objective,
                                 int{std::string_view(objective) == "Outside"});
    }
    return withKeys(lines);
}

/// So few games leave this much to luck: the more, the fewer.
void expectRealistic(const LeagueTotals& totals, double slackInRanges)
{
    for (const Rate& rate : totals.rates()) {
        const double slack = (rate.high - rate.low) * slackInRanges;
        EXPECT_GE(rate.measured, rate.low - slack) << rate.name;
        EXPECT_LE(rate.measured, rate.high + slack) << rate.name;
    }
}

} // namespace

TEST(Season, ComesOutLikeARealOne)
{
    const std::vector<platform::Bytes> games = simulate("--count 400 --jobs 4");
    ASSERT_EQ(games.size(), 400u);
    LeagueTotals totals;
    TalentTotals talent;
    OutingTotals outings;
    for (const platform::Bytes& game : games) {
        totals.addGame(game);
        talent.addGame(game);
        outings.addGame(game);
    }

    expectRealistic(totals, 0.4);
    EXPECT_LT(outings.longestOuting(), 150) << "a tired pitcher is relieved";
    for (const auto& [name, rate] : totals.otherRates())
        EXPECT_GT(rate, 0) << name;

    EXPECT_GT(talent.averageByContact().best, talent.averageByContact().worst + .030);
    EXPECT_GT(talent.homeRunsByPower().best, 1.5 * talent.homeRunsByPower().worst);
    EXPECT_GT(talent.winsByStrength().best, talent.winsByStrength().worst);
}

/// The games that a player watches go into the league's books as well.
TEST(Season, ComesOutLikeARealOneWhenWatchedToo)
{
    const std::vector<platform::Bytes> games = simulate("--watch --seed 5000 --count 200 --jobs 4");
    ASSERT_EQ(games.size(), 200u);
    LeagueTotals totals;
    for (const platform::Bytes& game : games)
        totals.addGame(game);
    expectRealistic(totals, 0.6);
}

TEST(Season, ASeedGivesTheSameGameHoweverTheWorkIsShared)
{
    const std::vector<platform::Bytes> alone = simulate("--seed 1000 --count 12 --jobs 1");
    ASSERT_EQ(alone.size(), 12u);
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_EQ(simulate("--seed 1004 --count 8 --jobs 3"), std::vector(alone.begin() + 4, alone.end()));
}

TEST(Season, IsMeasuredAgainstTheBuiltLeagueNotThePlayersOwn)
{
    const std::string command = fmt::format("'{}' --count 1 > '{}/report.txt'", SIMGAMES, support::homePath());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string report = support::readText("report.txt");
    support::writeText("assn\\_DEFAULT.pyr", "not the players");
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(support::readText("report.txt"), report);
}

TEST(Season, APlayThatWillNotEndIsCutOffAndCounted)
{
    // Everybody takes a minute and a half from base to base.
    support::writeText("PB.INI", "[PlayBalance]\r\nspeedBase=1\r\nspeedPct=0\r\n");
    writeGame(composeGame(1, league::GameType::Simulated));
    runBallpark(createDesktop());
    EXPECT_GT(playsCutOff(), 0);
}

TEST(Season, AWatchedGameCutsOffThePlaysThatNobodyCanEnd)
{
    // Everybody runs at a foot a second, and both sides are the computer's: nobody is there to end a play.
    support::writeText("PB.INI", withKeys("speedPct=-844"));
    platform::headless::setWatched(false);
    writeGame(composeGame(1, league::GameType::Normal));
    runBallpark(createDesktop());
    EXPECT_GT(playsCutOff(), 0);

    const std::vector<platform::Bytes> games = splitResults(support::readFile("game.out"));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_THAT(audit(games[0]), testing::IsEmpty());
}

TEST(Season, ATuningFileAtTheLimitsGivesGamesThatEndAndBalance)
{
    // Each of these once had every man walk, filling the disk, or nobody field or score for hundreds of innings, more
    // than the scoreboard could count.
    const struct {
        const char* name;
        std::string tuning;
        std::uint32_t seed;
    } cases[] = {
        {"a pitch's form", withKeys("pitchRatVariationBase=-10000"), 11},
        {"no control", withKeys("effCOPct=-10000"), 11},
        {"fielders who wait for every fly", withKeys("computerCatchDist=10000"), 11},
        {"thick air", withKeys("ballAirResistancePct=10000"), 13},
        {"every man walks, and hundreds score", everyPitchOutside(), 11},
        {"swings that go backward and foul off every pitch",
         withKeys("couldBeCaughtSlop=-10000\r\nshouldBeCaughtSlop=-10000\r\noutfieldMinChaseDist=-10000\r\n"
                  "generalSlop=-10000\r\nrelaySlop=-10000\r\ncomputerCatchDist=-10000\r\ntagTimeSlop=-10000\r\n"
                  "tagAtBagSlop=-10000\r\naveragePitchSpeed=-10000\r\nfastPitchBatSlowdownPct=-10000\r\n"
                  "hbpBatterStepOutChance=-10000"),
         11},
        {"a tag that reaches a man far off his base on ball four, with two out",
         withKeys("tagSyncDist=397\r\ntagAtBagSlop=-7413"), 3},
        {"every key at the top", everyKeyAt(10000), 11},
        {"every key at the bottom, and nobody scores for hundreds of innings", everyKeyAt(-10000), 11},
    };
    const platform::Window desktop = createDesktop();
    for (const auto& [name, tuning, seed] : cases) {
        SCOPED_TRACE(name);
        support::writeText("PB.INI", tuning);
        platform::files::remove("game.in");
        platform::files::remove("game.out");
        writeGame(composeGame(seed, league::GameType::Simulated));
        runBallpark(desktop);

        const std::vector<platform::Bytes> games = splitResults(support::readFile("game.out"));
        ASSERT_EQ(games.size(), 1u);
        EXPECT_LT(games[0].size(), 1'000'000u);
        EXPECT_THAT(audit(games[0]), testing::IsEmpty());
    }
}

TEST(Season, FieldersTakeTheFliesThatTheyWaitForHoweverShortTheirReach)
{
    // Every swing tops the ball, high into the air, and a glove that had to meet it to the inch caught none of them.
    support::writeText("PB.INI", withKeys("hitAngleCountNormal=-10000\r\ncomputerCatchDist=-10000"));
    writeGame(composeGame(11, league::GameType::Simulated));
    runBallpark(createDesktop());

    const std::vector<platform::Bytes> games = splitResults(support::readFile("game.out"));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_THAT(audit(games[0]), testing::IsEmpty());
    const league::EventStream events = league::readEvents(games[0]);
    const auto& result = std::get<league::ExitGameEvent>(events.records.back());
    for (const league::LineScore& line : result.lines)
        EXPECT_LT(line.runs, 30);
}

TEST(Season, APlateAppearanceThatTheTuningKeepsFromEndingIsToldOfNotLeftToRunOn)
{
    // Whenever his man takes a lead, the pitcher throws to first, and never fast enough to get him.
    support::writeText("PB.INI", withKeys("pickoffChanceLeadMult=7995\r\nthrowSpeedIFMax=50"));
    constexpr std::int64_t TenMinutesMs = 10 * 60 * 1000;
    platform::headless::setTimeLimit(TenMinutesMs);
    writeGame(composeGame(4242, league::GameType::Simulated));
    const platform::Window desktop = createDesktop();
    EXPECT_THAT([&] { runBallpark(desktop); }, testing::ThrowsMessage<platform::headless::Failure>(
                                                   testing::AllOf(testing::HasSubstr("The plate appearance of "),
                                                                  testing::HasSubstr(" has gone on for 1000 plays"))));
}
