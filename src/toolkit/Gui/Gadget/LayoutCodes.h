#pragma once

/// The numbers by which a requester file names the kind, the look and the state of a gadget.

#include <cstdint>

namespace toolkit {

/// The high byte of a gadget's code. The low byte is one of the looks below.
enum class GadgetType : std::uint8_t { None = 0, Edit = 1, Slider = 2, Button = 4, List = 8, Requester = 16 };

enum class EditLook : std::uint8_t { Plain, Password, SignedNumber, Number, Name };

enum class ButtonLook : std::uint8_t {
    Eraser = 0,
    Pill = 1,
    CheckBox = 2,
    Field = 3,
    Radio = 4,
    Label = 5,
    Panel = 6,
    CentredLabel = 7,
    Plain = 8,
    Slab = 9,
    CentredField = 10,
    Arrow = 11,
    Ball = 12,
    TwoPart = 13,
    RightLabel = 15,
    Shelf = 16,
    Swatch = 17,
    Caption = 18,
    CentredCaption = 19,
    Tagged = 20,
    Tinted = 21,
    Box = 22,
    Key = 23,
    Lamp = 24,
};

enum class ListLook : std::uint8_t { Raised, Sunken, SunkenTight, Left, Centred, Right, Decimal, BarOnly };

/// What a bit means depends on the kind.
struct GadgetStyle {
    enum : std::uint16_t {
        Horizontal = 0x01,
        ByColumn = 0x01,
        Vertical = 0x02,
        UpperCase = 0x04,
        /// A button stays on, and a list keeps its selection.
        Toggle = 0x10,
        AutoRepeat = 0x20,
        /// It lies on the backdrop, not on the menu picture.
        OnBackdrop = 0x40,
        MustFit = 0x200,
    };
};

struct GadgetState {
    enum : std::uint16_t {
        Held = 0x01,
        HandleAgain = 0x02,
        Drawn = 0x04,
        On = 0x08,
        Dragging = 0x10,
        Disabled = 0x20,
        Hidden = 0x40,
        Fired = 0x80,
        AwaitsDrawing = 0x100,
    };
};

/// From here up a gadget is decoration: the pointer and the arrow keys pass it by.
constexpr int FirstDecorationId = 1000;

/// The images of "menubrs.bmx".
enum class ButtonImage {
    CheckOff,
    CheckOn,
    CheckDisabled,
    FirstArrow, ///< Up, down, left and right, and then the same four lit.
    Ball = 11,
    RadioOff,
    RadioOn,
    RadioDisabled,
    LampOn,
    LampOff,
    PillLeft,
    PillMiddle,
    PillRight,
    PressedPillLeft,
    PressedPillMiddle,
    PressedPillRight,
    Count,
};

/// Requesters are numbered from here.
constexpr int FirstRequester = 2;

} // namespace toolkit
