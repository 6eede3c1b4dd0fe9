#pragma once

/// A slider or scroll bar. Its value runs from 0 to its maximum less one page.

#include "toolkit/Gui/Gadget/Gadget.h"

#include <optional>

#include <algorithm>

namespace toolkit {

class GadSlide : public Gadget {
public:
    bool load(engine::ChunkReader& in) override;
    void draw() override;
    GadgetType type() const override { return GadgetType::Slider; }

    int getValue() const { return value_; }
    int page() const { return page_; }
    /// Keeps it within the range. True when that is not the value on the screen.
    bool setValue(int value);
    void setValueRaw(int value);
    /// The thumb takes as much of the track as a page does of the whole.
    void setRange(int page, int maximum);

    /// Within the requester. None for a slider that has no direction, or whose thumb does not fit.
    std::optional<Rect> thumbRect() const;

    /// a x b / c, where a c of 0 counts as 1.
    static int scale(int a, int b, int c) { return static_cast<int>(std::int64_t{a} * b / (c == 0 ? 1 : c)); }

private:
    bool handleInput(const GadgetInput& input, bool inside) override;
    void dragTo(int place);
    void drawTrack(Rect track) const;
    void drawThumb(Rect thumb) const;

    bool horizontal() const { return style_.test(GadgetStyle::Horizontal); }
    int along(Point point) const { return horizontal() ? point.x : point.y; }
    int trackLength() const { return horizontal() ? bounds_.width : bounds_.height; }
    int travel() const { return trackLength() - (horizontal() ? thumb_.width : thumb_.height); }
    int lastValue() const { return std::max(maximum_ - page_, 0); }

    int maximum_ = 0;
    int page_ = 0;
    platform::Size thumb_;
    int value_ = 0;
    int shownValue_ = 0;
    int thumbPlace_ = 0; ///< From the start of the track.
    int grip_ = 0;       ///< From the start of the thumb to the pointer that drags it.
};

} // namespace toolkit
