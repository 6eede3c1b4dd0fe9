#pragma once

/// What scroll bars and trackbars share: the position, the keys and the wheel, and telling the parent.

#include "platform/controls/parts/ControlWidget.h"
#include "platform/controls/parts/Scroller.h"

namespace platform {

class SliderWidget : public ControlWidget {
public:
    explicit SliderWidget(const ControlSpec& spec) : ControlWidget(spec), scroller_(spec.vertical, spec.reversed) {}

    virtual void setRange(int minimum, int maximum, int page) = 0;
    int position() const { return scroller_.position(); }
    void setPosition(int position);

    bool handle(const Message& message) override;

protected:
    void report(ScrollAction action) const;

    Scroller scroller_;

private:
    void step(ScrollAction action);
};

} // namespace platform
