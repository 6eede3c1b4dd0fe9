#pragma once

/// One gadget of a layout, between its source and its record.

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "platform/Geometry.h"
#include "toolkit/Gui/Gadget/LayoutCodes.h"

namespace content {

struct GadgetKind {
    enum Label { NoLabel, FixedLabel, ChangingLabel, SplitLabel };

    std::string_view name;
    toolkit::GadgetType type;
    std::uint8_t look;
    Label label;
    std::string_view ink = "plain";
    std::string_view activeInk = "plain";
    std::uint16_t style = 0;
};

struct GadgetSource {
    Toml source;
    const GadgetKind* kind = nullptr;
    int id = 0;
    platform::Rect bounds;
    std::string label; ///< Without the blanks that make up its room.
    std::uint16_t style = 0;
    std::uint16_t state = 0;
    int link = 0;

    int font() const;
    bool isPanel() const { return kind->name == "panel"; }
    bool isHidden() const { return state & toolkit::GadgetState::Hidden; }
    void write(ByteWriter& out) const;
};

/// Several, for an entry that has a `count`.
std::vector<GadgetSource> readGadgets(const Toml& entry);

platform::Rect rectOf(const Toml& value);
platform::Point pointOf(const Toml& value);
int fontOf(const Toml& table);
/// An entry of a font's colour scheme, and a number of the table of colours, by the name that `key` gives.
int inkOf(const Toml& table, std::string_view key, std::string_view fallback);
int uiColourOf(const Toml& table, std::string_view key, std::string_view fallback);

} // namespace content
