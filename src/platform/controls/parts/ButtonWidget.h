#pragma once

/// What push buttons, check boxes and radio buttons share: being pressed with the mouse or the space bar.

#include "platform/controls/parts/ControlWidget.h"

namespace platform {

class ButtonWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    bool isChecked() const { return checked_; }
    virtual void setChecked(bool checked);
    /// Does what the button is for, and tells the parent.
    virtual void click() { notify(Notice::Clicked); }

    bool handle(const Message& message) override;
    bool wantsKey(const KeyEvent& key) const override { return key.key == Key::Space; }
    bool isNamedByText() const override { return true; }
    void answerMnemonic() override;

protected:
    bool isPressed() const { return pressed_; }
    Size textSize() const;

private:
    void setPressed(bool pressed);
    void release(bool clicks);
    void showChange() const;

    bool checked_ = false;
    bool pressed_ = false;
};

/// A small mark with a text beside it.
class ChoiceButton : public ButtonWidget {
public:
    using ButtonWidget::ButtonWidget;

    Size naturalSize() const override;
    bool cutsOffText() const override;
    void draw(const Canvas& canvas) const override;

protected:
    virtual int markRadius() const = 0;
    virtual void drawCheck(const Canvas& canvas, Rect mark) const = 0;
};

} // namespace platform
