/*
 * Centers an image inside an optional border of one pixel, shrinking it when it is too large but
 * never enlarging it. An empty image draws nothing but the border.
 */
#include "platform/controls/PictureBox.h"

#include "platform/drawing/Theme.h"

namespace platform {
namespace {

Size reducedToFit(Size size, Size room)
{
    // Both steps keep the proportions, and the second starts from the result of the first: 400 by
    // 300 in a room of 200 by 100 becomes 200 by 150, then 133 by 100.
    if (size.width > room.width)
        size = {room.width, size.height * room.width / size.width};
    if (size.height > room.height)
        size = {size.width * room.height / size.height, room.height};
    return size;
}

} // namespace

void PictureBox::setImage(const Image& image)
{
    spec_.image = image;
    redraw();
}

Size PictureBox::naturalSize() const
{
    return Rect::of(spec_.image.size()).inset(-border()).size();
}

void PictureBox::draw(const Canvas& canvas) const
{
    if (const Image& image = spec_.image; !image.empty()) {
        const Rect room = area().inset(border());
        const Rect place = room.centered(reducedToFit(image.size(), room.size()));
        if (place.size() == image.size())
            canvas.draw(image, place.origin());
        else
            canvas.draw(image.scaled(place.size()), place.origin());
    }
    if (spec_.boxed)
        canvas.outline(area(), theme::Border);
}

} // namespace platform
