#pragma once

/// What the virtual screen's drawing routines share: the area that they may touch, and how a colour is put down.

#include "engine/Graphics/VmGraph.h"

#include <algorithm>

namespace engine::VmGraph {

/// All four sides lie inside it.
struct Area {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < left || bottom < top; }
    int columns() const { return right - left + 1; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    /// The part of it that a rectangle covers.
    Area under(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const
    {
        if (w <= 0 || h <= 0 || x > right || y > bottom || x + w <= left || y + h <= top)
            return {};
        const auto most = [](std::int64_t a, std::int64_t b) { return static_cast<int>(std::max(a, b)); };
        const auto least = [](std::int64_t a, std::int64_t b) { return static_cast<int>(std::min(a, b)); };
        return {most(x, left), most(y, top), least(x + w - 1, right), least(y + h - 1, bottom)};
    }
};

/// All of a page; nothing of a null one.
inline Area pageArea(const std::uint8_t* page = drawPage)
{
    return page ? Area{0, 0, width - 1, height - 1} : Area{};
}

/// What lies of the page within the clip rectangle, whether or not clipping is on.
inline Area clipArea(const std::uint8_t* page = drawPage)
{
    return pageArea(page).under(clipLeft, clipTop, std::int64_t{clipRight} - clipLeft + 1,
                                std::int64_t{clipBottom} - clipTop + 1);
}

/// For the routines that obey `clipOn`.
inline Area drawableArea()
{
    return clipOn ? clipArea() : pageArea();
}

inline std::uint8_t* pixelAt(int x, int y, Page page = drawPage)
{
    return page + rowTable[y] + x;
}

/// Puts a sprite's or a texture's colour on the page. The rule is chosen once for a whole picture, so that the loop
/// over its pixels asks nothing that it need not.
template <bool Transparent, bool Remapped, bool Shaded>
struct Ink {
    const RemapTable* remap = remapTable;
    const RemapTable* shade = shadeTable;

    void operator()(std::uint8_t& pixel, std::uint8_t colour) const
    {
        if (Transparent && colour == TransparentColour)
            return;
        if (Shaded && colour == ShadowColour)
            pixel = (*shade)[pixel];
        else
            pixel = Remapped ? (*remap)[colour] : colour;
    }
};

using OpaqueInk = Ink<false, false, false>;

/// Calls `draw` with the ink that obeys `remapTable`. Only a transparent one can cast a shadow.
template <typename Draw>
void withInk(bool transparent, bool shaded, Draw draw)
{
    if (!transparent)
        remapTable ? draw(Ink<false, true, false>{}) : draw(OpaqueInk{});
    else if (shaded)
        remapTable ? draw(Ink<true, true, true>{}) : draw(Ink<true, false, true>{});
    else
        remapTable ? draw(Ink<true, true, false>{}) : draw(Ink<true, false, false>{});
}

} // namespace engine::VmGraph
