/*
 * Makes the check box, a choice button that flips its own state on a click and draws a tick as its
 * mark.
 */
#include "platform/controls/parts/ButtonWidget.h"
#include "platform/controls/parts/ControlKinds.h"
#include "platform/drawing/Theme.h"

namespace platform {
namespace {

class CheckBox : public ChoiceButton {
public:
    using ChoiceButton::ChoiceButton;

    void click() override
    {
        // The state flips before the base class handles the click, so whatever that sets off
        // already finds the new state.
        setChecked(!isChecked());
        ChoiceButton::click();
    }

private:
    int markRadius() const override { return theme::CornerRadius - 1; }
    void drawCheck(const Canvas& canvas, Rect mark) const override { drawTick(canvas, mark, theme::SelectedText); }
};

} // namespace

std::shared_ptr<ControlWidget> makeCheckBox(const ControlSpec& spec)
{
    return std::make_shared<CheckBox>(spec);
}

} // namespace platform
