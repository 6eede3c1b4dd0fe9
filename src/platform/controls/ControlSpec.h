#pragma once

/// What a dialog's table says of one control, and the ids that every dialog knows. A control is made from its spec.

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

constexpr int OkId = 1;
constexpr int CancelId = 2;
/// For a control that the program never asks for.
constexpr int NoId = -1;

/// What a table says of one control.
struct ControlSpec {
    enum class Kind {
        None,
        Label,
        Button,
        CheckBox,
        Radio,
        GroupBox,
        Picture,
        Edit,
        ListBox,
        DropList,
        ScrollBar,
        TrackBar
    };

    Kind kind = Kind::None;
    int id = NoId;
    std::string text{};
    std::string toolTip{};
    std::vector<std::string> choices{};
    std::optional<Font> font{};
    Image image{};
    Align textAlign = Align::Start;
    int lines = 0;
    int limit = 0;
    int itemHeight = 0;
    int wrapWidth = 0;
    /// With a width of its own, a control asks for no room beyond what its text needs.
    int leastWidth = 0;
    int minimum = 0;
    int maximum = 100;
    int page = 1;
    /// Radio buttons of one parent with the same number exclude each other. The layout gives the numbers.
    int radioSet = 0;
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;
    bool isDefault = false;
    bool ownerDrawn = false;
    bool readOnly = false;
    bool sorted = false;
    bool vertical = false;
    bool reversed = false;
    bool boxed = false;
    bool scrollsAcross = false;
};

} // namespace platform
