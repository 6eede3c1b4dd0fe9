/*
 * Checks the arithmetic behind players: what a batter, fielder or pitcher is worth, the figures
 * derived from counters, and the making of new players from tables. Figures are expected as whole
 * thousandths, with an empty result where there is nothing to compute. The generator tests write
 * their table and name files first and load them afterwards, since the generator works from what
 * it finds in those files.
 */
#include "league/TRV_Sys/League/PlayerRecord.h"
#include "league/TRV_Sys/League/Statistics.h"
#include "league/TRV_Sys/League/generator/NameList.h"
#include "league/TRV_Sys/League/generator/PlayerGenerator.h"
#include "support/Home.h"

#include <gmock/gmock.h>
#include <numeric>

namespace {

using namespace league;
using enum FieldPosition;

// Current ratings are capped by the potential ones, so both are made equal to let the given values
// count in full.
PlayerRecord rated(PlayerRecordData data)
{
    data.potential = data.current;
    return PlayerRecord(data);
}

PlayerRecordData shortstop()
{
    PlayerRecordData data{.gamesPlayed = 160, .primaryPosition = Shortstop, .batting = {.vsLeft = 60}};
    // Games are indexed by position from pitcher at 0: 20 at second, 19 at third and 121 at short,
    // 160 in all. The fielding ratings use the same index.
    data.gamesAt = {0, 0, 0, 20, 19, 121};
    data.current = {.contact = 60, .power = 40, .speed = 70, .arm = 50, .fielding = {0, 0, 0, 60, 60, 80}};
    return data;
}

TEST(PlayerRecord, IsValuedByHandAndPosition)
{
    const PlayerRecord player = rated(shortstop());
    // The 20 games at second are an eighth of his 160 and make him eligible there. The 19 at third
    // fall one short.
    EXPECT_THAT(player.eligiblePositions(), testing::ElementsAre(0, 0, 0, 1, 0, 1, 0, 0, 0));
    EXPECT_EQ(player.bestOtherPosition(), SecondBase);

    // Against left-handers his 60 and 40 count as 72 and 48, and against right-handers as 48 and 32.
    EXPECT_EQ(player.battingValue(Hand::Left), 52 * 87 + 30 * 63);
    EXPECT_EQ(player.battingValue(Hand::Right), 52 * 63 + 30 * 47);
    // The first term is the batting value from above, 52 * 87 + 30 * 63 = 6414. The sum of 12004
    // gives 600 after the integer division, and the 50 in the next check halves it to 300.
    EXPECT_EQ(player.valueAtPosition(Hand::Left, Shortstop), (6414 + 3240 + 250 + 2100) / 20);
    EXPECT_EQ(player.valueAtPosition(Hand::Left, Shortstop, 50), 300);
    EXPECT_EQ(player.valueAtPosition(Hand::Left, ThirdBase), (7650 - 1260 + 300 + 1050) / 20) << "one game short";
    EXPECT_EQ(player.contactSpeedValue(Hand::Left), 70);
    EXPECT_EQ(player.contactPowerValue(Hand::Left), 54);
    EXPECT_LT(rated({}).valueAtPosition(Hand::Left, Shortstop), 0);

    // This player is built without rated(), which would raise his potential speed to the current
    // 70 and hide the cap of 65.
    PlayerRecordData overrated = shortstop();
    overrated.potential.speed = 65;
    EXPECT_EQ(PlayerRecord(overrated).currentRatings().speed, 65);
}

TEST(PlayerRecord, IsValuedAsAStarterOrARelieverAndByHisKnuckleball)
{
    const struct {
        std::uint8_t endurance;
        std::uint8_t knuckleball;
        int value;
    } cases[] = {{59, 0, 541}, {59, 80, 605}, {60, 0, 513}, {60, 80, 563}, {61, 70, 532}};
    for (const auto& [endurance, knuckleball, value] : cases) {
        const Ratings ratings{
            .arm = 60, .endurance = endurance, .control = 50, .pitches = {70, 0, 44, 60, 66, 0, knuckleball}};
        // The unary plus in the message turns the small integers into ints, which would otherwise
        // be printed as characters.
        EXPECT_EQ(rated({.current = ratings}).valueAtPosition(Hand::Left, Pitcher), value)
            << +endurance << " " << +knuckleball;
    }
}

TEST(PlayerRecord, TakesItsWeightsFromPly1)
{
    std::string numbers;
    // The lines hold 257 to 306. The expected weights are 26 and 27, so just the low byte of the
    // 26th and 27th numbers is used: 282 - 256 = 26. The file must be written before
    // LeagueModelInit() for it to take effect.
    for (int number = 1; number <= 50; ++number)
        numbers += std::to_string(256 + number) + "\n";
    support::writeText("ply1.txt", numbers);
    LeagueModelInit();
    EXPECT_EQ(rated(shortstop()).battingValue(Hand::Left), 26 * 87 + 27 * 63);
    LeagueModelExit();
}

TEST(Statistics, OfABatter)
{
    BattingTotals line{{{{}, 500, 100, 30, 5, 20, 90, 60, 80}, 5, 4, 3, 7, 150, 85, 12, 6}, 10};
    // The line has 155 hits in 500 at-bats, hence 310. Its 60 walks give the split 215 / 560 =
    // .384, from hits, walks and at-bats alone, while the full totals reach 385.
    const std::pair<Figure, int> figures[] = {{BattingAverage(line), 310},
                                              {OnBaseAverage(line), 385},
                                              {SluggingAverage(line), 510},
                                              {OnBasePlusSlugging(line), 895},
                                              {IsolatedPower(line), 200},
                                              {SecondaryAverage(line), 344},
                                              {TotalAverage(line), 920},
                                              {PlateAppearances(line), 575},
                                              {RunsCreated(line), 97},
                                              {StrikeoutsPerWalk(line), 1333},
                                              {OnBaseAverage(BattingSplit{line}), 384}};
    for (const auto& [figure, expected] : figures)
        EXPECT_EQ(figure, expected);

    const BattingSplit vsLeft{{.atBats = 145, .homeRuns = 8}};
    // The other side is what remains of the total: 500 - 145 = 355 at-bats and 20 - 8 = 12 home
    // runs.
    EXPECT_EQ(OppositeSplit(vsLeft, line).atBats, 355);
    EXPECT_EQ(OppositeSplit(vsLeft, line).homeRuns, 12);
    EXPECT_EQ(BattingAverage(BattingTotals{}), std::nullopt);
    EXPECT_EQ(Hits(BattingTotals{}), 0);
    // A single counter without a value leaves the hits without one too. Nothing can be subtracted
    // from such a total, so the known split comes back as it is.
    line.atBats = NoValue;
    EXPECT_EQ(Hits(line), std::nullopt);
    EXPECT_EQ(OppositeSplit(vsLeft, line), vsLeft);
}

TEST(Statistics, OfAPitcherAndAFielder)
{
    const struct {
        Counter outs, earnedRuns, singles, strikeouts;
        Figure earnedRunAverage, runnersPerInning, strikeoutsPerNine;
    } cases[] = {{602, 77, 251, 180, 3453, 1255, 8073},
                 {2, 0, 1, 2, 0, 9999, 27000},
                 {0, 2, 0, 1, 999'999, std::nullopt, 9999},
                 {0, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt}};
    // Runners are divided by whole innings: 602 outs are 200 innings, and 251 / 200 gives 1255.
    // Two outs are no whole inning, so one runner yields the ceiling of 9999. Without any outs, a
    // count above 0 gives a ceiling and a count of 0 gives no figure.
    for (const auto& one : cases) {
        PitchingTotals line;
        line.outs = one.outs;
        line.earnedRuns = one.earnedRuns;
        line.singles = one.singles;
        line.strikeouts = one.strikeouts;
        EXPECT_EQ(EarnedRunAverage(line), one.earnedRunAverage);
        // Taking an empty split from the line leaves the whole line, so the average must be the
        // same.
        EXPECT_EQ(EarnedRunAverage(OppositeSplit({}, line)), one.earnedRunAverage);
        EXPECT_EQ(WalksAndHitsPerInning(line), one.runnersPerInning);
        EXPECT_EQ(StrikeoutsPerNine(line), one.strikeoutsPerNine);
    }

    const FieldingLine fielder{.outsPlayed = 4000, .games = 150, .putouts = 250, .assists = 450, .errors = 20};
    EXPECT_EQ(FieldingPercentage(fielder), 972);
    // The factor goes by outs played and not by games: 27 * 700 / 4000 = 4.725, where 700 chances
    // in 150 games would give 4.667.
    EXPECT_EQ(RangeFactor(fielder), 4725);
}

const engine::DayNumber Today(1998, 7, 4);

PlayerRecordData generated(const PgdBlock& tables, FieldPosition position)
{
    // The tables are written before load() reads them. The result of load() is not checked, so
    // that a test can also go on with unusable tables.
    support::writeFile(PgdBlock::FileName, tables.fileContents());
    PlayerGenerator generator;
    PlayerRecordData player{.id = 900};
    generator.load();
    generator.generate(player, position, PlayerKind::FreeAgent, Today);
    return player;
}

TEST(PlayerGenerator, MakesPlayersWhoCanPlay)
{
    const auto generator = PlayerGeneratorFactory(StandardGenerator);
    ASSERT_TRUE(generator->load());
    int contact = 0;
    for (int i = 0; i < 400; ++i) {
        // The id has to survive, while the 3 days of rest are there to be reset to 0.
        PlayerRecordData player{.id = 900, .restDays = 3};
        const std::optional<int> freshness = generator->generate(player, std::nullopt, PlayerKind::FreeAgent, Today);
        EXPECT_EQ(freshness, player.current.endurance + 51);
        EXPECT_TRUE(player.id == 900 && player.restDays == 0 && !player.lastName.empty());
        EXPECT_EQ(player.gamesAt[player.primaryPosition], 1);
        for (std::size_t rating = 0; rating < Ratings::Count; ++rating)
            EXPECT_TRUE(player.current[rating] <= player.potential[rating] && player.potential[rating] <= 99);
        if (player.primaryPosition == Pitcher)
            EXPECT_GE(std::ranges::max(player.current.pitches), 30);
        else
            contact += player.current.contact;
    }
    const PerPosition<std::int32_t> counts = generator->positionCounts();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 400);
    EXPECT_NEAR(counts[Pitcher], 176, 40);
    // Contact was summed for non-pitchers only, so the pitchers are taken out of the divisor as
    // well.
    EXPECT_NEAR(contact / (400.0 - counts[Pitcher]), 45, 6);
}

TEST(PlayerGenerator, GrowsAPlayerOnceForEachYearFrom18To49)
{
    // All of his 250 points can only go to contact, which is full at 99. He starts at a third of that.
    PgdBlock tables = PgdBlock::load().value();
    tables.tier.freeAgent = {125, 125, 1};
    tables.battingWeights[Catcher] = {1, 0, 0, 0, 0};
    // 34 percent of 99 is 33.66, cut to 33. This is what a 16-year-old keeps, as no year of growth
    // has begun for him.
    tables.youth.skill = {34};
    tables.growthLuck = {1};
    tables.growth.fill({1});
    // With one name in the list the draw is certain. At 24 characters it is also long enough to
    // show the cut to 16.
    support::writeFile(LastNamesFile, NameListContents({"Quackenbush-Throckmorton"}));

    const std::pair<std::int8_t, int> contactAtAge[] = {{16, 33}, {18, 34}, {60, 96}};
    for (const auto& [age, contact] : contactAtAge) {
        tables.age.freeAgent = {age};
        const PlayerRecordData player = generated(tables, Catcher);
        EXPECT_EQ(player.potential.contact, 99);
        EXPECT_EQ(player.current.contact, contact) << +age;
        EXPECT_EQ(player.lastName, "Quackenbush-Thro");
    }
}

TEST(PlayerGenerator, GeneratesNobodyWithoutItsTables)
{
    // The file exists but its tables are empty. The player must come back with nothing set except
    // the id he was given.
    EXPECT_EQ(generated(PgdBlock{}, Catcher), PlayerRecordData{.id = 900});
    support::writeText(PgdBlock::FileName, "PGD:");
    EXPECT_FALSE(PlayerGenerator().load());
    support::writeText(LastNamesFile, "not a list of names");
    EXPECT_EQ(DrawName(LastNamesFile), "");
}

TEST(PlayerGenerator, KeepsItsTablesWhereTheFileHasThem)
{
    // Nine fields get the values 1 to 9 in the order of their place in the file, so two that
    // changed places would show up as wrong numbers.
    PgdBlock tables;
    tables.tier.freeAgent.base = 1;
    tables.battingWeights[Pitcher][0] = 2;
    tables.hands[Pitcher][0].percent = 3;
    tables.repertoire.pointsEach = 4;
    tables.pitchWeights[1][0][0] = 5;
    tables.pull.base = 6;
    tables.growth[0][0] = 7;
    tables.secondPosition[Pitcher].chance = 8;
    tables.secondPositionPercent.sides = 9;
    const platform::Bytes file = tables.fileContents();
    int value = 0;
    // Offsets are counted from the start of the tables, which follow 8 other bytes: the first
    // value is expected at byte 54. The checked at() throws if the file is too short.
    for (const std::size_t offset : {46, 73, 185, 367, 408, 469, 506, 845, 937})
        EXPECT_EQ(file.at(8 + offset), ++value) << offset;
}

} // namespace
