#pragma once

/// What gadgets, menus and screens draw with: a pen, a fill, a font and its colours, which stay until they are changed.

#include "toolkit/Vm/drawing/VirtualScreen.h"

namespace toolkit {

constexpr int FontCount = 6;

/// The back buffer reaches the window now.
void DrawShow();

/// For either colour of DrawSetColors.
constexpr int KeepColour = -1;
void DrawSetColors(int pen, int fill = KeepColour);
/// Filled, and framed with the pen.
void DrawBox(Rect box);

/// These two set the colours first.
void DrawRule(Point left, int width, Colour colour);
void DrawBlock(Rect box, Colour colour);

/// A font whose file is missing is font 0.
void DrawLoadFonts();
void DrawFreeFonts();
/// False for a number that no font has. A damaged font leaves the one before it in force.
bool DrawSelectFont(int font);

/// The three colours of the glyphs. A font of one bit a pixel takes the first.
using SchemeEntry = std::array<Colour, 3>;
/// Each font has a table of sixteen entries; see `scheme` for those of font 0.
SchemeEntry DrawSelectColorScheme(int font, int entry);

void DrawText(Point at, std::string_view text);
int DrawGlyphWidth(char character);
/// Without the gap and the shadow after the last character.
int DrawTextWidth(std::string_view text);
/// These two select the font.
int DrawFontTextWidth(int font, std::string_view text);
int DrawFontHeight(int font);

/// Keeps a part of the screen, and puts it back as it dies.
class SavedArea {
public:
    explicit SavedArea(Rect area) : area_(area.intersected(ShellScreen)), saved_(vm_saveArea(area_)) {}
    SavedArea(const SavedArea&) = delete;
    SavedArea& operator=(const SavedArea&) = delete;
    ~SavedArea() { vm_restoreArea(saved_, area_.origin()); }

private:
    Rect area_;
    ImageBlock saved_;
};

} // namespace toolkit
