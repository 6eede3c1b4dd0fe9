#pragma once

#include "platform/controls/parts/ControlWidget.h"

namespace platform {

/// Shows an image, or only keeps a place for the dialog to paint in.
class PictureBox : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    void setImage(const Image& image);

    bool takesMouse() const override { return false; }
    bool takesFocus() const override { return false; }
    Size naturalSize() const override;
    void draw(const Canvas& canvas) const override;

private:
    int border() const { return spec_.boxed ? 1 : 0; }
};

} // namespace platform
