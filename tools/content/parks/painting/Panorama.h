#pragma once

/// The view over the outfield to the horizon: a city, hills or the sea, painted layer by layer from the farthest.

#include "content/common/Svg.h"
#include "content/parks/ParkPlan.h"

namespace content {

constexpr int PanoramaWidth = 1024;
constexpr int PanoramaHeight = 112;
constexpr int PanoramaTiles = 4;
/// The row that is level with the television cameras. Below it nothing is clear, or the plain ground would show.
constexpr int PanoramaHorizon = 68;

/// The values are for the landmarks' drawings.
Image paintPanorama(Build& build, const ParkPlan& plan, const SvgValues& values);

} // namespace content
