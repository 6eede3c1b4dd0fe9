/// A canvas on a window draws in the window's own surface, which the compositor keeps.

#include "platform/drawing/CanvasTarget.h"
#include "platform/windows/Compositor.h"

namespace platform {
namespace {

/// A window's canvas stays good when the window is sized.
constexpr Rect AnySurface{0, 0, 1 << 20, 1 << 20};

} // namespace

Canvas::Canvas(Window window) : window_(window.handle()), clip_(AnySurface) {}

Canvas::Target Canvas::target(Rect area) const
{
    area = area.moved(origin_).intersected(clip_);
    if (area.empty())
        return {};
    Image* image = image_ ? image_ : surfaceToChange(Window(window_), area, palette_ != nullptr);
    if (!image)
        return {};
    return {image, area.intersected(Rect::of(image->size())).moved(-origin_), origin_, !image_};
}

} // namespace platform
