#pragma once

/// The view over the outfield to the horizon: a city, hills or the sea, painted layer by layer from the farthest.

#include "content/common/Svg.h"
#include "content/parks/ParkPlan.h"

namespace content {

constexpr int PanoramaWidth = 1024;
/// On the horizon ring a row is about 1.4 feet high, and the bottom row stands on the ground.
constexpr int PanoramaHeight = 176;
constexpr int PanoramaTiles = 4;
/// The row that is level with a camera that has risen with a tall fly, some 150 feet up, so that from there too the
/// land reaches the sky. Below it nothing is clear, or the plain ground would show.
constexpr int PanoramaHorizon = 68;

/// The values are for the landmarks' drawings.
Image paintPanorama(Build& build, const ParkPlan& plan, const SvgValues& values);

} // namespace content
