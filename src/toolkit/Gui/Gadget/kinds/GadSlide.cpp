/*
 * Converts between a value and the place of a thumb on its track, in both directions. Setting a
 * value or a range goes from value to place, while a drag goes from place to value and fires when
 * the value changes. Drawing records the value it showed, which lets setValue tell its caller
 * whether a redraw is due.
 */
#include "toolkit/Gui/Gadget/kinds/GadSlide.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <algorithm>
#include <utility>

namespace toolkit {

bool GadSlide::load(engine::ChunkReader& in)
{
    Gadget::load(in);
    maximum_ = in.readI16();
    page_ = in.readI16();
    thumb_ = {in.readI16(), in.readI16()};
    if (thumb_.width == 0 || thumb_.height == 0)
        thumb_ = {2, 2};
    return in.ready();
}

bool GadSlide::setValue(int value)
{
    setValueRaw(std::clamp(value, 0, lastValue()));
    return value_ != shownValue_;
}

void GadSlide::setValueRaw(int value)
{
    value_ = value;
    thumbPlace_ = std::max(std::min(scale(value, travel(), lastValue()), travel()), 0);
}

void GadSlide::setRange(int page, int maximum)
{
    constexpr int ShortestThumb = 8;
    page_ = page;
    maximum_ = maximum;
    // With a track of 100, a page of 10 and a maximum of 40 the thumb is 25 long and travels 75,
    // so value 15 puts it at 37. The length has to be set before setValue, which places the thumb
    // by the travel that is left.
    const int length = std::min(std::max(scale(trackLength(), page, maximum), ShortestThumb), trackLength());
    (horizontal() ? thumb_.width : thumb_.height) = length;
    setValue(value_);
}

std::optional<Rect> GadSlide::thumbRect() const
{
    if (style_.noneSet(GadgetStyle::Horizontal | GadgetStyle::Vertical) || travel() < 0)
        return std::nullopt;
    Rect thumb = bounds_.centered(thumb_);
    (horizontal() ? thumb.x : thumb.y) = along(bounds_.origin()) + thumbPlace_;
    return thumb;
}

bool GadSlide::handleInput(const GadgetInput& input, bool inside)
{
    const std::optional<Rect> thumb = thumbRect();
    if (maximum_ == 0 || page_ == 0 || !thumb || !input.button0) {
        state_.clear(GadgetState::Held | GadgetState::Dragging);
        release();
        return false;
    }

    const int fromThumb = along(input.at - thumb->origin());
    // Tested before `inside`, so a drag goes on when the pointer leaves the gadget.
    if (state_.test(GadgetState::Dragging)) {
        dragTo(thumbPlace_ + fromThumb - grip_);
    } else if (!inside || state_.test(GadgetState::Held)) {
        return false;
    } else if (thumb->contains(input.at)) {
        grip_ = fromThumb;
        state_.set(GadgetState::Held | GadgetState::Dragging);
    } else {
        // A press beside the thumb moves one page. Held then blocks further steps until the button
        // is up.
        setValue(fromThumb < 0 ? value_ - page_ : value_ + page_);
        state_.set(GadgetState::Held);
        fire();
    }
    draw();
    return true;
}

void GadSlide::dragTo(int place)
{
    // The place is set directly, so the thumb follows the pointer even between two values.
    thumbPlace_ = std::clamp(place, 0, travel());
    // The extra step gives the last value a share of the track too; min catches the very end,
    // where the scale gives one too many.
    const int value = std::min(scale(thumbPlace_, lastValue() + 1, travel()), lastValue());
    if (value != std::exchange(value_, value))
        fire();
}

void GadSlide::draw()
{
    Gadget::draw();
    shownValue_ = value_;
    if (const std::optional<Rect> thumb = thumbRect(); thumb && page_ != 0) {
        drawTrack(screenBounds());
        drawThumb(thumb->moved(GadgetOrigin()));
    }
}

void GadSlide::drawTrack(Rect track) const
{
    DrawBlock(track, colour::Ink);
    if (horizontal())
        DrawRule({track.x, track.bottom() - 1}, track.width, colour::Rim);
}

void GadSlide::drawThumb(Rect thumb) const
{
    constexpr Edges Lying{colour::White, colour::Blue, colour::Slate, colour::Slate};
    constexpr Edges Standing{colour::White, colour::Blue, colour::Slate, colour::Blue};
    GadgetDrawBevel(thumb, horizontal() ? Lying : Standing, colour::Thumb);
}

} // namespace toolkit
