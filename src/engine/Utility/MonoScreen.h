#pragma once

#include "engine/Utility/Switchable.h"

#include <string_view>

namespace engine {

/// A window on the debug text screen of 80 by 25 characters, which all of them share. While it is off it does nothing.
class MonoScreen : public Switchable {
public:
    static constexpr int Columns = 80;
    static constexpr int Rows = 25;

    /// In a window that scrolls, text wraps at the right edge, and a new line below the last moves the rest up.
    MonoScreen(int left, int top, int width, int height, bool scrolls);

    void print(std::string_view text);
    void printAt(int column, int row, std::string_view text);
    void setCursor(int column, int row);
    void clear();
    void fillBox(int column, int row, int width, int height, char character);
    void scroll();

    /// Writes the whole screen to a text file.
    void dump(std::string_view fileName = "mono.log") const;

    /// These two reach the whole screen. What lies outside it is ignored, and reads as 0.
    void put(int column, int row, char character, int count = 1);
    char get(int column, int row) const;

private:
    void printCharacter(char character);
    void newLine();

    int left_;
    int top_;
    int right_;
    int bottom_;
    bool scrolls_;
    int column_;
    int row_;
};

/// Covers the whole screen and does not scroll.
extern MonoScreen theMonoScreen;

} // namespace engine
