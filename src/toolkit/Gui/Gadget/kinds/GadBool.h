#pragma once

/// Push buttons, toggles and radio groups; and, when disabled, panels and other decoration.

#include "toolkit/Gui/Gadget/Gadget.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <string>

namespace toolkit {

class GadBool : public Gadget {
public:
    explicit GadBool(ButtonLook look) : look_(look) {}

    bool load(engine::ChunkReader& in) override;
    void draw() override;
    GadgetType type() const override { return GadgetType::Button; }

    /// Only the DGadBool classes give out their label, or take another text.
    virtual std::string getText() const { return {}; }
    virtual void setText(std::string_view) {}
    /// Null empties it.
    virtual void copyLabel(const GadBool* other) { label_ = other ? other->label_ : ""; }
    const std::string& label() const { return label_; }

    void setHighlight(bool on);
    /// Entries of the font's colour scheme, for most looks.
    void setColours(int normal, int highlight);

    /// Once a cycle. A button that repeats fires whenever this has run out.
    static void countDownRepeat();

protected:
    bool handleInput(const GadgetInput& input, bool inside) override;
    virtual void paint(Rect box);

    int entry() const { return looksOn() ? highlightEntry_ : normalEntry_; }
    int labelWidth() const { return DrawFontTextWidth(font_, label_); }
    void drawLabel(Point at, int width) const { GadgetDrawText(at, width, {font_, entry()}, label_); }
    /// One of the three images of a check box or a radio button.
    void drawStateImage(Point at, ButtonImage off, ButtonImage on, ButtonImage disabled) const;

    ButtonLook look_;
    int font_ = 0;
    int normalEntry_ = 0;
    int highlightEntry_ = 0;
    std::string label_;

private:
    void press();
    void paintPill(Rect box) const;
    void paintPanel(Rect box) const;
    void paintKey(Rect box) const;
    int centredLabelX(Rect box) const { return box.x + (box.width - labelWidth() + 1) / 2 + 1; }
};

} // namespace toolkit
