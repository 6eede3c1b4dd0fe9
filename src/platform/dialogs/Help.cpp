/*
 * Reads a help file into topics and shows them in a modal dialog, with the titles in a list beside
 * the page. List rows and topics share their order, so the selected row is the index of the topic
 * to show.
 */
#include "platform/dialogs/Help.h"

#include "platform/Files.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/HelpPage.h"

#include <algorithm>

namespace platform {

bool showHelp(Window owner, std::string_view fileName, int context)
{
    using namespace layout;
    enum ControlId { TopicsId = 100, PlaceId, PageId };

    // A file that cannot be read counts as an empty one, so both cases end in the same false.
    const Bytes file = files::read(fileName).value_or(Bytes());
    const std::vector<HelpTopic> topics = readHelpTopics(textOf(file));
    if (topics.empty())
        return false;
    std::vector<std::string> titles;
    std::ranges::transform(topics, std::back_inserter(titles), &HelpTopic::title);
    const auto wanted = std::ranges::find(topics, context, &HelpTopic::context);
    // An unknown context opens row 0.
    const int first = wanted == topics.end() ? 0 : static_cast<int>(wanted - topics.begin());

    const auto page = std::make_shared<HelpPage>(PageId);
    const Layout content =
        column({row({listBox(TopicsId).choices(titles).width(160), picture(PlaceId, page->naturalSize())}),
                buttonRow({defaultButton(OkId, "Close")})});
    Dialog::run({"Help", content}, owner, [&](const Message& message) {
        const Dialog dialog(message.window);
        const List list = dialog.list(TopicsId);
        return message.match(
            [&](const msg::InitDialog&) {
                // The picture only reserves room in the layout. The page takes over its bounds
                // before it is destroyed, and must be in place before `show`, which measures
                // against the page's area.
                placeControl(dialog, page, dialog.child(PlaceId).bounds()).focus();
                dialog.child(PlaceId).destroy();
                dialog.child(OkId).raise();
                list.select(first);
                page->show(topics[first]);
            },
            [&](const msg::Command& command) {
                if (command.notice == Notice::SelectionChanged)
                    page->show(topics[list.selection()]);
                // Left unhandled, so that the Close button and Escape end the dialog by its own
                // rule.
                return false;
            });
    });
    return true;
}

} // namespace platform
