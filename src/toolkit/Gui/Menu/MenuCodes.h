#pragma once

/// The numbers of "menu.dat".

#include <cstdint>

namespace toolkit {

enum class MenuKind : std::uint16_t { Plain, Renamable };
enum class ChoiceKind : std::uint16_t { Plain, Divider, Renamable };

/// The modifiers of a shortcut.
constexpr std::uint16_t WithAlt = 1;
constexpr std::uint16_t WithCtrl = 2;

constexpr std::uint8_t NoHotLetter = 255;
/// What follows it in a choice's text is set at the right edge.
constexpr char RightPartMark = '\x01';

} // namespace toolkit
