/*
 * Draws a small flag as an image, installs it as the default window icon and takes it away again,
 * and answers size questions from the platform's constants.
 */
#include "libraries/Showcase/Showcase.h"

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Theme.h"

namespace showcase {
namespace {

using namespace platform;

Image drawPennant()
{
    Image image(Size{64, 64});
    const Canvas canvas(image);
    // Later shapes cover earlier ones: the red triangle leaves a cream border, and the pole hides
    // the pennant's left edge.
    canvas.fillTriangle({10, 4}, {64, 25}, {10, 46}, theme::Cream);
    canvas.fillTriangle({14, 10}, {53, 25}, {14, 40}, theme::Red);
    canvas.fillRounded({5, 2, 8, 60}, 4, theme::Gold);
    return image;
}

} // namespace

bool initialize(const InitRecord& record)
{
    if (record.size != InitRecord::Size)
        return false;
    setDefaultIcon(drawPennant());
    return true;
}

void shutDown()
{
    setDefaultIcon({});
}

int metric(Metric which)
{
    switch (which) {
    case Metric::ScreenWidth: return ScreenSize.width;
    case Metric::ScreenHeight: return ScreenSize.height;
    case Metric::ScrollBarHeight: return ScrollBarThickness;
    case Metric::CaptionHeight: return CaptionHeight;
    case Metric::FrameHeight: return FrameThickness;
    }
    // A number cast to Metric that names no enumerator, such as 2, ends here as 0.
    return 0;
}

bool adjustRect(Rect& rect, Style style)
{
    if (rect.width < 0 || rect.height < 0)
        return false;
    rect = framed(rect, style);
    return true;
}

} // namespace showcase
