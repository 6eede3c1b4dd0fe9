#pragma once

/// The pictures of a park that are rendered ahead of time: the broadcast view's backdrops, and that in the park list.

#include "content/common/Build.h"
#include "content/parks/Park.h"

namespace content {

class Quantiser;
class Sky;

/// For each of CrowdSizes, what stands between the broadcast camera and the sky.
std::vector<Image> renderBackdrops(const Park& park);
/// One of those as it is seen under an overcast sky.
Image underGreySky(const Image& backdrop, const Park& park);
/// One of those under a sky.
IndexedImage finishBackdrop(const Image& backdrop, const Park& park, const Sky& sky, const Quantiser& palette);

/// A BMP file.
Bytes listPicture(const Park& park, const Sky& sky);

} // namespace content
