#pragma once

/// A window as an object. The object may outlive its window, and make it anew.

#include "platform/windows/Message.h"

namespace clubhouse {

class FontLibr;
class ModLibr;

/// What every window of quick play works with.
struct Services {
    ModLibr& mods;
    const FontLibr& fonts;
    platform::Cursor normalCursor = platform::Cursor::Arrow;
    platform::Cursor waitCursor = platform::Cursor::Wait;
};

class BaseWnd {
public:
    BaseWnd(const BaseWnd&) = delete;
    BaseWnd& operator=(const BaseWnd&) = delete;
    virtual ~BaseWnd() { window_.destroy(); }

    platform::Window window() const { return window_; }

protected:
    BaseWnd(const Services& services, platform::Window parent) : services_(services), parent_(parent) {}

    /// As a hidden child, whose messages come to `windowProc`.
    void createWindow(platform::WindowSpec spec);
    /// False leaves the message to the default handling.
    virtual bool windowProc(const platform::Message&) { return false; }

    const Services& services() const { return services_; }
    ModLibr& mods() const { return services_.mods; }
    platform::Window parent() const { return parent_; }

private:
    Services services_;
    platform::Window parent_;
    platform::Window window_;
};

} // namespace clubhouse
