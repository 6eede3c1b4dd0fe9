/*
 * Runs a modal dialog whose tab strip holds a child window for each page visited, made on the
 * first visit and then hidden and shown again. A tab command swaps the page. OK and Apply send
 * PageApply to the pages and then to the sheet, Cancel sends PageCancel to the pages, and the base
 * dialog handles the command afterwards. Pages are built late from a spec held by reference, so
 * the spec must live until the run ends.
 */
#include "platform/dialogs/PropertySheet.h"

#include "platform/controls/TabStrip.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/windows/Desktop.h"

#include <algorithm>

namespace platform {
namespace {

using namespace layout;

constexpr int TabsId = 0x3020;

std::shared_ptr<TabStrip> makeTabs(const SheetSpec& spec)
{
    std::vector<std::string> titles;
    Size largest;
    for (const PageSpec& page : spec.pages) {
        titles.push_back(page.title);
        // Width and height are compared separately: pages of 300 by 200 and 250 by 260 with their
        // margins give 300 by 260.
        const Size size = withMargins(page.content.measure());
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return std::make_shared<TabStrip>(TabsId, std::move(titles), largest);
}

class Sheet : public DialogWidget {
public:
    explicit Sheet(const SheetSpec& spec) : spec_(spec), tabs_(makeTabs(spec)), pages_(spec.pages.size()) {}

    int run(Window owner)
    {
        const Size tabs = tabs_->naturalSize();
        // The empty item only reserves room; the strip itself is placed by hand below. That must
        // come before prepare() runs, which makes the first page inside the strip's window.
        const Layout content = column(
            {Layout().size(tabs.width, tabs.height),
             buttonRow({defaultButton(OkId, "OK"), button(CancelId, "Cancel"), button(ApplyId, "&Apply").disabled()})});
        const Dialog sheet = create({spec_.title, content}, owner, spec_.procedure, {.background = theme::Well});
        sheet.setIcon(spec_.icon);
        sheet.centerOn({});
        // The tabs, and with them the pages, come before the buttons as Tab goes round.
        placeControl(sheet, tabs_, Rect::at({theme::Margin, theme::Margin}, tabs)).lower();
        return runModally();
    }

    bool handle(const Message& message) override
    {
        const auto* command = message.as<msg::Command>();
        if (command && command->id == TabsId)
            showPage(tabs_->selection());
        else if (command && (command->id == OkId || command->id == ApplyId))
            apply();
        else if (command && command->id == CancelId)
            tellPages(msg::PageCancel{});
        return DialogWidget::handle(message);
    }

private:
    void prepare() override
    {
        DialogWidget::prepare();
        // The clamp needs at least one page, or its upper bound would be -1. runPropertySheet()
        // turns an empty list away before a Sheet exists.
        tabs_->choose(std::clamp(spec_.firstPage, 0, tabs_->count() - 1));
        showPage(tabs_->selection());
    }

    Window makePage(const PageSpec& spec) const
    {
        const Window page =
            createWidgetWindow({std::string(DialogClass), spec.title, Style::Child | Style::KeyNavigation,
                                tabs_->pageBounds(), tabs_->window()},
                               std::make_shared<Widget>(), theme::Face);
        spec.content.build(page, page.clientRect().inset(theme::Margin));
        // Attached after the controls are built, so the procedure does not see the messages of
        // their making. InitDialog is then sent by hand, with the controls in place.
        if (const Record record = recordOf(page))
            record->procedure = spec.procedure;
        page.invalidate(Erase::Yes);
        page.send(msg::InitDialog{});
        return page;
    }

    void showPage(int index)
    {
        // Before the first page, shown_ and pages_[index] are both null and could pass for the
        // same page, so shown_ is tested too.
        if (shown_ && shown_ == pages_[index])
            return;
        shown_.send(msg::PageHidden{});
        shown_.hide();
        if (!pages_[index])
            pages_[index] = makePage(spec_.pages[index]);
        shown_ = pages_[index];
        // Sent before show(), so that the page can update its controls while still out of sight.
        shown_.send(msg::PageShown{});
        shown_.show();
    }

    void tellPages(const Event& event) const
    {
        // A page that was never visited has no window yet, so its procedure hears neither
        // PageApply nor PageCancel.
        for (const Window page : pages_)
            page.send(event);
    }

    void apply() const
    {
        tellPages(msg::PageApply{});
        window().send(msg::PageApply{});
        window().child(ApplyId).setEnabled(false);
    }

    const SheetSpec& spec_;
    std::shared_ptr<TabStrip> tabs_;
    /// Null until the page is first shown.
    std::vector<Window> pages_;
    Window shown_;
};

} // namespace

int runPropertySheet(const SheetSpec& spec, Window owner)
{
    if (spec.pages.empty())
        return Dialog::Aborted;
    return std::make_shared<Sheet>(spec)->run(owner) == OkId ? OkId : CancelId;
}

} // namespace platform
