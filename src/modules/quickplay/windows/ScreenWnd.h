#pragma once

/// One of the screens that fill the main window in turn: a mode's picture, with its picture buttons.

#include "modules/quickplay/game/ModeMod.h"
#include "modules/quickplay/pictures/FontLibr.h"
#include "modules/quickplay/windows/BaseWnd.h"

namespace clubhouse {

class ScreenWnd : public BaseWnd {
public:
    /// Makes the window and its buttons, and shows them.
    virtual void create();
    void close() const { window().destroy(); }

    /// True when the screen has dealt with it. What it leaves goes to the main window.
    virtual bool command(Command) { return false; }
    /// The player has come back from another program, or gone to one.
    virtual void appActivated(bool /*active*/) {}
    /// When the main window is given the focus: the button that was lit is lit again, the first one at the start.
    void takeFocus() const;

protected:
    ScreenWnd(const Services& services, platform::Window mainWindow, ModeMod& mode);

    bool windowProc(const platform::Message& message) override;
    virtual void paint(const platform::Canvas& canvas);

    /// A text that would run off the screen is set smaller. Each "$" in it changes between the face and its bold one.
    void drawText(const platform::Canvas& canvas, platform::Point at, std::string_view text, Lettering lettering) const;
    /// Centred, in that entry of the shared palette, and at the size that suits the display.
    Lettering hintLettering(Face face, unsigned entry, int size, int sizeWithLargeFonts) const;

private:
    void createButton(const ButtonSpec& spec);
    void obey(int id);
    void drawItem(const platform::msg::DrawItem& item) const;
    void drawRuns(const platform::Canvas& canvas, platform::Point at, std::string_view text,
                  const Lettering& lettering) const;

    Watched<ModeMod> mode_;
    platform::Window litButton_;
};

} // namespace clubhouse
