/*
 * Keeps the display's colour table, which starts as the system colours and is changed in place by
 * `set()`. Only a real change of an entry calls for the palette's followers to be damaged.
 */
#include "platform/drawing/Palette.h"

#include "platform/Housekeeping.h"

#include <utility>

namespace platform {

Palette& Palette::screen()
{
    static Palette palette;
    return palette;
}

const ColorTable& Palette::systemColors()
{
    static constexpr ColorTable Colors = [] {
        constexpr std::array<std::uint32_t, 10> Low{0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                                    0x800080, 0x008080, 0xc0c0c0, 0xc0dcc0, 0xa6caf0};
        constexpr std::array<std::uint32_t, 10> High{0xfffbf0, 0xa0a0a4, 0x808080, 0xff0000, 0x00ff00,
                                                     0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
        ColorTable table{};
        for (std::size_t i = 0; i < Low.size(); ++i) {
            table[i] = Color::hex(Low[i]);
            // The high colours end with the table: of 256 entries, i = 0 fills 246 and i = 9 fills
            // 255.
            table[table.size() - High.size() + i] = Color::hex(High[i]);
        }
        return table;
    }();
    return Colors;
}

void Palette::set(int first, std::span<const Color> colors)
{
    bool changed = false;
    for (int i = 0; i < std::ssize(colors); ++i)
        if (first + i >= 0 && first + i < std::ssize(colors_))
            changed |= std::exchange(colors_[first + i], colors[i]) != colors[i];
    if (changed)
        damagePaletteFollowers();
}

} // namespace platform
