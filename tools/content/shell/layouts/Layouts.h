#pragma once

/// The compiler of the shells' screens, dialogs and menu bars. content/shell/README.md explains their sources.

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "platform/Geometry.h"

namespace content {

constexpr platform::Rect ShellScreenArea{0, 0, 640, 480};

/// The width of a text in one of the shells' fonts.
using TextWidth = std::function<int(int font, std::string_view text)>;

struct LayoutFiles {
    Bytes screens; ///< menu.req
    Bytes dialogs; ///< dial.req
    Bytes menus;   ///< menu.dat
};

LayoutFiles compileLayouts(const std::vector<Toml>& sources, const TextWidth& widthOf);

/// The two records of one screen or dialog.
Bytes compileRequester(const Toml& source, const TextWidth& widthOf);
Bytes compileMenuBar(const Toml& source, const TextWidth& widthOf);

} // namespace content
