/// The list of the day's games that a simulated game shows in place of the field.

#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/DrawTextBox.h"
#include "modules/KDSim/state/GameSet.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

constexpr int MaxRows = 8;
constexpr int ColumnWidth = 150;
constexpr int RowHeight = 32;
constexpr int LineHeight = 14;
constexpr int Top = 69;
constexpr int Middle = 326;

// The ink is also the state of the game: drawGame() prints runs and extra innings only for
// Finished.
enum Ink { Finished = 16, ToCome = 20, Shadow = 31, UnderWay = 250 };

/// The columns of one game's lines.
struct Column {
    int x;
    int width;
};

constexpr Column Name{0, 92};
constexpr Column Runs{97, 16};
constexpr Column ExtraInnings{118, 26};
constexpr Column DateLine{100, 440};

constexpr int OutsPerInning = SideCount * OutsPerHalf;
constexpr int RegulationOuts = 9 * OutsPerInning;

void drawGame(const BitmapFont& font, const GameSet::ListedGame& game, int x, int y, Ink ink)
{
    // The side serves as the line number too, which puts the two teams LineHeight apart.
    const auto print = [&](std::string_view text, Column column, Side line) {
        DrawTextBox(font, text,
                    {.x = x + column.x,
                     .y = y + line * LineHeight,
                     .width = column.width,
                     .colour = ink,
                     .shadowColour = Shadow});
    };
    for (const Side side : BothSides) {
        print(game.names[side], Name, side);
        if (ink == Finished)
            print(std::to_string(game.runs[side]), Runs, side);
    }
    // A part inning counts as a whole one: 58 outs give (58 + 5) / 6 = 10 and print "(10)". With
    // 54 outs or fewer nothing is added.
    if (ink == Finished && game.outs > RegulationOuts)
        print(fmt::format("({})", (game.outs + OutsPerInning - 1) / OutsPerInning), ExtraInnings, HomeTeam);
}

} // namespace

void GameSet::drawGameList(const BitmapFont& font) const
{
    const int count = static_cast<int>(list_.size());
    // Twenty games give (20 + 7) / 8 = 3 columns and (20 + 2) / 3 = 7 rows, so the columns are
    // evenly filled. The lower limit of 1 keeps an empty list from dividing by zero in the next
    // line.
    const int columns = std::max((count + MaxRows - 1) / MaxRows, 1);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const Ink ink = i < gamesFinished_ ? Finished : i == gamesFinished_ ? UnderWay : ToCome;
        // Fills downwards, then to the right, with the block centred on Middle. With 3 columns of
        // 7 rows, game 9 is in column 1, row 2: x = 326 + 150 - 225 = 251 and y = 69 + 64 = 133.
        drawGame(font, list_[i], Middle + i / rows * ColumnWidth - columns * ColumnWidth / 2,
                 Top + i % rows * RowHeight, ink);
    }

    if (!isExhibition()) {
        DrawTextBox(font, formatDate(),
                    {.x = DateLine.x,
                     .y = Top + rows * RowHeight,
                     .width = DateLine.width,
                     .shadowColour = Shadow,
                     .centred = true});
    }
}

} // namespace ballpark
