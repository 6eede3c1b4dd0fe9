/// The card's rules, the grid, the statistics' values and the stat sets' files.

#include "modules/lineup/LineupEdits.h"
#include "modules/lineup/Req/Tmrsutil.h"
#include "platform/Files.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace lineup {
namespace {

using namespace league;
using enum FieldPosition;

/// The starter is 1, and each fielder has his scorer's number. 20 is on the bench.
TeamBlock card(bool designatedHitter)
{
    // Without the designated hitter the starter bats ninth, so 1 fills that slot. With him, 10
    // bats ninth and 1 is nowhere in the order.
    const PlayerId ninth = designatedHitter ? 10 : 1;
    TeamBlock team;
    team.options.designatedHitter = designatedHitter;
    team.starter = 1;
    team.battingOrder = {2, 3, 4, 5, 6, 7, 8, 9, ninth};
    // The last place belongs to the designated hitter. It holds NoPlayer when the card is made
    // without him.
    team.fielders = {{2, 3, 4, 5, 6, 7, 8, 9, designatedHitter ? ninth : NoPlayer}};
    return team;
}

TEST(LineupEdits, KeepTheFieldAndTheOrderToTheSameMen)
{
    TeamBlock team = card(false);
    // Slot 8 is the pitcher's when there is no designated hitter, and the hitter's place in the
    // field is closed too. Both edits must be refused and leave the card as it was.
    putInBattingSlot(team, 20, 8, false);
    putAtPosition(team, 20, DesignatedHitter);
    EXPECT_EQ(team, card(false));

    // Man 4 already bats, so he trades slots with 2 and nobody moves in the field. Then 20 takes
    // over slot 1 and first base from 3, 6 and 2 trade places in the field, 21 takes both of 9's
    // places, and 22 takes the ninth slot from 1.
    putInBattingSlot(team, 4, 0, false);
    EXPECT_EQ(team.fielders, card(false).fielders);
    putInBattingSlot(team, 20, 1, false);
    putAtPosition(team, 6, Catcher);
    putAtPosition(team, 21, RightField);
    makeStarter(team, 22);
    EXPECT_EQ(team.battingOrder, (BattingOrder{4, 20, 2, 5, 6, 7, 8, 21, 22}));
    EXPECT_EQ(team.fielders, (Alignment{{6, 20, 4, 5, 2, 7, 8, 21, 0}}));

    team = card(true);
    // Neither the starter nor a man already in the field may become the designated hitter.
    putAtPosition(team, 1, DesignatedHitter);
    putAtPosition(team, 5, DesignatedHitter);
    EXPECT_EQ(team, card(true));
    // Man 3 leaves first base to pitch, so the old starter inherits both his base and slot 1 in
    // the order.
    makeStarter(team, 3);
    EXPECT_EQ(team.fielders[FirstBase], 1);
    EXPECT_EQ(team.battingOrder[1], 1);
}

TEST(StatGrid, PutsMissingValuesLastAndBreaksTiesByTheNextKey)
{
    StatGrid grid;
    const std::pair<int, const char*> rows[] = {{-1, "a"}, {300, "d"}, {450, "b"}, {300, "c"}};
    for (const auto& [value, name] : rows) {
        const int row = grid.addRow();
        grid.set(row, 0, {ValueType::Average, value});
        grid.set(row, 1, {.type = ValueType::Text, .text = name});
    }
    // A key is a column counted from 1, and its sign turns the order round. Key 1 puts the highest
    // average first, yet key 2 reads from a to z. The row with -1 stays last under both 1 and -1,
    // and c comes before d both times because key 2 settles the tie at 300.
    for (const auto& [key, expected] : {std::pair(1, "bcda"), std::pair(-1, "cdba"), std::pair(-2, "dcba")}) {
        grid.sort(std::array{key, 2});
        std::string order;
        for (int row = 0; row < grid.rowCount(); ++row)
            order += grid.get(row, 1).text;
        EXPECT_EQ(order, expected);
    }
}

TEST(StatList, ShowsEachStatisticUnderItsOwnHeading)
{
    Association association;
    ASSERT_EQ(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
    const PlayerRecord player = association.loadPlayer(association.teamAt(1)->rotationStarter(0)).value();
    StatSuperFileHandle& statistics = association.openStats();
    ASSERT_TRUE(statistics.openTotals() && statistics.openPitchingSplits());
    PitchingTotals totals;
    // Only the total and the home split are written, so the road figures come by subtraction: the
    // average is (9 - 3) / (12 - 4) = .750, and the ERA is 1 run over 2 outs, 1 * 27 / 2 = 13.50.
    totals.atBats = 12, totals.singles = 9, totals.outs = 3, totals.earnedRuns = 4, totals.wins = 2;
    PitchingSplit atHome;
    atHome.atBats = 4, atHome.singles = 3, atHome.outs = 1, atHome.earnedRuns = 3;
    statistics.writeRecord(totals, StatPeriod::Week, player.id(), StatType::Pitching);
    statistics.writeRecord(atHome, StatPeriod::Week, player.id(), splitOf(StatType::Pitching, Split::AtHome));

    StatListContext list;
    list.bind(association, *association.teamAt(1));
    const struct {
        StatId id;
        const char* heading;
        const char* shown;
    } cases[] = {{4, "Pos", "P"},       {48, "AVG", ""},          {238, "IP", "1.0"},       {247, "H", "9"},
                 {274, "ERA", "36.00"}, {278, "H/9", "81.00"},    {330, "ERA Hm", "81.00"}, {340, "AVG Rd", ".750"},
                 {343, "W Rd", "2"},    {350, "ERA Rd", "13.50"}, {482, "Pct Sep", ""},     {483, "", ""}};
    for (const auto& [id, heading, shown] : cases) {
        StatGrid grid;
        list.fillRow(grid, player, StatPeriod::Week, {id});
        EXPECT_EQ(list.shortName(id), heading);
        EXPECT_EQ(grid.get(0, 0).shown(), shown) << heading;
    }
    for (StatId id = 0; id < stat::Count; ++id)
        EXPECT_NE(StatCellFiller({.team = association.teamAt(1)}, player, StatPeriod::Week).cell(id).type,
                  ValueType::Empty)
            << id;

    // The byte holds 244, which is -12 as a signed number, and must be shown as 12. The context is
    // empty here, so this cell has to do without a team.
    const PlayerRecord retired({.id = FirstPlayerId, .experience = static_cast<std::uint8_t>(-12)});
    EXPECT_EQ(StatCellFiller({}, retired, StatPeriod::Week).cell(stat::Experience).shown(), "12");
}

TEST(StatSet, RefusesBadFilesAndNamesAndNumbersTheNewOnes)
{
    StatSet set;
    ASSERT_TRUE(set.load("rates.sts"));
    platform::Bytes file = support::readFile("StatSets\\_default.sts");
    EXPECT_EQ(file.size(), 117U);
    // The copy is made before the extra byte is added, so its contents are good and only the path
    // can be the reason for refusing it.
    support::writeFile("outside.sts", file);
    file.push_back(0);
    support::writeFile("StatSets\\long.sts", file);
    EXPECT_FALSE(set.load("long.sts"));
    EXPECT_FALSE(set.load("..\\outside"));
    EXPECT_FALSE(set.save("..\\outside"));
    // The refused calls must leave the set that was loaded before them as it was.
    EXPECT_EQ(set.fileName + set.displayName, "rates.stsRates");

    for (const char* name : {"KD0.sts", "KD1.sts"}) {
        EXPECT_TRUE(set.saveAsNew());
        EXPECT_EQ(set.fileName, name);
    }
}

} // namespace
} // namespace lineup
