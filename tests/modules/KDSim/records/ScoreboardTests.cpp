/*
 * Checks the scoreboard's course through a game: the end of a half or of the game, the count, the
 * totals, and what saves, tapes and the exit event keep of them. Calls such as addOut and addBall
 * enter what happened, and update then draws the consequences, such as the next half or a new
 * count. The tests work on the shared theScoreboard and use reset to clear it before loading
 * something back.
 */
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/Books.h"

namespace ballpark {
namespace {

using ScoreboardTest = Books;

TEST_F(ScoreboardTest, KnowsWhenTheGameIsOver)
{
    const struct {
        // Inning, side at bat, outs, and the home team's lead, which is negative when it trails.
        Moment moment;
        const char* after;
        // Six outs for each full inning before this one, three more if the home team bats, and the
        // outs of this half: two outs in the bottom of the 9th give 48 + 3 + 2 = 53.
        int outsPlayed;
    } cases[] = {
        {{8, HomeTeam, 3, 5}, "Top of 9th", 48},
        {{9, Visitors, 3, 1}, "Final", 51},
        {{9, Visitors, 3, -1}, "Bottom of 9th", 51},
        {{9, Visitors, 1, 1}, "Top of 9th", 49},
        {{9, HomeTeam, 2, 1}, "Final", 53},
        {{9, HomeTeam, 3, -1}, "Final", 54},
        {{9, HomeTeam, 3, 0}, "Top of 10th", 54},
        {{10, HomeTeam, 3, 0}, "Top of 11th", 60},
        {{22, Visitors, 3, 0}, "Bottom of 22nd", 129},
        {{2, HomeTeam, 3, 0}, "Top of 3rd", 12},
    };
    for (const auto& [moment, after, outsPlayed] : cases) {
        theScoreboard.reset();
        goTo(moment);
        // A home lead ends the game after the top of the 9th or at once in the bottom, but not
        // while the visitors still have outs left. A tie goes on.
        theScoreboard.update();
        EXPECT_EQ(theScoreboard.inningText(), after);
        EXPECT_EQ(theScoreboard.outsPlayed(), outsPlayed) << after;
    }
}

TEST_F(ScoreboardTest, KeepsTheCount)
{
    for (int i = 0; i < 3; ++i) {
        home.recordPitchResult(PitchResult::InPlay);
        // The foul turns the pitch just recorded as InPlay into a foul, and a third one leaves the
        // strikes at 2.
        theScoreboard.foulStrike();
        theScoreboard.addBall();
    }
    // An out on the bases does not end the turn at bat, so the count stays.
    theScoreboard.addRunnerOut();
    theScoreboard.update();
    EXPECT_EQ((std::array{theScoreboard.balls(), theScoreboard.strikes(), theScoreboard.outs()}),
              (std::array{3, 2, 1}));
    EXPECT_EQ(home.pitcher().status.resultCounts, (std::array{0, 0, 0, 3, 0}));
    EXPECT_FALSE(theScoreboard.takeCountReset());

    // The fourth ball ends the turn: update clears the count and raises a notice that can be taken
    // once.
    theScoreboard.addBall();
    theScoreboard.update();
    EXPECT_EQ(theScoreboard.balls() + theScoreboard.strikes(), 0);
    EXPECT_TRUE(theScoreboard.takeCountReset());
    EXPECT_FALSE(theScoreboard.takeCountReset());
}

TEST_F(ScoreboardTest, GoesIntoSavesTapesAndTheResult)
{
    goTo({.inning = 31, .batting = HomeTeam, .outs = 1});
    // The run goes to the side at bat, the error to the side in the field.
    theScoreboard.addRun();
    theScoreboard.addError();
    MemBuf buffer;
    buffer.allocate(85 + 78);
    theScoreboard.saveState(buffer);
    EXPECT_TRUE(theScoreboard.saveTape(buffer));
    EXPECT_EQ(buffer.remaining(), 0);

    theScoreboard.reset();
    buffer.rewind();
    theScoreboard.loadState(buffer);
    EXPECT_EQ(theScoreboard.battingTeam(), HomeTeam);
    theScoreboard.logExitGame();
    const auto result = std::get<league::ExitGameEvent>(theEventLog.unflushed().back());
    EXPECT_EQ(result.seconds, 61 * 150 * 85 / 100);
    // Thirty full innings are 180 outs, the top of the 31st adds 3 and this half 1.
    EXPECT_EQ(result.outs, 184);
    EXPECT_EQ(result.lines[HomeTeam].inningRuns.back(), 1);
    EXPECT_EQ(result.lines[Visitors].errors, 1);

    theScoreboard.reset();
    // The board is kept in its reset state here. From position 89 only 74 of the tape's 78 bytes
    // are left, so the second loadTape fails and the board shows the 1st inning again.
    theScoreboard.backup();
    EXPECT_TRUE(theScoreboard.loadTape(buffer));
    EXPECT_EQ(theScoreboard.inningText(), "Bottom of 31st");
    buffer.setPosition(89);
    EXPECT_FALSE(theScoreboard.loadTape(buffer));
    EXPECT_EQ(theScoreboard.inningText(), "Top of 1st");
}

/// A tuning that has every man walk scores hundreds of runs in a game.
TEST_F(ScoreboardTest, HoldsTheTotalsOfAGameOfHundredsOfRuns)
{
    goTo({.inning = 3, .batting = Visitors, .outs = 0});
    // Both totals must pass 255, the most that one byte can hold.
    for (int run = 0; run < 300; ++run) {
        theScoreboard.addRun();
        theScoreboard.addHit();
    }
    theScoreboard.addLeftOnBase(280);
    EXPECT_EQ(theScoreboard.runs(Visitors), 300);
    MemBuf buffer;
    buffer.allocate(85 + 78 + 76);
    theScoreboard.saveState(buffer);
    EXPECT_TRUE(theScoreboard.saveTape(buffer));
    const TeamLine before = theScoreboard.line(Visitors);

    theScoreboard.reset();
    buffer.rewind();
    theScoreboard.loadState(buffer);
    EXPECT_EQ(theScoreboard.hits(Visitors), 300);
    EXPECT_EQ(theScoreboard.line(Visitors).leftOnBase, 280);
    theScoreboard.logExitGame();
    const auto result = std::get<league::ExitGameEvent>(theEventLog.unflushed().back());
    EXPECT_EQ(result.lines[Visitors].runs, 300);

    // A tape keeps a byte for each, and shows what fits.
    theScoreboard.backup();
    EXPECT_TRUE(theScoreboard.loadTape(buffer));
    EXPECT_EQ(theScoreboard.runs(Visitors), 255);
    EXPECT_EQ(theScoreboard.inningText(), "Top of 3rd");

    // So did an earlier save: the tape's record without the side at bat.
    const int tapeEnd = buffer.position();
    std::array<std::uint8_t, 76> narrow{};
    std::ranges::copy(buffer.bytes().subspan(85 + 2, narrow.size()), narrow.begin());
    // The record goes behind the tape, and the position is set back to its start for loadState to
    // read.
    buffer.write(narrow);
    buffer.setPosition(tapeEnd);
    theScoreboard.reset();
    theScoreboard.loadState(buffer, true);
    EXPECT_EQ(buffer.remaining(), 0);
    EXPECT_EQ(theScoreboard.line(Visitors).inningRuns, before.inningRuns);
    EXPECT_EQ(theScoreboard.hits(Visitors), 255);
}

/// And one that nobody can win goes on for thousands of innings.
TEST_F(ScoreboardTest, CountsTheInningsOfAGameThatNobodyWins)
{
    for (int half = 0; half < 2 * 300; ++half) {
        for (int out = 0; out < OutsPerHalf; ++out)
            theScoreboard.addOut();
        // Only update turns the half over, so it has to follow every third out. No run is scored,
        // so the tie never ends.
        theScoreboard.update();
    }
    EXPECT_EQ(theScoreboard.inningText(), "Top of 301st");
    theScoreboard.logExitGame();
    EXPECT_EQ(std::get<league::ExitGameEvent>(theEventLog.unflushed().back()).outs, 1800);
}

} // namespace
} // namespace ballpark
