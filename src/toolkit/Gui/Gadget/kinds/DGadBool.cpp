/*
 * Paints the buttons whose label can change and picks the class that a look needs. Loading takes
 * the length of the layout's label as the limit for setText(). From there the centred class moves
 * its own bounds, the split class spreads successive texts over two labels, and the swatch class
 * reads its label as a colour code. The text setters do not draw, so a new text shows at the next
 * draw.
 */
#include "toolkit/Gui/Gadget/kinds/DGadBool.h"

#include <algorithm>

namespace toolkit {

bool DGadBool::load(engine::ChunkReader& in)
{
    const bool loaded = GadBool::load(in);
    capacity_ = label_.size();
    return loaded;
}

int DGadBool::centredIndent(int ifWider) const
{
    // An odd spare pixel goes to the right: a label 41 wide in bounds of 60 leaves 19 and starts 9
    // in.
    const int spare = bounds_.width - labelWidth();
    return spare > 0 ? spare / 2 : ifWider;
}

void DGadBool::paint(Rect box)
{
    const Colour fieldFace = looksOn() ? colour::Ink : colour::Navy;
    const int onFloor = box.bottom() - DrawFontHeight(font_) - 1;
    switch (look_) {
    case ButtonLook::CheckBox:
        if (state_.test(GadgetState::Hidden))
            return;
        drawStateImage(box.origin(), ButtonImage::CheckOff, ButtonImage::CheckOn, ButtonImage::CheckDisabled);
        return drawLabel({box.x + 17, box.y + 1}, box.width - 17);
    case ButtonLook::Field:
        GadgetDrawBevel(box, {colour::Ink, colour::Light, colour::Ink, colour::Light}, fieldFace);
        // In a box one pixel taller than the font the text would start on the top edge, so it
        // moves down by one.
        return drawLabel({box.x + 6, onFloor == box.y ? box.y + 1 : onFloor}, box.width - 8);
    case ButtonLook::CentredField:
        GadgetDrawBevel(box, {colour::Navy, colour::Rim, colour::Navy, colour::Navy}, fieldFace);
        return drawLabel({box.x + centredIndent(0), onFloor}, box.width);
    case ButtonLook::RightLabel: return drawLabel({std::max(box.right() - labelWidth(), box.x), box.y}, box.width);
    case ButtonLook::Caption: GadgetDrawBevel(box); return drawLabel({box.x + 6, box.y + 3}, box.width - 8);
    case ButtonLook::CentredCaption:
        GadgetDrawBevel(box);
        return drawLabel({box.x + centredIndent(2), box.y + 3}, box.width - 2);
    case ButtonLook::Tinted:
        GadgetDrawBevel(box, RaisedEdges, UiColour(entry()));
        return GadgetDrawText({box.x + centredIndent(4), box.y + 3}, box.width - 4, {font_, scheme::Slate}, label_);
    default: return GadBool::paint(box);
    }
}

bool DGadBoolCentred::load(engine::ChunkReader& in)
{
    const bool loaded = DGadBool::load(in);
    // Must be noted before centre() overwrites bounds_.x. Counting from it keeps the label from
    // drifting: with a home of 100 and a width of 80, a label 30 wide puts the gadget at 125, and
    // a later one 50 wide at 115.
    homeX_ = bounds_.x;
    centre();
    return loaded;
}

void DGadBoolCentred::setText(std::string_view text)
{
    DGadBool::setText(text);
    centre();
}

void DGadBoolCentred::copyLabel(const GadBool* other)
{
    DGadBool::copyLabel(other);
    centre();
}

bool DGadBoolSplit::load(engine::ChunkReader& in)
{
    const bool loaded = DGadBool::load(in);
    // The loaded label only sets the limit and is then dropped; 15 characters leave 7 for each
    // part.
    capacity_ /= 2;
    label_.clear();
    return loaded;
}

void DGadBoolSplit::setText(std::string_view text)
{
    // Which labels are empty tells the part to fill, so an empty text leaves its turn to the next
    // one.
    if (!second_.empty()) {
        label_.clear();
        second_.clear();
    }
    (label_.empty() ? label_ : second_) = text.substr(0, capacity_);
}

void DGadBoolSplit::paint(Rect box)
{
    const int top = box.y + 3;
    const int secondWidth = DrawFontTextWidth(font_, second_);
    if (look_ == ButtonLook::TwoPart) {
        constexpr int Margin = 7;
        GadgetDrawBevel(box);
        drawLabel({box.x + Margin, top}, box.width - 2 * Margin);
        GadgetDrawText({box.right() - Margin - secondWidth, top}, secondWidth, {font_, entry()}, second_);
        return;
    }

    constexpr int TagWidth = 28;
    const Rect tag{box.right() - TagWidth, box.y, TagWidth, box.height};
    // One pixel wider than its share, so that the tag covers its right edge: in a box 100 wide
    // this fills columns 0 to 72, and the tag starts at 72.
    GadgetDrawBevel({box.x, box.y, box.width - TagWidth + 1, box.height}, RaisedEdges, UiColour(entry()));
    GadgetDrawBevel(tag, RaisedEdges, UiColour(entry()));
    GadgetDrawText({box.x + 4, top}, box.width - TagWidth - 4, {font_, scheme::Slate}, label_);
    GadgetDrawText({tag.x + (TagWidth - secondWidth) / 2, top}, TagWidth, {font_, scheme::Panel}, second_);
}

void DGadBoolSwatch::setText(std::string_view text)
{
    DGadBool::setText(text);
    faceDrawn_ = false;
}

void DGadBoolSwatch::paint(Rect box)
{
    if (faceDrawn_ || looksOn())
        return GadgetDrawFrame(box, Edges::all(looksOn() ? colour::Coral : colour::Ink));

    constexpr int InnerFrame = 0x80;
    // The cast keeps the code positive where char is signed. 0xC8, for example, is 'H' with the
    // top bit set: the home colour and a red inner frame. An empty label gives the neutral face.
    const int code = label_.empty() ? 0 : static_cast<std::uint8_t>(label_.front());
    const int letter = code & ~InnerFrame;
    const Colour face = letter == 'H' ? colour::Home : letter == 'A' ? colour::Slate : colour::Neutral;
    GadgetDrawBevel(box, Edges::all(colour::Ink), face);
    if (code & InnerFrame)
        GadgetDrawFrame(box.inset(1), Edges::all(colour::Red));
    faceDrawn_ = true;
}

std::unique_ptr<GadBool> MakeButton(ButtonLook look)
{
    switch (look) {
    case ButtonLook::CheckBox:
    case ButtonLook::Field:
    case ButtonLook::Label:
    case ButtonLook::CentredField:
    case ButtonLook::RightLabel:
    case ButtonLook::Caption:
    case ButtonLook::CentredCaption:
    case ButtonLook::Tinted: return std::make_unique<DGadBool>(look);
    case ButtonLook::CentredLabel: return std::make_unique<DGadBoolCentred>(look);
    case ButtonLook::TwoPart:
    case ButtonLook::Tagged: return std::make_unique<DGadBoolSplit>(look);
    case ButtonLook::Swatch: return std::make_unique<DGadBoolSwatch>(look);
    // A look that DGadBool::paint() handles must also be listed above, or it gets a GadBool, which
    // ignores setText().
    default: return std::make_unique<GadBool>(look);
    }
}

} // namespace toolkit
