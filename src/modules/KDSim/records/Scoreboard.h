#pragma once

/// The state of the game: the line scores, the count, the outs, the inning and the clock. It turns the half-inning
/// over, knows when the game has ended, and draws itself for its window.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/records/RecordsObjects.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

constexpr int OutsPerHalf = 3;
constexpr int RegulationInnings = 9;

/// A tuning that has every man walk can score hundreds of runs in a game, so the totals take two bytes, as the result
/// of the game keeps them. An inning's runs keep one, as there.
struct TeamLine {
    static constexpr int InningSlots = 30;

    std::uint16_t runs = 0;
    std::array<std::uint8_t, InningSlots> inningRuns{}; ///< The last takes those of all later innings too.
    std::uint16_t hits = 0;
    std::uint16_t errors = 0; ///< Made by this side.
    std::uint16_t leftOnBase = 0;

    void transfer(Transfer& io);
    /// A byte for each total, as a tape keeps them and as saves did before: beyond 255 a tape shows 255.
    void transferNarrow(Transfer& io);
};

class Scoreboard {
public:
    struct ImageSize {
        int width = 0;
        int height = 0;
    };

    void reset();
    /// After each pitch or play: applies ball four and the third out, and decides whether the game is over. A final
    /// board goes on showing the situation in which the game ended.
    void update();

    int balls() const { return state_.balls; }
    int strikes() const { return state_.strikes; }
    int outs() const { return state_.outs; }
    int inning() const { return state_.inning; }
    /// In seconds of game time.
    int clock() const { return state_.clock; }
    /// By both sides together.
    int outsPlayed() const { return (2 * (inning() - 1) + isBottomHalf()) * OutsPerHalf + outs(); }
    bool isSideOut() const { return outs() >= OutsPerHalf; }
    bool isTopHalf() const { return state_.flags.test(TopHalf); }
    bool isBottomHalf() const { return !isTopHalf(); }
    bool isFinal() const { return state_.flags.test(Final); }
    /// The home side has gone ahead in its last half, and the game ends with this play, whatever the outs.
    bool isWalkOff() const { return isBottomHalf() && inning() >= RegulationInnings && lead(HomeTeam) > 0; }
    Side battingTeam() const { return state_.batting; }
    Side fieldingTeam() const { return opponentOf(state_.batting); }
    /// "Top of 1st", or "Final".
    std::string inningText() const;

    const TeamLine& line(Side side) const { return state_.lines[side]; }
    int runs(Side side) const { return line(side).runs; }
    int hits(Side side) const { return line(side).hits; }
    int errors(Side side) const { return line(side).errors; }
    /// Negative when the side is behind.
    int lead(Side side) const { return runs(side) - runs(opponentOf(side)); }

    /// Each of these tells once that something has happened since it was last asked.
    bool takeCountChanged() { return take(CountChanged); }
    bool takeCountReset() { return take(CountReset); }
    bool takeNewHalf() { return take(NewHalf); }
    bool takeRedrawn() { return take(Redrawn); }

    void addBall();
    /// The third strike is no out until the scorer has recorded it.
    void addStrike();
    void foulStrike();
    /// The batter is out.
    void addOut();
    /// Another is, and the count stands.
    void addRunnerOut();
    void resetCount();
    void addHit();
    void addError();
    void addRun();
    void addLeftOnBase(int runners);
    void addTime(int seconds);
    void setOuts(int outs);
    void setScore(int homeRuns, int visitorsRuns);

    void saveState(MemBuf& buffer) const;
    /// A save of an earlier version may keep the totals in a byte each.
    void loadState(MemBuf& buffer, bool hasNarrowTotals = false);
    bool saveTape(MemBuf& buffer) const;
    /// A failure restores the backup.
    bool loadTape(MemBuf& buffer);
    void backup() { backup_ = state_; }
    void restoreBackup();
    void logExitGame() const;

    static ImageSize imageSize();
    /// Lends the window's 8-bit pixels to draw on, and draws at once. Null takes them back.
    void attachBitmap(std::uint8_t* pixels, int width, int height, int pitch);
    /// Only when something has changed.
    void draw();

private:
    enum Flag : unsigned {
        TopHalf = 0x0001,
        Final = 0x0002,
        CountChanged = 0x0010,
        CountReset = 0x0020,
        NewHalf = 0x0040,
        Redrawn = 0x2000,
        Dirty = 0x8000,
    };

    struct State {
        Side batting = Visitors;
        Flags16 flags;
        std::array<TeamLine, SideCount> lines;
        std::uint8_t balls = 0;
        std::uint8_t strikes = 0;
        std::uint8_t outs = 0;
        std::uint16_t inning = 0; ///< A game that nobody can win goes on for thousands.
        std::uint16_t clock = 0;

        /// All but the side at bat.
        void transfer(Transfer& io);
        void transferNarrow(Transfer& io);
    };

    struct Bitmap {
        std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
    };

    bool take(Flag flag);
    void changeSides();
    TeamLine& battingLine() { return state_.lines[battingTeam()]; }

    State state_;
    State backup_;
    Bitmap bitmap_;
};

} // namespace ballpark
