/*
 * Keeps the state of the virtual screen and copies pixels, blocks and rectangles to and from its
 * pages. setSurface has to come before any drawing, as it sets the pages, size, pitch and row
 * table that the rest relies on. Whole-page copies pass through copyRows and copyRect to moveRect,
 * which crops at both ends and copies from readPage to drawPage. Showing a page merely records it
 * and raises a flag. A separate stack holds the functions to run at the end.
 */
#include "engine/Graphics/VmGraph.h"

#include "engine/Graphics/Raster.h"
#include "platform/Clock.h"

#include <cstdlib>
#include <cstring>

namespace engine::VmGraph {
namespace {

std::array<Cleanup, 100> cleanups{};
std::size_t cleanupCount = 0;

// readPage and drawPage stay on these two pages afterwards, so later drawing goes to `to`.
void copyPage(Page from, Page to)
{
    readPage = from;
    drawPage = to;
    copyRows(0, height);
}

/// Calls `copy` with each row's pixels on the page, their place in the block, and their number.
template <typename Copy>
void forBlockRows(Page page, std::size_t blockSize, int x, int y, int w, int h, Copy copy)
{
    // Cropping does not change the block's layout. With x = -2 and w = 5, the first row starts at
    // place 2 in the block, and the next at 7.
    const Area area = pageArea(page).under(x, y, w, h);
    // The product is taken in 64 bits so that it cannot overflow. A block that is too small is not
    // copied even in part.
    if (std::int64_t{w} * h > static_cast<std::int64_t>(blockSize))
        return;
    for (int row = area.top; row <= area.bottom; ++row)
        copy(pixelAt(area.left, row, page), std::ptrdiff_t{row - y} * w + (area.left - x), area.columns());
}

} // namespace

void setSurface(Page buffer, int newWidth, int newHeight, int newPitch, Page background)
{
    frontPage = backPage = drawPage = readPage = buffer;
    if (background)
        backgroundPage = background;
    // rowTable has MaxSide entries, so larger surfaces are cut to that.
    width = std::min(newWidth, MaxSide);
    height = std::min(newHeight, MaxSide);
    pitch = newPitch;

    // A page points at the lowest address, which holds the bottom row when the pitch is negative.
    // With height 3 and pitch -8, rows 0, 1 and 2 start at 16, 8 and 0. The uncut height is used
    // because the buffer still holds all its rows.
    const int firstInMemory = pitch > 0 ? 0 : newHeight - 1;
    for (int y = 0; y < height; ++y)
        rowTable[y] = (y - firstInMemory) * pitch;
    resetClip();
}

void resetClip()
{
    clipOn = true;
    clipLeft = clipTop = 0;
    clipRight = width - 1;
    clipBottom = height - 1;
}

void flipPages()
{
    std::swap(frontPage, backPage);
    // Must follow the swap, so that drawing moves to the page that was in front until now.
    drawPage = readPage = backPage;
    showPage(frontPage);
}

void showPage(Page page)
{
    shownPage = page;
    showPending = true;
}

void clearPage(int colour)
{
    // Clears whole pitches, including any bytes beyond the width, and ignores the clip.
    if (drawPage && height > 0)
        std::memset(drawPage, colour, static_cast<std::size_t>(std::abs(pitch)) * height);
}

void copyFrontToBack()
{
    copyPage(frontPage, backPage);
}

void copyBackToFront()
{
    copyPage(backPage, frontPage);
}

void copyBackgroundToBack()
{
    copyPage(backgroundPage, backPage);
}

void copyBackToBackground()
{
    copyPage(backPage, backgroundPage);
}

SurfaceScope::SurfaceScope(Page buffer, int newWidth, int newHeight, int newPitch)
{
    // The members have already saved the old surface by the time this replaces it.
    setSurface(buffer, newWidth, newHeight, newPitch);
}

SurfaceScope::~SurfaceScope()
{
    // The saved front page becomes the front, back, draw and read page; the background is not
    // touched.
    setSurface(page_, width_, height_, pitch_);
}

std::uint32_t tickCount()
{
    return platform::Clock::now();
}

bool putPixel(int x, int y, int colour)
{
    // With clipping off, a point outside the surface still returns true, though plotUnclipped
    // drops it.
    if (clipOn && !Area{clipLeft, clipTop, clipRight, clipBottom}.contains(x, y))
        return false;
    plotUnclipped(x, y, colour);
    return true;
}

int getPixel(int x, int y)
{
    // Colour 200 comes back as -56. A point outside gives 0, just as colour 0 does.
    return pageArea(readPage).contains(x, y) ? static_cast<std::int8_t>(*pixelAt(x, y, readPage)) : 0;
}

void plotUnclipped(int x, int y, int colour)
{
    if (pageArea().contains(x, y))
        *pixelAt(x, y) = static_cast<std::uint8_t>(colour);
}

std::uint8_t readUnclipped(int x, int y)
{
    return pageArea().contains(x, y) ? *pixelAt(x, y) : 0;
}

int getBlock(std::span<std::uint8_t> block, int x, int y, int w, int h)
{
    forBlockRows(readPage, block.size(), x, y, w, h, [&](const std::uint8_t* pixels, std::ptrdiff_t at, int count) {
        std::copy_n(pixels, count, block.begin() + at);
    });
    // This is h even when rows were cropped or nothing was copied; what lies off the page keeps
    // its old bytes in the block.
    return h;
}

void putBlock(std::span<const std::uint8_t> block, int x, int y, int w, int h)
{
    forBlockRows(drawPage, block.size(), x, y, w, h, [&](std::uint8_t* pixels, std::ptrdiff_t at, int count) {
        std::copy_n(block.begin() + at, count, pixels);
    });
}

void copyRect(int x, int y, int w, int h)
{
    if (readPage != drawPage)
        moveRect(x, y, x, y, w, h);
}

void copyRows(int firstRow, int rowCount)
{
    copyRect(0, firstRow, width, rowCount);
}

int moveRect(int fromX, int fromY, int toX, int toY, int w, int h)
{
    const Area from = pageArea(readPage).under(fromX, fromY, w, h);
    if (from.empty())
        return 0;
    const int across = toX - fromX;
    const int down = toY - fromY;
    // The target is cropped after the source, and the source is then found again from the target.
    // On a page 100 wide, moving 20 columns from -5 to 90 leaves source columns 0 to 14, then
    // targets 95 to 99, read from 0 to 4.
    const Area to = pageArea().under(from.left + across, from.top + down, from.columns(), from.bottom - from.top + 1);
    for (int row = to.top; row <= to.bottom; ++row)
        std::memmove(pixelAt(to.left, row), pixelAt(to.left - across, row - down, readPage), to.columns());
    return to.bottom - to.top + 1;
}

int countRecords(std::span<const std::uint8_t> records)
{
    constexpr std::size_t RecordSize = 10;
    constexpr std::array<std::uint8_t, 4> EndMark{};
    int count = 0;
    // A last piece shorter than a record is not counted: 35 bytes without an end mark give 3.
    for (; records.size() >= RecordSize; records = records.subspan(RecordSize), ++count) {
        if (std::equal(EndMark.begin(), EndMark.end(), records.begin()))
            break;
    }
    return count;
}

bool registerCleanup(Cleanup cleanup)
{
    if (cleanupCount == cleanups.size())
        return false;
    cleanups[cleanupCount++] = cleanup;
    return true;
}

void runCleanups()
{
    // The count drops before the call, so a cleanup that calls this again is not run twice, and
    // one registered meanwhile still runs.
    while (cleanupCount > 0)
        cleanups[--cleanupCount]();
}

} // namespace engine::VmGraph
