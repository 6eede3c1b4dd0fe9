/*
 * Times SDL's software renderer on one textured quad, and states the cost of other work as a
 * multiple of that. The quad is timed when seconds() is first called, and the result is kept for
 * the rest of the process. measure() fetches that unit before it starts its own clock, then
 * divides the time of an average iteration by it. Both sides use the processor time of the whole
 * process, so time spent waiting doesn't count.
 */
#include "benchmarks/yardstick/Yardstick.h"

#include <SDL.h>
#include <ctime>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace yardstick {
namespace {

double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Turns SDL's null result into an exception with SDL's own message, and otherwise ties the object
// to the function that destroys it.
template <typename Thing>
auto owned(Thing* thing, void (*destroy)(Thing*))
{
    if (!thing)
        throw std::runtime_error(SDL_GetError());
    return std::unique_ptr<Thing, void (*)(Thing*)>(thing, destroy);
}

std::array<SDL_Vertex, 4> texturedQuad()
{
    constexpr std::array<SDL_FPoint, 4> InTexture = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr SDL_Color Untinted = {255, 255, 255, 255};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {{static_cast<float>(Quad[i].x), static_cast<float>(Quad[i].y)}, Untinted, InTexture[i]};
    return vertices;
}

double timeQuad()
{
    constexpr int Side = 256;
    constexpr int Repeats = 200;
    // The two triangles share the diagonal from corner 0 to corner 2.
    constexpr std::array Triangles = {0, 1, 2, 0, 2, 3};
    constexpr auto Format = SDL_PIXELFORMAT_XRGB8888;

    // Locals go in reverse order, so the texture is destroyed before its renderer, and the
    // renderer before the surface that it draws on.
    const auto screen =
        owned(SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, Format), SDL_FreeSurface);
    const auto renderer = owned(SDL_CreateSoftwareRenderer(screen.get()), SDL_DestroyRenderer);
    const auto texture =
        owned(SDL_CreateTexture(renderer.get(), Format, SDL_TEXTUREACCESS_STATIC, Side, Side), SDL_DestroyTexture);
    std::vector<Uint32> texels(std::size_t{Side} * Side);
    std::iota(texels.begin(), texels.end(), 0);
    SDL_UpdateTexture(texture.get(), nullptr, texels.data(), Side * sizeof(Uint32));
    const auto vertices = texturedQuad();

    const double start = processorSeconds();
    for (int i = 0; i < Repeats; ++i) {
        if (SDL_RenderGeometry(renderer.get(), texture.get(), vertices.data(), vertices.size(), Triangles.data(),
                               Triangles.size()) != 0)
            throw std::runtime_error(SDL_GetError());
        // SDL may only queue the geometry; the flush makes it draw within the timed stretch.
        SDL_RenderFlush(renderer.get());
    }
    return (processorSeconds() - start) / Repeats;
}

} // namespace

double seconds()
{
    // If timeQuad throws, the static stays uninitialized and the next call tries again.
    static const double measured = timeQuad();
    return measured;
}

void measure(benchmark::State& state, const std::function<void()>& work)
{
    const double unit = seconds();
    const double start = processorSeconds();
    for ([[maybe_unused]] const auto iteration : state) {
        work();
        // Keeps the compiler from dropping writes to memory that nothing reads afterwards.
        benchmark::ClobberMemory();
    }
    // For example, 0.6 seconds over 100 iterations is 6 ms each, which at a unit of 3 ms makes 2
    // yardsticks.
    state.counters["yardsticks"] = (processorSeconds() - start) / static_cast<double>(state.iterations()) / unit;
}

} // namespace yardstick
