#pragma once

/// How well text reads against the face that it stands on, by the relative luminance and the contrast ratio of the
/// web's accessibility guidelines: 1 for none, 21 for black on white, and 4.5 for text that anyone can read.

#include "platform/drawing/Image.h"

#include <optional>

namespace support {

constexpr double ReadableContrast = 4.5;

double relativeLuminance(platform::Color color);
double contrast(platform::Color one, platform::Color other);

/// The contrast of the text in an area of a picture against its face. The face is the commonest colour of the area.
/// The ink is the colour that stands out from the face the most among the pixels whose neighbour up and to the left
/// is face: a shadow cast down and to the right never lies there, and the edges of smoothed letters only blend the
/// ink with the face. Nothing when the area holds no text.
std::optional<double> textContrast(const platform::Image& picture, platform::Rect area);

} // namespace support
