#pragma once

/// What the makers of the figures share: the poses, the clothes, and the sheets on which their work is looked at.

#include "content/formats/SpriteArchive.h"
#include "content/people/figure/Rendering.h"

namespace content {

/// The least sprite that holds all that is not transparent. `left` and `top` are the picture's own.
Sprite trimmed(const IndexedImage& picture, int left, int top);

/// An action or a script may be `like` another of the table, whose source this then gives.
Toml originalOf(const Toml& table, const std::string& name);

class Studio {
public:
    explicit Studio(Build& build);

    /// Whether this run is to render something of that name.
    bool wants(std::string_view name) const { return name.find(build.only()) != std::string_view::npos; }
    bool makesData() const { return build.only().empty(); }

    /// Writes previews/people/<name>.png: rows of sprites on grass, their anchors in line. Each row is dressed for
    /// another team and skin tone.
    void writeStrip(std::string_view name, const std::vector<std::vector<Sprite>>& rows) const;

    Build& build;
    const figure::PoseBook poses;
    const figure::Wardrobe coarse;
    const figure::Wardrobe fine;
    const NamedPalette palette;
};

} // namespace content
