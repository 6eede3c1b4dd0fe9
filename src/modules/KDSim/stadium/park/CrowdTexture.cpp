/*
 * Loads a 256 by 256 crowd picture, derives two coarser copies from it and keeps the sharp one
 * moving. The picture goes into level 0 first, because blur reads it from there to fill levels 1
 * and 2. animate then shifts texels within level 0 alone, so the copies keep the look they had at
 * loading.
 */
#include "modules/KDSim/stadium/park/CrowdTexture.h"

#include "engine/Graphics/VmPalette.h"
#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/StadiumList.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

constexpr int TicksPerStir = 7;
constexpr int BlockColumns = 2;

/// The eye weighs green most and blue least.
std::uint8_t nearestEntry(const VmPalette::ColorTable& palette, int red, int green, int blue)
{
    int nearest = 0;
    int leastDifference = INT32_MAX;
    for (int index = 0; index < std::ssize(palette); ++index) {
        const VmPalette::Color entry = palette[index];
        const int difference =
            3 * std::abs(red - entry.red) + 4 * std::abs(green - entry.green) + 2 * std::abs(blue - entry.blue);
        // Only a smaller difference replaces the choice, so of equally near entries the lowest
        // index wins.
        if (difference < leastDifference) {
            leastDifference = difference;
            nearest = index;
        }
    }
    return static_cast<std::uint8_t>(nearest);
}

} // namespace

void CrowdTexture::load(int attendance)
{
    const std::string name = crowdFileName(crowdSizeOf(attendance));
    DBMArray file;
    // Cleared first, so a file that fails to load or has the wrong size leaves zeros instead of
    // the previous crowd.
    levels_ = {};
    if (const InStadiumArchive inArchive; !file.load(name))
        return;

    const DBMImage& image = file.image(0);
    const platform::ByteView pixels = image.pixels();
    if (image.width() != Side || image.height() != Side || pixels.size() != levels_[0].size()) {
        AssertionFailed(fmt::format("Crowd wrong size. {}x{}. {} in {}", image.width(), image.height(), name,
                                    theStadiumList.fileName()));
        return;
    }
    // The texture's rows climb the stands.
    for (int row = 0; row < Side; ++row)
        std::ranges::copy(pixels.subspan(row * Side, Side), &levels_[0][(Side - 1 - row) * Side]);
    // Blocks are 2 texels wide and 4 rows high, then 8. These divide 256 evenly, so no block
    // reaches past the edge.
    blur(levels_[1], 4);
    blur(levels_[2], 8);
}

void CrowdTexture::blur(Texels& copy, int blockRows) const
{
    VmPalette::ColorTable palette;
    for (std::size_t index = 0; index < palette.size(); ++index)
        palette[index] = VmPalette::entry(static_cast<std::uint8_t>(index));

    const int count = blockRows * BlockColumns;
    for (int top = 0; top < Side; top += blockRows) {
        for (int left = 0; left < Side; left += BlockColumns) {
            // Counts through the block row by row: texel 5 is 2 rows down and 1 column to the
            // right.
            const auto place = [&](int texel) {
                return (top + texel / BlockColumns) * Side + left + texel % BlockColumns;
            };
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int texel = 0; texel < count; ++texel) {
                const VmPalette::Color colour = palette[levels_[0][place(texel)]];
                red += colour.red;
                green += colour.green;
                blue += colour.blue;
            }
            const std::uint8_t average = nearestEntry(palette, red / count, green / count, blue / count);
            for (int texel = 0; texel < count; ++texel)
                copy[place(texel)] = average;
        }
    }
}

void CrowdTexture::animate(std::span<const CrowdStrip> strips)
{
    if (++ticks_ < TicksPerStir)
        return;
    ticks_ = 0;
    for (const auto& [offset, length, shift] : strips) {
        // An empty strip would make the remainder below divide by zero, and one that ends past the
        // picture would be written outside it.
        if (length > 0 && offset + length <= std::ssize(levels_[0])) {
            const auto end = levels_[0].begin() + offset + length;
            // The end of the strip comes round to its front: with length 10 and shift 13, the last
            // 3 texels move there and the other 7 slide up.
            std::rotate(end - length, end - shift % length, end);
        }
    }
}

} // namespace ballpark
