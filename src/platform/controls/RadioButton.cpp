/*
 * Keeps one button checked among the siblings that share a parent and a radioSet number. No list
 * of the set is stored: it is gathered from the parent's children at each use, so it follows
 * buttons that come and go. Checking, tab stops and arrow keys all work on that list, the last two
 * only on buttons that are enabled and not hidden.
 */
#include "platform/controls/parts/ButtonWidget.h"
#include "platform/controls/parts/ControlKinds.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"

#include <algorithm>

namespace platform {
namespace {

class RadioButton : public ChoiceButton {
public:
    using ChoiceButton::ChoiceButton;

    void setChecked(bool checked) override
    {
        // The set includes this button, so all are cleared before this one is checked. Unchecking
        // a button leaves the others alone.
        if (checked)
            for (const auto& other : set())
                other->ChoiceButton::setChecked(false);
        ChoiceButton::setChecked(checked);
    }

    void click() override
    {
        setChecked(true);
        ChoiceButton::click();
    }

    bool wantsKey(const KeyEvent& key) const override { return isArrow(key.key) || ChoiceButton::wantsKey(key); }

    /// Tab stops once in a set: at the checked button, or else at the first.
    bool isTabStop() const override
    {
        // A checked button that is disabled or hidden does not count, and the first usable one
        // takes the tab stop instead, so the set stays within reach of the keyboard.
        const auto choices = usableSet();
        const auto checked = std::ranges::find_if(choices, [](const auto& choice) { return choice->isChecked(); });
        return spec_.tabStop && !choices.empty() &&
               (checked != choices.end() ? *checked : choices.front()).get() == this;
    }

    bool handle(const Message& message) override
    {
        const auto* key = message.as<msg::KeyDown>();
        if (!key || !isArrow(key->key))
            return ChoiceButton::handle(message);
        // Left and Up reverse the list so that one forward step serves both ways. In a set A, B,
        // C, Up from A looks through C, B, A, finds A last and goes round to C.
        auto choices = usableSet();
        if (key->key == Key::Left || key->key == Key::Up)
            std::ranges::reverse(choices);
        const auto self = std::ranges::find_if(choices, [&](const auto& choice) { return choice.get() == this; });
        // If this button is itself not usable it is not in the list; the arrow key is then used up
        // without a move.
        if (self != choices.end())
            (self + 1 == choices.end() ? choices.front() : self[1])->answerMnemonic();
        return true;
    }

private:
    std::vector<std::shared_ptr<RadioButton>> set() const
    {
        std::vector<std::shared_ptr<RadioButton>> buttons;
        // Children of other kinds give no RadioButton and are passed over. The order of the
        // children is the order in which arrows move.
        for (const Window sibling : window().parent().children())
            if (auto button = widgetOf<RadioButton>(sibling); button && button->spec_.radioSet == spec_.radioSet)
                buttons.push_back(std::move(button));
        return buttons;
    }

    std::vector<std::shared_ptr<RadioButton>> usableSet() const
    {
        auto buttons = set();
        std::erase_if(buttons, [](const auto& button) {
            return !button->isEnabled() || button->window().showState() == ShowState::Hidden;
        });
        return buttons;
    }

    int markRadius() const override { return theme::ControlHeight; }

    void drawCheck(const Canvas& canvas, Rect mark) const override
    {
        canvas.fillRounded(mark.inset(4), markRadius(), theme::SelectedText);
    }
};

} // namespace

std::shared_ptr<ControlWidget> makeRadioButton(const ControlSpec& spec)
{
    return std::make_shared<RadioButton>(spec);
}

} // namespace platform
