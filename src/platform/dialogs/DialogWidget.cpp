/*
 * Builds a dialog hidden, shows it, and for a modal one holds the caller in a loop until there is
 * an answer. `create` has to come first, then either `open` or `runModally`, which calls `open`
 * itself. A result from `end` and the destruction of the window both finish the loop; without a
 * result the caller gets `Dialog::Aborted`.
 */
#include "platform/dialogs/DialogWidget.h"

#include "platform/windows/Desktop.h"
#include "platform/windows/KeyNavigation.h"
#include "platform/windows/ModalLoop.h"

namespace platform {
namespace {

/// Keeps the player from every window but the dialog, and gives those that it has disabled.
std::vector<Window> disableAllBut(Window dialog)
{
    std::vector<Window> others = Window::topLevel();
    // Windows that are disabled already are left out. The caller enables what it gets back, and
    // must not wake a window that an outer modal dialog keeps disabled.
    std::erase_if(others, [&](Window window) { return window == dialog || !window.isEnabled(); });
    for (const Window window : others)
        window.setEnabled(false);
    return others;
}

} // namespace

Size withMargins(Size content)
{
    return Rect::of(content).inset(-theme::Margin).size();
}

Dialog DialogWidget::create(const DialogSpec& spec, Window owner, WindowProcedure procedure, const Look& look)
{
    if (const Record record = recordOf(owner); !record || record->dying)
        owner = {};
    const Style style = Style::Caption | Style::KeyNavigation | (spec.closeBox ? Style::CloseBox : Style::None);
    const int titleRoom = Font::bold().width(spec.title) + 3 * CaptionHeight;
    Size client = withMargins(spec.content.measure());
    // A long title widens the dialog up to half the screen at most; content that is wider than
    // that keeps its width.
    client.width = std::max(client.width, std::min(titleRoom, ScreenSize.width / 2));

    const Dialog dialog(
        createWidgetWindow({std::string(look.className), spec.title, style, framed(Rect::of(client), style), owner},
                           shared_from_this(), look.background));
    dialog.centerOn(owner.isVisible() ? owner : Window());
    spec.content.build(dialog, dialog.clientRect().inset(theme::Margin));
    // Set after the controls are built, so that nothing sent while building reaches the procedure
    // before `msg::InitDialog`.
    recordOf(dialog)->procedure = std::move(procedure);
    dialog.invalidate(Erase::Yes);
    return dialog;
}

void DialogWidget::open()
{
    prepare();
    // The procedure has already ended the dialog while it answered `msg::InitDialog`. Nothing is
    // shown, and the condition of a modal loop is met from the start.
    if (result_)
        return;
    // A focus that the procedure has put on one of the controls is kept.
    if (!window().contains(Window::focused()))
        focusFirstControl(window());
    window().show();
}

int DialogWidget::runModally()
{
    isModal_ = true;
    const Window activeBefore = Window::active();
    const std::vector<Window> others = disableAllBut(window());
    const auto enableOthers = [&] {
        for (const Window other : others)
            other.setEnabled(true);
    };
    try {
        open();
        runModalLoop([&] { return result_ || !window().exists(); });
    } catch (...) {
        enableOthers();
        discardWindow(window());
        throw;
    }
    // Comes before the destruction, so that an enabled window is there to take over when the
    // dialog goes.
    enableOthers();
    window().destroy();
    // A dialog that was destroyed from outside had nobody to leave the focus to.
    if (!Window::active())
        activeBefore.activate();
    return result_.value_or(Dialog::Aborted);
}

void DialogWidget::end(int result)
{
    // For a modal dialog this is all: the loop sees the result, and `runModally` destroys the
    // window once the others are enabled.
    result_ = result;
    if (!isModal_)
        window().destroy();
}

bool DialogWidget::handle(const Message& message)
{
    // Closing is turned into a command to the window instead of ending here, so that the procedure
    // can answer `CancelId` first.
    return message.match([&](const msg::Close&) { window().send(msg::Command{CancelId}); },
                         [&](const msg::Command& command) {
                             const bool ends = command.id == OkId || command.id == CancelId;
                             if (ends)
                                 end(command.id);
                             return ends;
                         });
}

} // namespace platform
