/// What the statistics updater makes of the books that the rosters keep.

#include "modules/KDSim/records/Books.h"
#include "modules/Tallyman/Gameout.h"

namespace ballpark {
namespace {

using tallyman::Role;

class BooksAfterTheGame : public Books {
protected:
    /// The events that the game has written so far, read as the updater reads "game.out".
    tallyman::GameContext replayed() const
    {
        league::GameRecordData start;
        for (const Side side : BothSides) {
            start.teams[side] = teams[side];
            start.teams[side].options.designatedHitter = (options & DhRule) != 0;
        }
        return tallyman::ReplayGame(start, league::writeEvents(theEventLog.unflushed()));
    }
};

TEST_F(BooksAfterTheGame, OneWhoReplacesTheDhInTheFieldPlaysAsTheDh)
{
    const int hitter = idOf(HomeTeam, BenchBat);
    goTo({.inning = 2});
    home.makeSubstitution(hitter, idOf(HomeTeam, Dh));
    goTo({.inning = 2, .batting = HomeTeam});

    tallyman::GameContext game = replayed();
    const tallyman::TeamGameBlock& books = game.box.teams[HomeTeam];
    const tallyman::RosterLine& his = *books.find(static_cast<league::PlayerId>(hitter));
    EXPECT_EQ(his.role, Role::DesignatedHitter);
    EXPECT_EQ(his.played.bits, tallyman::RoleSet::bitOf(Role::DesignatedHitter));
    EXPECT_TRUE(his.started.isEmpty());
    EXPECT_EQ(game.linesOf(HomeTeam, his.id)->batting->games, 1);
    EXPECT_EQ(books.batters.back().id, his.id);
    EXPECT_EQ(books.batters.back().slot, 8) << "the DH's";
}

} // namespace
} // namespace ballpark
