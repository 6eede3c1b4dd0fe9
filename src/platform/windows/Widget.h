#pragma once

#include "platform/windows/Message.h"

namespace platform {

/// The layer's own part of a window: what makes it a control, a dialog or a menu. A widget keeps no picture. It draws
/// itself from its state whenever the screen is composed, so it costs nothing while nobody looks.
class Widget {
public:
    virtual ~Widget() = default;

    /// Gets what the window's filters and procedure have left alone.
    virtual bool handle(const Message&) { return false; }
    /// Over whatever the program has drawn in the window.
    virtual void draw(const Canvas&) const {}
    /// The program draws in it too, so it is sent `msg::Paint`.
    virtual bool isOwnerDrawn() const { return false; }
    /// Otherwise the mouse reaches what lies under it.
    virtual bool takesMouse() const { return true; }
    /// The program has set the window's text.
    virtual void textReplaced() {}

    Window window() const { return window_; }
    void attach(Window window) { window_ = window; }

protected:
    Rect area() const { return window_.clientRect(); }
    /// Its look has changed.
    void redraw() const { window_.invalidate(); }

private:
    Window window_;
};

} // namespace platform
