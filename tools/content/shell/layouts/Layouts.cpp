/*
 * Compiles each source to the bytes of one layout, puts them in the slot of its number, and packs
 * the slots into three files, for screens, dialogs and menu bars. The key that a source has picks
 * both its compiler and its file. Sources may come in any order, since the slots alone decide the
 * order in the files.
 */
#include "content/shell/layouts/Layouts.h"

#include "content/formats/Chunks.h"
#include "toolkit/Gui/Gadget/LayoutCodes.h"

namespace content {
namespace {

constexpr std::size_t ScreenCount = 31;
constexpr std::size_t DialogCount = 75;
constexpr std::size_t BarCount = 23;
constexpr std::size_t FileHeadSize = 8;

/// The numbered layouts of one file. A number that has none stays empty.
using Slots = std::vector<Bytes>;

void fill(Slots& slots, const Toml& number, int first, Bytes layout)
{
    // Bars count from 1, so number 1 goes to slot 0 and number 23 to slot 22.
    Bytes& slot = slots[number.integer(first, first + static_cast<int>(slots.size()) - 1) - first];
    number.expect(slot.empty(), "a number that no other layout has");
    slot = std::move(layout);
}

/// What follows the file's head. An unused number points at the end of the file, where its loading fails.
Bytes indexed(const Slots& slots)
{
    const Bytes layouts = joined(slots);
    // Offsets count from the head of the file. With 23 slots the first layout starts at 8 + 4 * 24
    // = 104, behind the head, the count and the offsets.
    const std::size_t start = FileHeadSize + sizeof(std::uint32_t) * (1 + slots.size());
    ByteWriter out;
    out.u32(std::ssize(slots));
    std::size_t position = start;
    for (const Bytes& slot : slots) {
        out.u32(static_cast<std::int64_t>(slot.empty() ? start + layouts.size() : position));
        position += slot.size();
    }
    out.bytes(layouts);
    return out.take();
}

} // namespace

LayoutFiles compileLayouts(const std::vector<Toml>& sources, const TextWidth& widthOf)
{
    Slots screens(ScreenCount);
    Slots dialogs(DialogCount);
    Slots bars(BarCount);
    for (const Toml& source : sources) {
        if (source.has("menuBar"))
            fill(bars, source["menuBar"], 1, compileMenuBar(source, widthOf));
        else if (source.has("dialog"))
            fill(dialogs, source["dialog"], toolkit::FirstRequester, compileRequester(source, widthOf));
        else
            fill(screens, source["screen"], toolkit::FirstRequester, compileRequester(source, widthOf));
    }
    // A requester is itself a pair of chunks, so its file nests them, while a bar is plain fields.
    return {nestedChunk("REQ:", {indexed(screens)}), nestedChunk("REQ:", {indexed(dialogs)}),
            chunk("MNU:", indexed(bars))};
}

} // namespace content
