#pragma once

/// Tintbox owns the one palette of the whole program. Entries 0..9 and 246..255 are the display's fixed colours; the
/// rest belong to whichever module is running, and stay as it left them.

#include "platform/drawing/Palette.h"
#include "platform/windows/Window.h"

#include <span>
#include <string_view>

namespace tintbox {

constexpr unsigned FirstOwnEntry = 10;
constexpr unsigned OwnEntryCount = 236;

struct PaletteEntry {
    /// The entry may change while it is on the screen.
    static constexpr std::uint8_t Reserved = 1;

    platform::Color color;
    std::uint8_t flags = 0;

    bool operator==(const PaletteEntry&) const = default;
};

const platform::Palette* palGetHPal();
int palGetNumColors();

/// Each setter refuses a first entry that is a fixed one, and stops before the upper fixed ones. The result is true
/// when the caller must redraw to show the change, which on a display with a palette it never must.
bool palSetColor(unsigned index, platform::Color color);
bool palSetColors(unsigned first, std::span<const platform::Color> colors);
bool palSetColorsPE(unsigned first, std::span<const PaletteEntry> entries);
/// Sets the program's own entries from a RIFF palette file; those that a short file lacks become black.
bool palLoadRiffPal(std::string_view path);

/// Black beyond the last entry.
platform::Color palGetColor(unsigned index);
/// These give the number of entries read.
int palGetColors(unsigned first, std::span<platform::Color> colors);
int palGetColorsPE(unsigned first, std::span<PaletteEntry> entries);

/// For the palette messages of a window. No other program shares our display's palette, so it is always in place, and
/// these have no entries to map anew.
int pal_OnQueryNewPalette(platform::Window window);
void pal_OnPaletteChanged(platform::Window window, platform::Window changedBy);
void pal_OnActivate(platform::Window window, bool active);
void pal_OnPaletteIsChanging(platform::Window window, platform::Window changingBy);

} // namespace tintbox
