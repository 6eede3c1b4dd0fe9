/*
 * Draws the lettering, edges and small pictures that gadgets are made of. The button images are
 * shared by all callers, and before they are loaded or after they are freed GadgetDrawButtonImage
 * draws nothing.
 */
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include "platform/Files.h"

namespace toolkit {
namespace {

std::vector<ImageBlock> buttonImages;

} // namespace

void GadgetDrawText(Point at, int width, Lettering lettering, std::string_view text)
{
    if (!DrawSelectFont(lettering.font))
        return;
    // Drops characters from the end until the text fits, but keeps the last one even if it is too
    // wide.
    while (text.size() > 1 && DrawTextWidth(text) > width)
        text.remove_suffix(1);
    DrawSelectColorScheme(lettering.font, lettering.entry);
    DrawText(at, text);
}

void GadgetDrawTextInBox(Rect box, Lettering lettering, std::string_view text)
{
    // In a box 20 high, a font 10 high starts (20 - 10 + 3) / 2 = 6 rows down.
    const Point at{box.x + BoxTextIndent, box.y + (box.height - DrawFontHeight(lettering.font) + 3) / 2};
    GadgetDrawText(at, box.width - BoxTextIndent, lettering, text);
}

void GadgetDrawFrame(Rect box, Edges edges)
{
    DrawRule(box.origin(), box.width, edges.top);
    // The sides leave out the first and last row, so the corners take the colours of the top and
    // bottom.
    DrawBlock({box.x, box.y + 1, 1, box.height - 2}, edges.left);
    DrawBlock({box.right() - 1, box.y + 1, 1, box.height - 2}, edges.right);
    DrawRule({box.x, box.bottom() - 1}, box.width, edges.bottom);
}

void GadgetDrawBevel(Rect box, Edges edges, Colour face)
{
    // The face fills the whole box and would cover a frame drawn before it.
    DrawBlock(box, face);
    GadgetDrawFrame(box, edges);
}

void GadgetDrawDivider(Point left, int width)
{
    DrawRule(left, width, colour::Ink);
    DrawRule(left + Point{0, 1}, width, colour::Light);
}

void GadgetLoadButtonImages()
{
    if (const auto file = platform::files::read("menubrs.bmx"))
        buttonImages = ReadImageSet(*file, static_cast<std::size_t>(ButtonImage::Count));
}

void GadgetFreeButtonImages()
{
    buttonImages.clear();
}

void GadgetDrawButtonImage(Point at, ButtonImage image)
{
    if (const auto index = static_cast<std::size_t>(image); index < buttonImages.size())
        vm_drawImage(buttonImages[index], at);
}

} // namespace toolkit
