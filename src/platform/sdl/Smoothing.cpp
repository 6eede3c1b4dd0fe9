#include "platform/sdl/Smoothing.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::sdl {
namespace {

constexpr unsigned Whole = 256;
constexpr std::uint32_t RedAndBlue = 0xff00ff;
constexpr std::uint32_t Green = 0x00ff00;

/// Red and blue are mixed side by side in one number, and green in another; the sums leave room for the half that
/// rounds them.
Image::Pixel mix(Image::Pixel first, Image::Pixel second, unsigned share)
{
    const unsigned rest = Whole - share;
    const std::uint32_t redAndBlue = ((first & RedAndBlue) * rest + (second & RedAndBlue) * share + 0x800080) >> 8;
    const std::uint32_t green = ((first & Green) * rest + (second & Green) * share + 0x008000) >> 8;
    return (redAndBlue & RedAndBlue) | (green & Green);
}

} // namespace

Smoothing::Smoothing(Size picture)
    : columns_(betweens(ScreenSize.width, picture.width)), rows_(betweens(ScreenSize.height, picture.height))
{
}

std::vector<Smoothing::Between> Smoothing::betweens(int screen, int picture)
{
    std::vector<Between> places(static_cast<std::size_t>(std::max(picture, 0)));
    for (int at = 0; at < picture; ++at) {
        // The centre of the picture's pixel, on the screen, where the centre of the screen's first pixel is 0.
        const std::int64_t place =
            (std::int64_t{2 * at + 1} * screen * Whole) / (std::int64_t{2} * picture) - std::int64_t{Whole / 2};
        Between& between = places[static_cast<std::size_t>(at)];
        if (place <= 0) {
            between = {};
        } else if (place >= std::int64_t{screen - 1} * Whole) {
            between = {screen - 1, screen - 1, 0};
        } else {
            const int first = static_cast<int>(place / Whole);
            between = {first, first + 1, static_cast<unsigned>(place % Whole)};
        }
    }
    return places;
}

std::pair<int, int> Smoothing::showing(const std::vector<Between>& places, int first, int end)
{
    const auto from = std::ranges::partition_point(places, [&](const Between& place) { return place.second < first; });
    const auto to = std::ranges::partition_point(places, [&](const Between& place) { return place.first < end; });
    return {static_cast<int>(from - places.begin()), static_cast<int>(to - places.begin())};
}

Rect Smoothing::shownBy(Rect patch) const
{
    const auto [left, right] = showing(columns_, patch.x, patch.x + patch.width);
    const auto [top, bottom] = showing(rows_, patch.y, patch.y + patch.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void Smoothing::draw(const Image& screen, Rect part, Image::Pixel* picture, int stride) const
{
    if (part.empty())
        return;
    // Each row of the screen is mixed across once, for every row of the picture that lies next to it: rows of the
    // picture only go down the screen, so two of them are all that need be kept.
    struct Across {
        int row = -1;
        std::vector<Image::Pixel> pixels;
    };
    std::array<Across, 2> kept;
    const auto across = [&](int row) -> const Image::Pixel* {
        for (const Across& mixed : kept) {
            if (mixed.row == row)
                return mixed.pixels.data();
        }
        Across& oldest = kept[0].row < kept[1].row ? kept[0] : kept[1];
        oldest.row = row;
        oldest.pixels.resize(static_cast<std::size_t>(part.width));
        const Image::Pixel* const from = screen.row(row);
        const Between* const columns = columns_.data() + part.x;
        for (int x = 0; x < part.width; ++x)
            oldest.pixels[static_cast<std::size_t>(x)] =
                mix(from[columns[x].first], from[columns[x].second], columns[x].share);
        return oldest.pixels.data();
    };
    for (int y = part.y; y < part.y + part.height; ++y) {
        const Between& row = rows_[static_cast<std::size_t>(y)];
        const Image::Pixel* const upper = across(row.first);
        const Image::Pixel* const lower = across(row.second);
        Image::Pixel* const out = picture + std::ptrdiff_t{y} * stride + part.x;
        for (int x = 0; x < part.width; ++x)
            out[x] = mix(upper[x], lower[x], row.share);
    }
}

} // namespace platform::sdl
