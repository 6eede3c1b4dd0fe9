#pragma once

/// The colours and measures of every frame, dialog and control.

#include "platform/drawing/Color.h"

namespace platform::theme {

constexpr Color Navy = Color::hex(0x14264a);
constexpr Color Red = Color::hex(0xc8322b);
constexpr Color Cream = Color::hex(0xf4ecd8);
constexpr Color Gold = Color::hex(0xe8b23a);

/// A dialog's background, and a darker one for what lies behind its pages and thumbs.
constexpr Color Face = Color::hex(0xf6f1e4);
constexpr Color Well = Color::hex(0xe7dfca);
/// The inside of edits, lists and buttons.
constexpr Color Field = Color::hex(0xffffff);
/// A field that cannot be changed.
constexpr Color QuietField = Color::hex(0xfbf8f0);
constexpr Color Hover = Color::hex(0xfdf3d7);
constexpr Color Border = Color::hex(0x9a9580);
constexpr Color Rule = Color::hex(0xd3cab2);

constexpr Color Text = Color::hex(0x171e30);
constexpr Color DisabledText = Color::hex(0x9c9888);
constexpr Color Selection = Color::hex(0x24427c);
constexpr Color SelectionHover = Color::hex(0x335699);
constexpr Color SelectedText = White;
constexpr Color Thumb = Color::hex(0x7785a3);
constexpr Color InactiveFrame = Color::hex(0x46536e);

constexpr int CornerRadius = 4;
/// Of a button, a one-line edit and a drop list.
constexpr int ControlHeight = 24;
/// Between a field's border and its text.
constexpr int TextInset = 6;
constexpr int Gap = 6;
/// Around a dialog's content.
constexpr int Margin = 12;

} // namespace platform::theme
