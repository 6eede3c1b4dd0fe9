#pragma once

/// The buttons whose label a screen can change. None takes more characters than its label has in the layout.

#include "toolkit/Gui/Gadget/kinds/GadBool.h"

#include <memory>

namespace toolkit {

class DGadBool : public GadBool {
public:
    using GadBool::GadBool;

    bool load(engine::ChunkReader& in) override;
    std::string getText() const override { return label_; }
    void setText(std::string_view text) override { label_ = text.substr(0, capacity_); }

protected:
    void paint(Rect box) override;
    /// How far in the label starts when it is centred; `ifWider` when it does not fit.
    int centredIndent(int ifWider) const;

    std::size_t capacity_ = 0;
};

/// A label with no ground of its own. The gadget itself moves, so that the label lies in the middle of its place.
class DGadBoolCentred : public DGadBool {
public:
    using DGadBool::DGadBool;

    bool load(engine::ChunkReader& in) override;
    void setText(std::string_view text) override;
    void copyLabel(const GadBool* other) override;

private:
    void centre() { bounds_.x = homeX_ + centredIndent(0); }

    int homeX_ = 0;
};

/// A label at each end, such as a player and the hand that he bats with. Each has half of the capacity.
class DGadBoolSplit : public DGadBool {
public:
    using DGadBool::DGadBool;

    bool load(engine::ChunkReader& in) override;
    /// The first text fills the left part, the second the right part, and a third starts over.
    void setText(std::string_view text) override;
    const std::string& secondLabel() const { return second_; }

private:
    void paint(Rect box) override;

    std::string second_;
};

/// A day of a calendar. Its label's first character chooses its colour: "H" at home, "A" away.
class DGadBoolSwatch : public DGadBool {
public:
    using DGadBool::DGadBool;

    void setText(std::string_view text) override;

private:
    void paint(Rect box) override;

    /// From then on only the frame is drawn, so that what the screen wrote on the face stays.
    bool faceDrawn_ = false;
};

/// Of the class that the look needs.
std::unique_ptr<GadBool> MakeButton(ButtonLook look);

} // namespace toolkit
