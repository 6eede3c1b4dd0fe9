#pragma once

/// What all controls share behind their handles.

#include "platform/controls/ControlSpec.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Widget.h"

#include <memory>

namespace platform {

class ControlWidget : public Widget {
public:
    explicit ControlWidget(const ControlSpec& spec) : spec_(spec), font_(spec.font.value_or(Font())) {}

    const ControlSpec& spec() const { return spec_; }
    const Font& font() const { return font_; }
    virtual void setFont(const Font& font);
    /// The window's, or the table's while the layout is only measuring.
    std::string text() const { return window() ? window().text() : spec_.text; }

    /// The room that it needs.
    virtual Size naturalSize() const = 0;
    virtual bool cutsOffText() const { return false; }

    virtual bool takesFocus() const { return true; }
    virtual bool isTabStop() const { return takesFocus() && spec_.tabStop; }
    /// Whether it has a use for a key that would otherwise move among the controls or end the dialog.
    virtual bool wantsKey(const KeyEvent& key) const;
    /// Its text is its name, and may mark a mnemonic.
    virtual bool isNamedByText() const { return false; }
    /// The keyboard has brought the focus here.
    virtual void enter() { window().focus(); }
    virtual void answerMnemonic() { enter(); }

protected:
    void notify(Notice notice) const;
    /// Redraws on a change of the focus and tells the parent of it.
    void reportFocus(const Message& message) const;

    bool isEnabled() const { return window().isEnabled(); }
    bool isHovered() const;
    bool hasFocus() const { return window().hasFocus(); }
    TextStyle textStyle() const;
    int widthOr(int usual) const { return spec_.leastWidth > 0 ? spec_.leastWidth : usual; }

    /// The sunken look of an edit or a list.
    void drawField(const Canvas& canvas, bool writable = true) const;
    void drawFieldBorder(const Canvas& canvas) const;

    ControlSpec spec_;

private:
    Font font_;
};

/// Null for `Kind::None`.
std::shared_ptr<ControlWidget> makeControl(const ControlSpec& spec);
Control placeControl(Window parent, std::shared_ptr<ControlWidget> widget, Rect bounds);

bool isArrow(Key key);
/// The character that a key message types, if it can be seen; else 0.
char printableOf(const msg::Character& typed);

enum class Direction { Up, Down, Left, Right };
void drawChevron(const Canvas& canvas, Rect box, Direction direction, Color color);
void drawTick(const Canvas& canvas, Rect box, Color color);

} // namespace platform
