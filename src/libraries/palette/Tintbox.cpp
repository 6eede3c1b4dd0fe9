/*
 * Reads and changes the screen palette, and keeps a byte of flags beside each of its 256 entries.
 * Writers are clipped to the program's own entries and all end in palSetColors, while readers
 * reach the whole table. Since palSetColors also resets the flags of what it writes, a caller with
 * flags of its own must store them afterwards.
 */
#include "libraries/palette/Tintbox.h"

#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>

namespace tintbox {

using platform::Color;
using platform::Palette;

namespace {

constexpr unsigned EntryCount = 256;
// One past the last own entry: 10 + 236 = 246.
constexpr unsigned EndOfOwnEntries = FirstOwnEntry + OwnEntryCount;
constexpr std::size_t RiffHeaderSize = 24;

// At the start the program's own entries are Reserved and the fixed ones have no flags.
std::array<std::uint8_t, EntryCount> theFlags = [] {
    std::array<std::uint8_t, EntryCount> flags{};
    std::fill_n(flags.begin() + FirstOwnEntry, OwnEntryCount, PaletteEntry::Reserved);
    return flags;
}();

// How many of `count` entries may be written from `first` on. From 240, a request for 20 is cut to
// 246 - 240 = 6. From 5 the answer is 0, even if the range would run on into the own entries.
std::size_t settableCount(unsigned first, std::size_t count)
{
    return first < FirstOwnEntry || first >= EndOfOwnEntries ? 0
                                                             : std::min<std::size_t>(count, EndOfOwnEntries - first);
}

// The test of `first` guards the unsigned subtraction, which would wrap past 256. From 250, a
// request for 10 gives 6.
std::size_t readableCount(unsigned first, std::size_t count)
{
    return first >= EntryCount ? 0 : std::min<std::size_t>(count, EntryCount - first);
}

} // namespace

const Palette* palGetHPal()
{
    return &Palette::screen();
}

int palGetNumColors()
{
    return EntryCount;
}

bool palSetColor(unsigned index, Color color)
{
    return palSetColors(index, {&color, 1});
}

bool palSetColors(unsigned first, std::span<const Color> colors)
{
    const std::size_t count = settableCount(first, colors.size());
    if (count == 0)
        return false;
    std::fill_n(theFlags.begin() + first, count, PaletteEntry::Reserved);
    Palette::screen().set(static_cast<int>(first), colors.first(count));
    return !platform::systemInfo().hasPalette;
}

bool palSetColorsPE(unsigned first, std::span<const PaletteEntry> entries)
{
    // Clipped before the copy, so at most 236 colours are written to the table. A refused first
    // entry leaves the span empty, and the rest then does nothing.
    entries = entries.first(settableCount(first, entries.size()));
    platform::ColorTable colors;
    std::ranges::transform(entries, colors.begin(), &PaletteEntry::color);
    const bool mustRedraw = palSetColors(first, std::span(colors).first(entries.size()));
    // Has to come after palSetColors, which marks the same entries Reserved.
    for (const PaletteEntry& entry : entries)
        theFlags[first++] = entry.flags;
    return mustRedraw;
}

bool palLoadRiffPal(std::string_view path)
{
    const auto file = platform::files::read(path);
    if (!file)
        return false;

    platform::ByteReader in(*file);
    in.skip(RiffHeaderSize);
    platform::ColorTable colors;
    for (Color& color : colors) {
        // Items in braces are evaluated from left to right, so the three reads follow the order of
        // the bytes in the file.
        color = {in.u8(), in.u8(), in.u8()};
        in.skip(1);
    }
    // The file's entries keep their own numbers: its first ten are read but passed over, and
    // palSetColors cuts the remaining 246 to 236.
    return palSetColors(FirstOwnEntry, std::span(colors).subspan(FirstOwnEntry));
}

Color palGetColor(unsigned index)
{
    // An index past 255 reads nothing, so this initial value is what the caller gets.
    Color color;
    palGetColors(index, {&color, 1});
    return color;
}

// Elements of `colors` beyond the returned count are left as they were.
int palGetColors(unsigned first, std::span<Color> colors)
{
    const std::size_t count = readableCount(first, colors.size());
    for (std::size_t i = 0; i < count; ++i)
        colors[i] = Palette::screen().colors()[first + i];
    return static_cast<int>(count);
}

int palGetColorsPE(unsigned first, std::span<PaletteEntry> entries)
{
    const std::size_t count = readableCount(first, entries.size());
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = {Palette::screen().colors()[first + i], theFlags[first + i]};
    return static_cast<int>(count);
}

int pal_OnQueryNewPalette(platform::Window)
{
    return 0;
}

void pal_OnPaletteChanged(platform::Window, platform::Window) {}

void pal_OnActivate(platform::Window window, bool active)
{
    if (active)
        pal_OnQueryNewPalette(window);
}

void pal_OnPaletteIsChanging(platform::Window, platform::Window) {}

} // namespace tintbox
