#pragma once

/// Where the screens lie on the display, and how large its lettering is.

#include "modules/quickplay/models/ModBase.h"
#include "platform/System.h"

namespace clubhouse {

constexpr platform::Size ShellSize = {640, 480};

class DisplayMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Display;

    explicit DisplayMod(ModLibr&) {}

    platform::Rect shellBounds() const { return platform::Rect::of(display_.screen).centered(ShellSize); }
    bool hasLargeFonts() const { return display_.dotsPerInch > MostDotsOfSmallFonts; }

private:
    static constexpr int MostDotsOfSmallFonts = 107;

    platform::SystemInfo display_ = platform::systemInfo();
};

} // namespace clubhouse
