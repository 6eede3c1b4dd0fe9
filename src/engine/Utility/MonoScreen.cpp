/*
 * Draws text into one shared array of characters, through windows that each keep their own bounds
 * and cursor. Positions are counted from the corner of the screen, not of the window. Text goes
 * from print through printCharacter to put, which makes the final check against the screen's
 * edges.
 */
#include "engine/Utility/MonoScreen.h"

#include "engine/Utility/files/File.h"

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned char FirstPrintable = 16;

char screen[MonoScreen::Rows][MonoScreen::Columns] = {};

bool onScreen(int column, int row)
{
    return column >= 0 && column < MonoScreen::Columns && row >= 0 && row < MonoScreen::Rows;
}

} // namespace

MonoScreen theMonoScreen(0, 0, MonoScreen::Columns, MonoScreen::Rows, false);

MonoScreen::MonoScreen(int left, int top, int width, int height, bool scrolls)
    : left_(left), top_(top), right_(left + width - 1), bottom_(top + height - 1), scrolls_(scrolls), column_(left),
      row_(top)
{
}

void MonoScreen::print(std::string_view text)
{
    if (!isOn())
        return;
    // Reading stops at the first zero character; without one, `find` gives `npos` and the whole
    // text is taken.
    for (const char character : text.substr(0, text.find('\0'))) {
        if (character == '\n')
            newLine();
        else if (character == '\r')
            column_ = left_;
        else if (static_cast<unsigned char>(character) >= FirstPrintable)
            printCharacter(character);
    }
}

void MonoScreen::printAt(int column, int row, std::string_view text)
{
    setCursor(column, row);
    print(text);
}

void MonoScreen::setCursor(int column, int row)
{
    if (!isOn())
        return;
    column_ = column;
    row_ = row;
}

void MonoScreen::clear()
{
    fillBox(left_, top_, right_ - left_ + 1, bottom_ - top_ + 1, ' ');
    setCursor(left_, top_);
}

void MonoScreen::fillBox(int column, int row, int width, int height, char character)
{
    const int first = std::max(column, left_);
    // In a window of columns 10 to 19, a box at 5 that is 8 wide covers 10 to 12, so 3 characters.
    // Without overlap the count is not positive and put writes nothing.
    const int last = std::min(column + width - 1, right_);
    for (int line = std::max(row, top_); line <= std::min(row + height - 1, bottom_); ++line)
        put(first, line, character, last - first + 1);
}

void MonoScreen::scroll()
{
    // Goes from the top down, so that each row is copied before it is overwritten.
    for (int row = top_; row <= bottom_; ++row) {
        for (int column = left_; column <= right_; ++column)
            put(column, row, row < bottom_ ? get(column, row + 1) : ' ');
    }
}

void MonoScreen::dump(std::string_view fileName) const
{
    File file;
    if (!isOn() || !file.create(fileName))
        return;
    for (const auto& row : screen) {
        // The length is passed because the rows do not end in a zero.
        file.print({row, Columns});
        file.print("\r\n");
    }
}

void MonoScreen::put(int column, int row, char character, int count)
{
    if (!isOn())
        return;
    for (const int end = column + count; column < end; ++column) {
        if (onScreen(column, row))
            screen[row][column] = character;
    }
}

char MonoScreen::get(int column, int row) const
{
    return isOn() && onScreen(column, row) ? screen[row][column] : '\0';
}

void MonoScreen::printCharacter(char character)
{
    if (column_ >= left_ && column_ <= right_ && row_ >= top_ && row_ <= bottom_)
        put(column_++, row_, character);
    // The wrap comes as soon as the last column is filled, so a newline straight after a full line
    // leaves an empty row.
    if (scrolls_ && column_ > right_)
        newLine();
}

void MonoScreen::newLine()
{
    column_ = left_;
    if (row_ < bottom_) {
        ++row_;
        return;
    }
    // Also brings back a cursor that was set below the window.
    row_ = bottom_;
    if (scrolls_)
        scroll();
}

} // namespace engine
