#pragma once

/// What all drawing is measured against, so that a result holds on any machine: SDL's software renderer drawing a
/// 256x256 texture on a quad of 640x400.

#include <array>
#include <benchmark/benchmark.h>
#include <functional>

namespace yardstick {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 400;

struct Corner {
    int x;
    int y;
};

/// Clockwise, and slightly skewed: an upright one would become a plain blit.
constexpr std::array<Corner, 4> Quad = {{{2, 0}, {639, 2}, {637, 400}, {0, 398}}};

/// The processor time that the quad takes, measured once in a run.
double seconds();

/// The whole body of a benchmark: times `work`, and reports as "yardsticks" how many of the quads one call costs.
void measure(benchmark::State& state, const std::function<void()>& work);

} // namespace yardstick
