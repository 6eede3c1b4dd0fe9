#pragma once

/// Picture buttons. Their faces come from one drawing, with a column for each button and a row for each state.

#include "platform/dialogs/Layout.h"

namespace ballpark {

class ButtonStrip {
public:
    /// In content/art/buttons/.
    explicit ButtonStrip(std::string_view name);

    static platform::Layout button(int id, std::string_view toolTip);
    void draw(const platform::msg::DrawItem& item, int column) const;

private:
    platform::Image faces_;
};

} // namespace ballpark
