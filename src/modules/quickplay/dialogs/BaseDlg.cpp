/*
 * Turns the messages of a dialog into calls of the virtual methods that each kind of dialog fills
 * in. The same handler serves a dialog of its own and a page of a sheet. It refers to this object,
 * which must therefore outlive the showing.
 */
#include "modules/quickplay/dialogs/BaseDlg.h"

#include "libraries/palette/Tintbox.h"
#include "modules/quickplay/pictures/ResLibr.h"

namespace clubhouse {

using namespace platform;

void BaseDlg::run()
{
    Dialog::run({title_, layout::column({content(), layout::okCancel()}).gap(12)}, parent_,
                [this](const Message& message) { return dialogProc(message); });
}

PageSpec BaseDlg::asPage()
{
    isPage_ = true;
    return {title_, content(), [this](const Message& message) { return dialogProc(message); }};
}

bool BaseDlg::dialogProc(const Message& message)
{
    return message.match(
        [&](const msg::InitDialog&) {
            // The handle must be set before init(), which fills the controls through it.
            dialog_ = Dialog(message.window);
            init();
        },
        [&](const msg::Command& asked) { command(asked); }, [&](const msg::Scroll& scroll) { scrolled(scroll); },
        [&](const msg::PageApply&) { apply(); });
}

void BaseDlg::command(const msg::Command& command)
{
    const bool isDoubleClick = command.notice == Notice::DoubleClicked;
    if (isDoubleClick && isPage_) {
        // As the sheet's OK, which applies every page that was shown.
        dialog_.root().post(msg::Command{OkId});
    } else if (command.id == OkId || isDoubleClick) {
        // Applied before the dialog ends, while its controls can still be read.
        apply();
        dialog_.end(OkId);
    } else if (command.id == CancelId) {
        cancel();
        dialog_.end(CancelId);
    } else if (command.notice == Notice::Clicked || command.notice == Notice::SelectionChanged) {
        changed(command.id);
    }
}

void BaseDlg::showPicture(int frameId, std::string_view name, unsigned background) const
{
    const Picture frame = dialog_.picture(frameId);
    // The background fills the whole frame first, so an empty picture leaves a plain frame.
    Image image(frame.clientSize(), tintbox::palGetColor(background));
    if (const Dib& picture = mods_.pictures().picture(name); !picture.empty())
        Canvas(image).draw(picture.bitmap(), frame.clientRect().centered(picture.size()).origin());
    frame.setImage(image);
}

} // namespace clubhouse
