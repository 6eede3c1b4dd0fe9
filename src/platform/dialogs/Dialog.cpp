/*
 * Makes dialogs and works them through plain window handles. `run` and `open` each create a
 * DialogWidget and hand it to the new window; `end` finds it again from the root, so it also works
 * on the handle of a page.
 */
#include "platform/dialogs/Dialog.h"

#include "platform/Text.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/dialogs/PropertySheet.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/MessageLoop.h"

#include <charconv>

namespace platform {

int Dialog::run(const DialogSpec& spec, Window owner, WindowProcedure procedure)
{
    const auto widget = std::make_shared<DialogWidget>();
    widget->create(spec, owner, std::move(procedure), {});
    return widget->runModally();
}

Dialog Dialog::open(const DialogSpec& spec, Window owner, WindowProcedure procedure)
{
    const auto widget = std::make_shared<DialogWidget>();
    const Dialog dialog = widget->create(spec, owner, std::move(procedure), {});
    widget->open();
    // The procedure may end the dialog while it answers `msg::InitDialog`. A modeless one is
    // destroyed by that, and the caller gets an empty handle.
    return dialog.exists() ? dialog : Dialog();
}

void Dialog::end(int result) const
{
    if (const auto widget = widgetOf<DialogWidget>(root()))
        widget->end(result);
}

bool Dialog::take(const Message& message) const
{
    const bool isOurs = contains(message.window);
    if (isOurs)
        dispatch(message);
    return isOurs;
}

std::optional<int> Dialog::number(int id) const
{
    const std::string typed = text(id);
    const std::string_view digits = trimmed(typed);
    int value = 0;
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // yields 12 but stops before the "a", and gives nothing. An empty text or a number too large
    // for an int comes back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

void Dialog::markChanged() const
{
    root().child(ApplyId).setEnabled(true);
}

} // namespace platform
