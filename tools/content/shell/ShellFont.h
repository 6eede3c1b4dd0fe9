#pragma once

/// One of the shells' six fonts, from its table in content/shell/fonts.toml.

#include "content/common/Build.h"
#include "content/common/Image.h"
#include "content/common/Toml.h"

namespace content {

class ShellFont {
public:
    explicit ShellFont(const Toml& source);

    int height() const { return height_; }
    int widthOf(std::string_view text) const;
    /// As an "FNX:" file.
    Bytes file() const;

private:
    int height_;
    std::vector<IndexedImage> glyphs_;
};

} // namespace content
