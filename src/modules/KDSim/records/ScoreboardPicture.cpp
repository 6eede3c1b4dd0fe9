/// The scoreboard as the broadcast shows it.

#include "engine/Graphics/BitmapFont.h"
#include "engine/Math/Integer.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/DrawTextBox.h"
#include "modules/KDSim/state/Game.h"

#include <numeric>

namespace ballpark {
namespace {

// Paints the scoreboard into a pixel buffer that the caller lends. attachBitmap keeps the buffer
// and forces a first drawing; draw then repaints the whole picture when the Dirty flag is set, and
// sets Redrawn when it has finished. The drawing helpers write to whatever surface VmGraph has
// current, so they depend on the SurfaceScope that draw opens before it calls them. The constants
// are pixel positions that have to agree with the blank board image underneath.
constexpr int InkColour = 16;
constexpr int ShadeColour = 31;

constexpr int TextLeft = 9;
constexpr int HeadingRow = 6;
// Indexed by Side, so the order has to follow that enum.
constexpr int TeamRows[SideCount] = {28, 48};
constexpr int NameWidth = 100;
/// Glyphs of the game's font.
constexpr char AtBatMark = '\x80';
constexpr char InFieldMark = '\x81';

// Nine innings have a box of their own, and the tenth box takes everything from the tenth inning
// on.
constexpr int InningColumns = 10;
constexpr int FirstBoxLeft = 130;
constexpr int BoxWidth = 14;
constexpr int BoxHeight = 16;
constexpr int BoxSpacing = 18;
constexpr int BoxCentre = 8;
/// The innings come in threes.
constexpr int GroupSpacing = 58;

constexpr int RunsCentre = 337;
constexpr int HitsCentre = 356;
constexpr int ErrorsCentre = 375;

constexpr int CountLeft = 418;
constexpr int BallsRow = 6;
constexpr int StrikesRow = 27;
constexpr int OutsRow = 48;

const DBMImage& blankBoard()
{
    return theGame.pictures().array(ScoreboardPictures).image(0);
}

void letter(std::string_view text, int x, int y, int width = 0)
{
    DrawTextBox(theGame.font(), text,
                {.x = x, .y = y, .width = width, .colour = InkColour, .shadowColour = ShadeColour});
}

void centreNumber(int number, int x, int y)
{
    // A text 7 pixels wide starts 3 pixels left of x, as the half is rounded down.
    const std::string text = std::to_string(number);
    letter(text, x - theGame.font().textWidth(text) / 2, y);
}

/// The last column has all the extra innings.
int runsInColumn(const TeamLine& line, int column)
{
    // Column 2 adds up just entry 2, while column 9 adds entry 9 and all after it. The line must
    // have an entry for the column asked for.
    const auto first = line.inningRuns.begin() + column;
    return std::accumulate(first, column == InningColumns - 1 ? line.inningRuns.end() : first + 1, 0);
}

void drawInnings(const Scoreboard& board, Side side)
{
    VmGraph::fillOn = true;
    VmGraph::fillColour = VmGraph::lineColour = ShadeColour;
    // An inning of 0 still gives one column, and a twelfth inning gives ten.
    for (int column = 0; column < ClampInt(board.inning(), 1, InningColumns); ++column) {
        // Columns count from 0. In the twelfth inning the last column stands for the tenth, so it
        // counts as past and shows its sum even if that is 0.
        const bool isPastInning = column + 1 < board.inning();
        const bool hasBegun = isPastInning || side == Visitors || board.isBottomHalf();
        const bool isOver = isPastInning || (side == Visitors && board.isBottomHalf());
        // If this half has not begun, no later one has.
        if (!hasBegun)
            break;

        // Column 4 is the second box of the second group: 130 + 58 + 18 = 206.
        const int left = FirstBoxLeft + GroupSpacing * (column / 3) + BoxSpacing * (column % 3);
        VmGraph::drawRect(left, TeamRows[side], BoxWidth, BoxHeight);
        const int runs = runsInColumn(board.line(side), column);
        // A half still being played shows its runs at once, but a zero waits until the half is
        // over.
        if (isOver || runs != 0)
            centreNumber(runs, left + BoxCentre, TeamRows[side]);
    }
}

void drawTeam(const Scoreboard& board, Side side)
{
    const int row = TeamRows[side];
    letter((side == board.battingTeam() ? AtBatMark : InFieldMark) + gameHost().teamName(side), TextLeft, row,
           NameWidth);
    centreNumber(board.runs(side), RunsCentre, row);
    centreNumber(board.hits(side), HitsCentre, row);
    centreNumber(board.errors(side), ErrorsCentre, row);
    drawInnings(board, side);
}

} // namespace

Scoreboard::ImageSize Scoreboard::imageSize()
{
    return {blankBoard().width(), blankBoard().height()};
}

// The pixels must stay valid while they are attached, because later calls of draw write to them.
void Scoreboard::attachBitmap(std::uint8_t* pixels, int width, int height, int pitch)
{
    bitmap_ = {pixels, width, height, pitch};
    // Without this flag the call of draw below would do nothing.
    state_.flags.set(Dirty);
    state_.flags.clear(Redrawn);
    draw();
}

void Scoreboard::draw()
{
    // The bitmap is tested first, so that without one the Dirty flag is not taken and the change
    // waits for a later drawing.
    if (!bitmap_.pixels || !take(Dirty))
        return;

    const VmGraph::SurfaceScope surface(bitmap_.pixels, bitmap_.width, bitmap_.height, bitmap_.pitch);
    // The blank board goes first, as it has to cover the old figures.
    blankBoard().draw(0, 0);
    letter(inningText(), TextLeft, HeadingRow);
    for (const Side side : BothSides)
        drawTeam(*this, side);
    letter(std::to_string(balls()), CountLeft, BallsRow);
    letter(std::to_string(strikes()), CountLeft, StrikesRow);
    letter(std::to_string(outs()), CountLeft, OutsRow);
    state_.flags.set(Redrawn);
}

} // namespace ballpark
