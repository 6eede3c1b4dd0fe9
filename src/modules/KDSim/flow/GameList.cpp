/// The list of the day's games that a simulated game shows in place of the field.

#include "modules/KDSim/flow/DrawTextBox.h"
#include "modules/KDSim/flow/GameSet.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

constexpr int MaxRows = 8;
constexpr int ColumnWidth = 150;
constexpr int RowHeight = 32;
constexpr int LineHeight = 14;
constexpr int Top = 69;
constexpr int Middle = 326;

enum Ink { Finished = 16, ToCome = 20, Shadow = 31, UnderWay = 250 };

constexpr int OutsPerInning = 6;
constexpr int RegulationOuts = 54;

} // namespace

void GameSet::drawGameList(const BitmapFont& font) const
{
    const int count = static_cast<int>(list_.size());
    const int columns = std::max((count + MaxRows - 1) / MaxRows, 1);
    const int rows = (count + columns - 1) / columns;
    const auto print = [&](std::string_view text, int x, int y, int width, Ink ink) {
        DrawTextBox(font, text, {.x = x, .y = y, .width = width, .colour = ink, .shadowColour = Shadow});
    };

    for (int i = 0; i < count; ++i) {
        const ListedGame& game = list_[i];
        const int x = Middle + i / rows * ColumnWidth - columns * ColumnWidth / 2;
        const int y = Top + i % rows * RowHeight;
        const Ink ink = i < gamesFinished_ ? Finished : i == gamesFinished_ ? UnderWay : ToCome;
        for (const Side side : BothSides) {
            print(game.names[side], x, y + side * LineHeight, 92, ink);
            if (ink == Finished)
                print(std::to_string(game.runs[side]), x + 97, y + side * LineHeight, 16, ink);
        }
        if (ink == Finished && game.outs > RegulationOuts)
            print(fmt::format("({})", (game.outs + OutsPerInning - 1) / OutsPerInning), x + 118, y + LineHeight, 26,
                  ink);
    }

    if (!isExhibition()) {
        DrawTextBox(font, formatDate(),
                    {.x = 100, .y = Top + rows * RowHeight, .width = 440, .shadowColour = Shadow, .centred = true});
    }
}

} // namespace ballpark
