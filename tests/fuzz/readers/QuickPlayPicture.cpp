/// A picture of quick play: a button is laid over a screen, in both directions, and both are drawn.

#include "fuzz/Reader.h"
#include "modules/quickplay/pictures/Dib.h"
#include "modules/quickplay/pictures/PictureNames.h"
#include "platform/drawing/Image.h"
#include "toolkit/Vm/Paths.h"

namespace fuzz {
namespace {

using namespace clubhouse;

constexpr platform::Size ScreenSize = {640, 480};

Seeds prepare()
{
    const std::string button = buttonFileName(ButtonFace::Return, ButtonState::Normal);
    return {contentsOf(toolkit::MakePath(picture::Folder, button)),
            contentsOf(toolkit::MakePath(picture::Folder, picture::Computer))};
}

void read(ByteView input)
{
    const Dib picture = Dib::fromBmpFile(input);
    Dib screen(ScreenSize, {});
    const platform::Size size = picture.size();
    // The picture lies wholly at the corner, then half over the top left edge, then with one pixel
    // on the screen. One of 100 by 40 goes to (-50, -20) and then to (639, 479).
    for (const platform::Point at : {platform::Point{0, 0}, platform::Point{-size.width / 2, -size.height / 2},
                                     platform::Point{ScreenSize.width - 1, ScreenSize.height - 1}})
        screen.blitKeyed(picture, at);
    // Now the screen is the source and a copy of the picture the target, so a small picture is
    // overlapped on all sides. `picture` itself stays as it was for the drawing below.
    Dib under = picture;
    under.blitKeyed(screen, {-1, -1});

    platform::Image image(ScreenSize);
    picture.draw(platform::Canvas(image), {-1, -1});
    under.draw(platform::Canvas(image), {size.width / 2, 0});
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
