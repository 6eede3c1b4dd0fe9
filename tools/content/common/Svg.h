#pragma once

/// SVG drawings, and lettering, as pictures.

#include "content/common/Image.h"

#include <map>

namespace content {

class Build;

/// What stands in a drawing for each "{{name}}", such as a caption or a team's colour.
using SvgValues = std::map<std::string, std::string>;

/// Renders a drawing of content/ to fill the given size. It may refer to drawings in its own folder or below it.
Image renderSvg(Build& build, std::string_view name, int width, int height, const SvgValues& values = {});
/// Renders a drawing that the builder put together itself.
Image renderSvgText(std::string_view svg, int width, int height);

/// A text as it must be written inside a drawing.
std::string svgEscaped(std::string_view text);
/// "#rrggbb".
std::string svgColour(Colour colour);

} // namespace content
