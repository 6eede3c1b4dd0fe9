#pragma once

/// The game's 256 colours, with their fades and cycling. It only publishes them: once a frame the main window takes
/// what has changed and hands it to the display.

#include "platform/drawing/Color.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine::VmPalette {

using platform::Color;
using platform::ColorTable;

/// The colours in the bytes of a "PAL:" file; none if they are anything else.
std::optional<ColorTable> decode(std::span<const std::uint8_t> file);

/// A file that cannot be read changes nothing, in any of these three.
bool readFile(ColorTable& palette, std::string_view fileName);
bool loadRange(ColorTable& palette, std::string_view fileName, int first, int count);
bool load(std::string_view fileName);

/// Makes it the base palette, from which fades start, and publishes it.
void set(const ColorTable& palette);
/// Publishes the base palette again.
void restore();
void blackout();

/// An entry of the base palette. Setting one publishes nothing.
Color entry(std::uint8_t index);
void setEntry(std::uint8_t index, Color colour);

/// Every colour goes to that of one entry, and back, in steps out of 640. Neither waits between its steps.
void fadeToColour(std::uint8_t index, int step);
void fadeFromColour(std::uint8_t index, int step);

/// Spreads the entries evenly between the first and the last of them.
void ramp(ColorTable& palette, int first, int count);

/// Each cycle() turns these entries upward by `step`. There is room for four ranges; a negative `first` drops them all.
bool addCycleRange(int first, int count, int step);
void cycle();

/// What was published last.
const ColorTable& output();
/// Whether anything was published since this was last asked.
bool takeChanged();

} // namespace engine::VmPalette
