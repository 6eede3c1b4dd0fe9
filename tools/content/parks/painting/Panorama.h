#pragma once

/// The view over the outfield to the horizon: a city, hills or the sea, painted layer by layer from the farthest.

#include "content/common/Svg.h"
#include "content/parks/ParkPlan.h"

namespace content {

constexpr int PanoramaWidth = 1024;
/// On the horizon ring a row is about 1.4 feet high, and the bottom row stands on the ground.
constexpr int PanoramaHeight = 216;
constexpr int PanoramaTiles = 4;
/// Where the land of the view meets the sky, some 150 feet up the ring.
constexpr int PanoramaHorizon = 108;
/// The row that is level with the highest camera, 250 feet up, and a little over. Below it nothing is clear, or the
/// plain ground would show between the land and the sky; so the country beyond the view rises a little above it.
constexpr int PanoramaCover = 28;

/// The park's own view, clear above its land. The values are for the landmarks' drawings.
Image paintPanorama(Build& build, const ParkPlan& plan, const SvgValues& values);
/// The view in front of the country beyond it, in hazy ridges all round. It is solid from the cover down, so that from
/// the highest camera too the land reaches the sky; the broadcast view, from low behind the plate, leaves it out.
Image paintFarCountry(const ParkPlan& plan, const Image& view);

} // namespace content
