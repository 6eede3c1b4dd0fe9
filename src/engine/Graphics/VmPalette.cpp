/*
 * Holds a base palette and a published one, and derives the second from the first. Fades blend
 * from the untouched base each time, so rounding does not build up, while cycling turns the base
 * itself. Whatever is to be seen goes through publish, which raises the flag that takeChanged
 * reads and clears. The `faded` flag pairs the fades: one away from the palette works only when it
 * is not faded, one back only when it is.
 */
#include "engine/Graphics/VmPalette.h"

#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"

#include <utility>

namespace engine::VmPalette {
namespace {

constexpr int Entries = std::tuple_size_v<ColorTable>;
constexpr int FullLevel = 63;
constexpr int FadeLength = 640;
constexpr int FadeStepsPerLevel = 10;

struct CycleRange {
    int first = 0;
    // One past the last entry.
    int end = 0;
    // Always from 0 to one less than the range's length.
    int step = 0;
};

ColorTable base{};
ColorTable published{};
bool changed = false;
bool faded = false;
std::array<CycleRange, 4> ranges{};
std::size_t rangeCount = 0;

bool fits(int first, int count)
{
    // Subtracting instead of adding first and count avoids overflow when both are large.
    return first >= 0 && count >= 0 && count <= Entries - first;
}

/// From `a` at 0 to `b` at `whole`.
Color between(Color a, Color b, int part, int whole)
{
    const auto blend = [&](int from, int to) {
        // Each share is cut to a whole number before they are added: a third of the way from 10 to
        // 20 gives 6 + 6 = 12. Both ends come out exact. `whole` must not be zero.
        return static_cast<std::uint8_t>((whole - part) * from / whole + part * to / whole);
    };
    return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue)};
}

void publish(const ColorTable& palette)
{
    published = palette;
    changed = true;
}

/// From the one colour everywhere at 0 to the base palette at FadeLength.
void blendAll(Color target, int progress)
{
    // 640 / 10 would be level 64, so the cap makes everything from 630 on the exact base palette.
    const int level = std::min(progress / FadeStepsPerLevel, FullLevel);
    ColorTable working;
    std::ranges::transform(base, working.begin(), [&](Color own) { return between(target, own, level, FullLevel); });
    publish(working);
}

bool fadesGradually(int step)
{
    // Any other step makes a fade jump straight to its end. A step of zero would otherwise loop
    // for ever.
    return step > 0 && step < FadeLength;
}

} // namespace

std::optional<ColorTable> decode(std::span<const std::uint8_t> file)
{
    constexpr int BodySize = 3 * Entries;
    platform::ByteReader in(file);
    // Both heads must match byte for byte, and the size in the outer one covers the inner head and
    // the colours.
    for (const ChunkHead& head : {ChunkHead{"PAL:", ChunkHead::Size + BodySize, true}, ChunkHead{"VGA:", BodySize}}) {
        if (!std::ranges::equal(in.bytes(ChunkHead::Size), head.encode()))
            in.fail();
    }
    ColorTable palette;
    // Braces fix the order of the calls, so the bytes are read as red, green, blue.
    for (Color& colour : palette)
        colour = {in.u8(), in.u8(), in.u8()};
    return in.ok() ? std::optional(palette) : std::nullopt;
}

bool readFile(ColorTable& palette, std::string_view fileName)
{
    return loadRange(palette, fileName, 0, Entries);
}

bool loadRange(ColorTable& palette, std::string_view fileName, int first, int count)
{
    const auto file = File::load(fileName);
    const auto colours = file ? decode(*file) : std::nullopt;
    // Both checks come before the first write, which is why load can read straight into the base
    // palette.
    if (!colours || !fits(first, count))
        return false;
    std::copy_n(colours->begin() + first, count, palette.begin() + first);
    return true;
}

bool load(std::string_view fileName)
{
    if (!readFile(base, fileName))
        return false;
    restore();
    return true;
}

void set(const ColorTable& palette)
{
    base = palette;
    restore();
}

void restore()
{
    publish(base);
    faded = false;
}

void blackout()
{
    publish({});
    // The base palette survives, so fadeFromColour can bring it back.
    faded = true;
}

Color entry(std::uint8_t index)
{
    return base[index];
}

void setEntry(std::uint8_t index, Color colour)
{
    base[index] = colour;
}

void fadeToColour(std::uint8_t index, int step)
{
    if (std::exchange(faded, true))
        return;
    // A step of 200 shows progress 640, 440, 240 and 40; the call after the loop lands on 0
    // whatever the step.
    for (int progress = FadeLength; fadesGradually(step) && progress > 0; progress -= step)
        blendAll(base[index], progress);
    blendAll(base[index], 0);
}

void fadeFromColour(std::uint8_t index, int step)
{
    if (!std::exchange(faded, false))
        return;
    for (int progress = 0; fadesGradually(step) && progress < FadeLength; progress += step)
        blendAll(base[index], progress);
    blendAll(base[index], FadeLength);
}

void ramp(ColorTable& palette, int first, int count)
{
    if (count <= 1 || !fits(first, count))
        return;
    // Both ends are copied first because the loop writes over them. Five entries from 0 to 100
    // become 0, 25, 50, 75 and 100.
    const Color from = palette[first];
    const Color to = palette[first + count - 1];
    for (int i = 0; i < count; ++i)
        palette[first + i] = between(from, to, i, count - 1);
}

bool addCycleRange(int first, int count, int step)
{
    // A negative `first` then fails the test below, so dropping the ranges returns false.
    if (first < 0)
        rangeCount = 0;
    if (rangeCount == ranges.size() || count <= 2 || !fits(first, count))
        return false;
    // Brings a step of either sign into range: in 8 entries, -1 becomes 7 and 9 becomes 1.
    ranges[rangeCount++] = {first, first + count, (step % count + count) % count};
    return true;
}

void cycle()
{
    if (rangeCount == 0)
        return;
    const ColorTable before = base;
    // The last `step` colours move to the front: with step 1, entries A B C D become D A B C. The
    // copy is needed because rotate_copy may not write over its source.
    for (const auto& [first, end, step] : std::span(ranges).first(rangeCount))
        std::rotate_copy(before.data() + first, before.data() + end - step, before.data() + end, base.data() + first);
    publish(base);
}

const ColorTable& output()
{
    return published;
}

bool takeChanged()
{
    return std::exchange(changed, false);
}

} // namespace engine::VmPalette
