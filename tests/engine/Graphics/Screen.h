#pragma once

/// A small virtual screen for a test, which can be compared with a picture written as text.

#include "engine/Graphics/VmGraph.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

/// Rows of colours: '.' is 0, and the digits are 1 to 9.
using Picture = std::vector<std::string>;

/// Bottom-up, like the game's, and with no byte to spare, so that the sanitizers see any pixel that strays.
class Screen {
public:
    Screen(int width, int height) : pixels(static_cast<std::size_t>(width) * height)
    {
        VmGraph::setSurface(pixels.data(), width, height, -width);
        VmGraph::fillOn = true;
        VmGraph::lineColour = VmGraph::fillColour = 1;
        VmGraph::remapTable = VmGraph::shadeTable = nullptr;
    }

    std::vector<int> row(int y) const
    {
        const auto start = pixels.begin() + VmGraph::rowTable[y];
        return {start, start + VmGraph::width};
    }

    Picture picture() const
    {
        Picture rows(VmGraph::height);
        for (int y = 0; y < VmGraph::height; ++y) {
            for (const int colour : row(y))
                rows[y] += colour == 0 ? '.' : colour <= 9 ? static_cast<char>('0' + colour) : '?';
        }
        return rows;
    }

    bool blank() const { return std::ranges::max(pixels) == 0; }

    std::vector<std::uint8_t> pixels;
};

struct Point {
    int x;
    int y;

    bool operator==(const Point&) const = default;
};

inline void setPolygon(const std::vector<Point>& points)
{
    VmGraph::polyCount = 0;
    for (const auto [x, y] : points) {
        VmGraph::polyX[VmGraph::polyCount] = x;
        VmGraph::polyY[VmGraph::polyCount++] = y;
    }
}

} // namespace engine
