#pragma once

/// Text as characters and as lines.

#include "platform/drawing/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Removes the first character of a text that is not empty: a UTF-8 sequence, or else one byte of Latin-1.
char32_t takeCharacter(std::string_view& text);
/// For the host, which knows no Latin-1.
std::string toUtf8(std::string_view text);

/// The lines are views into `text`, without their line ends. There is always at least one.
std::vector<std::string_view> breakLines(std::string_view text, const Font& font, int wrapWidth);
int linePitch(const Font& font);
int heightOfLines(const Font& font, int count);

/// The text, or as much of its start as fits together with an ellipsis.
std::string shortened(std::string_view text, const Font& font, int width);

/// Where something starts that leaves `spare` pixels of its room free.
constexpr int alignedOffset(Align align, int spare)
{
    return align == Align::Start ? 0 : align == Align::Center ? spare / 2 : spare;
}

} // namespace platform
