/*
 * Routes off-screen bitmap work either to the loaded WinG library or to the platform layer's own
 * bitmaps and canvas. The choice hangs on one shared library handle, which DIBWinGInit fills and
 * DIBWinGExit clears. The wrappers look their entry up by name on every call and fall back when
 * there is none, so they also work before Init and after Exit. A surface is made in a context
 * first; the colour table and copying functions then work on that context's bitmap.
 */
#include "engine/Graphics/DibWinG.h"

#include "platform/Library.h"
#include "platform/drawing/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* WinGFile = "WING32.DLL";
constexpr std::array WinGEntries = {
    "WinGCreateDC",         "WinGRecommendDIBFormat", "WinGCreateBitmap",          "WinGGetDIBPointer",
    "WinGGetDIBColorTable", "WinGSetDIBColorTable",   "WinGCreateHalftonePalette", "WinGCreateHalftoneBrush",
    "WinGBitBlt",           "WinGStretchBlt"};

platform::Library winG;

/// While WinG is loaded, its entry of that name stands in for our own function.
template <typename Function>
Function* fromWinG(const char* name)
{
    return winG ? winG.find<Function>(name) : nullptr;
}

// Cuts a run of entries to the table's end: a run of 10 that starts 3 short of the end gives 3. A
// negative start gives 0 and is not shifted into range.
int entriesWithin(int first, std::size_t count)
{
    constexpr int Entries = std::tuple_size_v<platform::ColorTable>;
    return first < 0 || first >= Entries ? 0 : static_cast<int>(std::min<std::size_t>(count, Entries - first));
}

} // namespace

bool DIBWinGInit(int platformId)
{
    // These platforms report success without loading anything, so the lookups find nothing and the
    // fallbacks serve. A second call while WinG is loaded is also answered here.
    const bool hasOwnBitmaps = platformId == 1 || platformId == 2;
    if (hasOwnBitmaps || winG)
        return true;
    winG = platform::Library::load(WinGFile);
    // The type void() only serves to test that each name is present. A library that failed to load
    // finds no names, so this one check covers both failures, and a partly usable library is never
    // kept.
    if (!std::ranges::all_of(WinGEntries, fromWinG<void()>))
        DIBWinGExit();
    return static_cast<bool>(winG);
}

void DIBWinGExit()
{
    winG.unload();
    winG = {};
}

DibContext DIBWinGCreateDC()
{
    // The entry is called with our own function's type, so the two signatures must stay the same.
    const auto entry = fromWinG<decltype(DIBWinGCreateDC)>("WinGCreateDC");
    return entry ? entry() : DibContext{};
}

std::optional<platform::RowOrder> DIBWinGRecommendDIBFormat()
{
    const auto entry = fromWinG<decltype(DIBWinGRecommendDIBFormat)>("WinGRecommendDIBFormat");
    return entry ? entry() : std::nullopt;
}

platform::Bitmap DIBWinGCreateBitmap(platform::Size size, platform::RowOrder order)
{
    const auto entry = fromWinG<decltype(DIBWinGCreateBitmap)>("WinGCreateBitmap");
    return entry ? entry(size, order) : platform::Bitmap(size, order);
}

std::optional<DibSurface> DIBWinGCreateSurface(DibContext& context, int width, int height)
{
    if (width <= 0 || height == 0)
        return std::nullopt;
    const auto asked = height > 0 ? platform::RowOrder::BottomUp : platform::RowOrder::TopDown;
    // A recommended row order overrides the one asked for by the sign of the height, so callers
    // must go by the returned top row and pitch. Assigning the bitmap ends the use of any earlier
    // surface of this context.
    context.bitmap = DIBWinGCreateBitmap({width, std::abs(height)}, DIBWinGRecommendDIBFormat().value_or(asked));
    return DibSurface{context.bitmap.bits().data(), context.bitmap.row(0), context.bitmap.pitch()};
}

int DIBWinGGetDIBColorTable(const DibContext& context, int first, std::span<platform::Color> entries)
{
    if (const auto entry = fromWinG<decltype(DIBWinGGetDIBColorTable)>("WinGGetDIBColorTable"))
        return entry(context, first, entries);
    // Entries of the span past the returned count keep their old values.
    const int count = entriesWithin(first, entries.size());
    for (int i = 0; i < count; ++i)
        entries[i] = context.bitmap.colors()[first + i];
    return count;
}

int DIBWinGSetDIBColorTable(DibContext& context, int first, std::span<const platform::Color> entries)
{
    if (const auto entry = fromWinG<decltype(DIBWinGSetDIBColorTable)>("WinGSetDIBColorTable"))
        return entry(context, first, entries);
    const int count = entriesWithin(first, entries.size());
    for (int i = 0; i < count; ++i)
        context.bitmap.colors()[first + i] = entries[i];
    return count;
}

void DIBWinGBitBlt(const platform::Canvas& target, platform::Rect area, const DibContext& source, platform::Point from)
{
    // Only a source corner is given; its size is taken from the target area, so nothing is scaled.
    if (const auto entry = fromWinG<decltype(DIBWinGBitBlt)>("WinGBitBlt"))
        entry(target, area, source, from);
    else
        target.draw(source.bitmap, area.origin(), platform::Rect::at(from, area.size()));
}

void DIBWinGStretchBlt(const platform::Canvas& target, platform::Rect area, const DibContext& source,
                       platform::Rect from)
{
    if (const auto entry = fromWinG<decltype(DIBWinGStretchBlt)>("WinGStretchBlt"))
        entry(target, area, source, from);
    else
        target.stretch(source.bitmap, area, from);
}

} // namespace engine
