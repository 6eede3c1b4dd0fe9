#include "platform/Files.h"
#include "simgames/season/Books.h"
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

} // namespace

TEST(Season, ComesOutLikeARealOne)
{
    const std::vector<platform::Bytes> games = simulate("--count 400 --jobs 4");
    ASSERT_EQ(games.size(), 400u);
    LeagueTotals totals;
    TalentTotals talent;
    for (const platform::Bytes& game : games) {
        totals.addGame(game);
        talent.addGame(game);
    }

    // So few games leave this much to luck.
    for (const Rate& rate : totals.rates()) {
        const double slack = (rate.high - rate.low) / 2.5;
        EXPECT_GE(rate.measured, rate.low - slack) << rate.name;
        EXPECT_LE(rate.measured, rate.high + slack) << rate.name;
    }
    for (const auto& [name, rate] : totals.otherRates())
        EXPECT_GT(rate, 0) << name;

    EXPECT_GT(talent.averageByContact().best, talent.averageByContact().worst + .030);
    EXPECT_GT(talent.homeRunsByPower().best, 1.5 * talent.homeRunsByPower().worst);
    EXPECT_GT(talent.winsByStrength().best, talent.winsByStrength().worst);
}

TEST(Season, ASeedGivesTheSameGameHoweverTheWorkIsShared)
{
    const std::vector<platform::Bytes> alone = simulate("--seed 1000 --count 12 --jobs 1");
    ASSERT_EQ(alone.size(), 12u);
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_EQ(simulate("--seed 1004 --count 8 --jobs 3"), std::vector(alone.begin() + 4, alone.end()));
}

TEST(Season, APlayThatWillNotEndIsCutOffAndCounted)
{
    // Everybody takes a minute and a half from base to base.
    support::writeText("PB.INI", "[PlayBalance]\r\nspeedBase=1\r\nspeedPct=0\r\n");
    writeGame(composeGame(1, league::GameType::Simulated));
    runBallpark(createDesktop());
    EXPECT_GT(playsCutOff(), 0);
}

TEST(Season, ATuningFileAtTheLimitsGivesGamesThatEndAndBalance)
{
    // Each of these once had every man walk, filling the disk, or nobody score for hundreds of innings.
    const struct {
        const char* tuning;
        std::uint32_t seed;
    } cases[] = {
        {"pitchRatVariationBase=-10000", 11},
        {"effCOPct=-10000", 11},
        {"computerCatchDist=10000", 11},
        {"ballAirResistancePct=10000", 12},
    };
    const platform::Window desktop = createDesktop();
    for (const auto& [tuning, seed] : cases) {
        SCOPED_TRACE(tuning);
        support::writeText("PB.INI", fmt::format("[PlayBalance]\r\n{}\r\n", tuning));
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
