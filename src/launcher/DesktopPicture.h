#pragma once

/// The picture in the middle of the desktop. It keeps its own colours, whatever a module does to the palette.

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Image.h"

namespace launcher {

class DesktopPicture {
public:
    /// Shows a BMP file from now on, and puts its colours into the palette. The player is told of one that is damaged,
    /// but not of one that is missing; either leaves no picture.
    bool SetDesktopPicture(std::string_view fileName);
    /// Each picture comes in sizes, numbered by the hundreds of the screen's width: "TITLE10.BMP". Gives the number of
    /// the largest that fits and loads.
    std::optional<int> loadLargest(std::string_view prefix, std::string_view suffix, int screenWidth);
    void remove() { image_ = {}; }

    void PaintDesktop(const platform::Canvas& canvas, platform::Rect client) const;

private:
    platform::Image image_;
};

} // namespace launcher
