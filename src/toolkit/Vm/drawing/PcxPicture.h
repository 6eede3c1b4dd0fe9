#pragma once

/// A picture from a PCX file. Its own colours are not read: all are shown in the shells' palette.

#include "toolkit/Vm/drawing/ImageBlock.h"

#include <optional>

namespace toolkit {

class PcxPicture {
public:
    /// From the disk or an archive, unless one is loaded already. A missing or damaged file leaves none.
    void load(std::string_view path);
    void release() { image_.reset(); }
    bool isLoaded() const { return image_.has_value(); }

    void draw(platform::Point at) const;
    /// Draws that part of it where it lies.
    void drawPart(platform::Rect area) const;

    platform::ByteView pixels() const { return image_ ? image_->pixels : platform::ByteView{}; }
    int width() const { return image_ ? image_->size.width : 0; }

private:
    std::optional<ImageBlock> image_;
};

/// Erases a part of the screen with the same part of "WBMenu.Pcx", the ground of every dialog.
void MenuPictureRestore(platform::Rect area);
void MenuPictureRelease();

} // namespace toolkit
