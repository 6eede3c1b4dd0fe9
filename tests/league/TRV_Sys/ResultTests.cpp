/// What a result does to the standings and the rotation, and the lists that grow with a season.

#include "league/Records/FreePlayerList.h"
#include "league/Records/GameRecordData.h"
#include "league/TRV_Sys/League/Association.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace league {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The fourth and fifth tallies take both losses of the ten-inning 4-3 game and skip the 9-0 game
// in nine. The flag passed last feeds the sixth tally alone: the visitors lost that game twice,
// but only the call with true counts there, giving 0-1.
TEST(Standings, CountAGameInEveryColumnThatItBelongsTo)
{
    const GameResult thriller{{.visitors = {.runs = 3}, .home = {.runs = 4}, .innings = 10}, {Hand::Left, Hand::Right}};
    const GameResult rout{{.visitors = {.runs = 9}, .home = {.runs = 0}, .innings = 9}};
    const auto tally = [](int wins, int losses) { return FieldsAre(wins, losses); };

    // Starting from a losing streak of 4 shows that a win sets the streak to 1 and does not add to
    // it, which would give -3.
    StandingsRecord home{.streak = -4};
    CountInStandings(home, thriller, HomeSide, true);
    EXPECT_THAT(home, FieldsAre(0, tally(1, 0), tally(1, 0), tally(1, 0), tally(1, 0), tally(1, 0), tally(1, 0), 1, 1));

    StandingsRecord visitors;
    CountInStandings(visitors, rout, VisitingSide, false);
    CountInStandings(visitors, thriller, VisitingSide, true);
    CountInStandings(visitors, thriller, VisitingSide, false);
    // A win and two losses leave a streak of -2 and the bits 1, 10, 100: each game shifts the
    // history left and puts its own result in bit 0.
    EXPECT_THAT(visitors,
                FieldsAre(0, tally(1, 2), tally(0, 0), tally(0, 0), tally(0, 2), tally(0, 2), tally(0, 1), -2, 0b100));
}

// Slots count from 0, so turn 1 belongs to 102, and his start moves the turn to 2. A fifth man of
// 0 is an empty slot, which makes 104 the last man and wraps the turn to 0. From turn 4 a start by
// 101 moves the turn to 1 without reporting a wrap. A starter outside the rotation, such as 300,
// or a turn of 200 leaves the index as it was.
TEST(Rotation, AdvancesPastTheManWhoseTurnItWas)
{
    const struct {
        PlayerId fifth;
        std::uint8_t turn;
        PlayerId starter;
        int next;
        bool wraps;
    } cases[] = {
        {105, 1, 102, 2, false}, {105, 4, 105, 0, true}, {0, 3, 104, 0, true},    {105, 1, 104, 1, false},
        {105, 4, 101, 1, false}, {0, 4, 102, 2, false},  {105, 4, 300, 4, false}, {105, 200, 101, 200, false},
    };
    for (const auto& [fifth, turn, starter, next, wraps] : cases) {
        RosterData roster;
        roster.loadFromRecord(1, {.rotationIndex = turn, .staff = {.rotation = {101, 102, 103, 104, fifth}}});
        EXPECT_EQ(roster.advanceRotation(starter), wraps);
        EXPECT_EQ(roster.record().rotationIndex, next) << int{turn} << ' ' << starter;
    }
}

TEST(FreePlayerList, GrowsAndStartsOverWhenItHasNoHeader)
{
    // Four bytes are too few for a header, so the first open starts a new list, and the second has
    // to find the first man again.
    support::writeText("list.pyf", "PPD:");
    FreePlayerList list;
    for (const PlayerId id : {900, 901}) {
        ASSERT_TRUE(list.open("list.pyf"));
        list.append(id);
        ASSERT_TRUE(list.close());
    }
    // After the tag come a size of 6, a count of 2 and the two ids, low byte first: 0x0384 is 900.
    // The size covers the two-byte count and two bytes for each id.
    EXPECT_THAT(support::readFile("list.pyf"), ElementsAre('P', 'P', 'D', ':', 6, 0, 0, 0, 2, 0, 0x84, 3, 0x85, 3));
    EXPECT_FALSE(list.open("nowhere\\list.pyf"));
}

TEST(PlayerRecord, IsNotSavedWithARatingAboveItsPotential)
{
    PlayerFile file;
    ASSERT_TRUE(file.open("new.pyr"));
    PlayerRecord player;
    player.assign(
        {.id = 100, .firstName = "Abel", .lastName = "Mercer", .potential = {.arm = 60}, .current = {.arm = 61}});
    // The answer has to be waiting before save is called, since the box comes up inside it. Saving
    // still succeeds, with the rating lowered from 61 to 60.
    platform::headless::answerBox("Assertion Failed");
    ASSERT_TRUE(player.save(file));
    EXPECT_EQ(file.read(100).value().current.arm, 60);
    EXPECT_EQ(support::readText("debug.out"), "ERROR, abr (61) EXCEEDS pbr (60) for   Abel Mercer (100)\n");
}

} // namespace
} // namespace league
