/// The virtual screen's fills on the yardstick's quad. Affine should cost at most 0.33 yardsticks and perspective 0.67;
/// the flat fill at most three times what setting its rows does.

#include "benchmarks/yardstick/Yardstick.h"
#include "engine/Graphics/VmGraph.h"

#include <cstring>
#include <numeric>
#include <vector>

namespace {

using namespace engine;
using yardstick::ScreenHeight;
using yardstick::ScreenWidth;

class Quad : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override
    {
        // The bytes count up and wrap: texel 255 holds 255, and texel 256 holds 0 again.
        std::iota(texture.begin(), texture.end(), 0);
        VmGraph::setSurface(page.data(), ScreenWidth, ScreenHeight, -ScreenWidth);
        VmGraph::polyCount = yardstick::Quad.size();
        for (int i = 0; i < VmGraph::polyCount; ++i) {
            VmGraph::polyX[i] = yardstick::Quad[i].x;
            VmGraph::polyY[i] = yardstick::Quad[i].y;
        }
        // The corners differ in depth, because at equal depths a perspective mapping comes to the
        // same as an affine one.
        VmGraph::polyDepth = {3000 * 4096, 4000 * 4096, 2000 * 4096, 1000 * 4096};
    }

    std::vector<std::uint8_t> page = std::vector<std::uint8_t>(std::size_t{ScreenWidth} * ScreenHeight);
    std::vector<std::uint8_t> texture = std::vector<std::uint8_t>(std::size_t{TextureSide} * TextureSide);
    // This takes the address of the texture's bytes, so it must be declared after the vector,
    // which must not be resized. SetUp only overwrites the bytes in place.
    TexturePolygon mapping{
        .texture = texture.data(), .count = 4, .coordinates = {{{0, 0}, {255, 0}, {255, 255}, {0, 255}}}};
};

BENCHMARK_F(Quad, affine)(benchmark::State& state)
{
    yardstick::measure(state, [&] { VmGraph::texturePolygonAffine(mapping); });
}

BENCHMARK_F(Quad, perspective)(benchmark::State& state)
{
    yardstick::measure(state, [&] { VmGraph::texturePolygonPerspective(mapping); });
}

BENCHMARK_F(Quad, sprite)(benchmark::State& state)
{
    const VmImage image{texture.data(), TextureSide, TextureSide};
    yardstick::measure(state, [&] { VmGraph::blitScaled(image, 0, 0, 0, ScreenWidth, ScreenHeight); });
}

BENCHMARK_F(Quad, flat)(benchmark::State& state)
{
    yardstick::measure(state, [] { VmGraph::drawPolygon(); });
}

BENCHMARK_F(Quad, memsetOfItsRows)(benchmark::State& state)
{
    // The spans are worked out before the clock starts, so that only the setting of bytes is
    // timed.
    VmGraph::preparePolygon();
    const VmGraph::SpanList& rows = VmGraph::spanList;
    yardstick::measure(state, [&] {
        // The last column is inclusive, hence the + 1: a span from 2 to 639 sets 638 bytes. The
        // quad's corners reach from y 0 to 400, so the loop takes a span for each row of the
        // screen.
        for (int y = 0; y < ScreenHeight; ++y)
            std::memset(&page[VmGraph::rowTable[y] + rows.spans[y].first], y,
                        rows.spans[y].last - rows.spans[y].first + 1);
    });
}

} // namespace

BENCHMARK_MAIN();
