#pragma once

#include "platform/drawing/Font.h"

#include <string_view>

namespace prefstore {

/// A font's style is a sum of these. Other bits are passed over.
constexpr int BoldStyle = 1;
constexpr int ItalicStyle = 2;
/// For the rows of a menu: the size counts capitals and descenders too, so that a long name fits a narrow window.
constexpr int CompactStyle = 8;

platform::Font createFont(std::string_view face, int points, int style);

} // namespace prefstore
