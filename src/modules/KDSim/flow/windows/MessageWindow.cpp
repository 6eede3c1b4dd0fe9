/*
 * Keeps the play-by-play log in a list that fills the window. addText() splits its text into lines
 * and moves the bar along only if it was at the end, so a player reading further up is not
 * disturbed. The height is trimmed to whole lines after a move or a resize. Closing the window
 * only hides it, so the log is kept.
 */
#include "modules/KDSim/flow/windows/MessageWindow.h"

#include "libraries/Prefstore/Fonts.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "platform/dialogs/Layout.h"

namespace ballpark {

using namespace platform;

MessageWindow theMessageWindow;

namespace {

constexpr int ListId = 100;
constexpr Size FirstSize{156, 214};

} // namespace

MessageWindow::MessageWindow()
    : GameWindow({"TRV_MSG", "Game Updates", "Messages", MessageWindowId, "updates", Style::Sizable, White})
{
}

bool MessageWindow::create()
{
    if (window() || !createWindow(FirstSize))
        return false;
    const Layout list = layout::listBox(ListId).scrollsAcross().font(prefstore::createFont("Arial", 8, 0));
    list_ = List(createControl(window(), list, window().clientRect()));
    if (!restorePlacement())
        window().moveTo({});
    fitWholeLines();
    return true;
}

void MessageWindow::show() const
{
    if (window().isVisible())
        return;
    window().raise();
    window().setVisible(true);
    showEnd();
}

void MessageWindow::addText(std::string_view text) const
{
    // This is asked before any line is added, since new lines move the end. A bar on the blank
    // below the last text counts as the end too.
    const bool isAtEnd = list_.selection() >= lastTextLine();
    // The text "Out.\r\n\r\n" adds "Out." and a blank line. The last line may lack its break, and
    // min() then keeps the prefix within the text.
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        list_.add(line.substr(0, line.find('\r')));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    if (isAtEnd)
        showEnd();
}

int MessageWindow::lastTextLine() const
{
    int line = list_.count() - 1;
    while (line >= 0 && list_.itemText(line).find_first_not_of(' ') == std::string::npos)
        --line;
    return line;
}

/// The log ends each entry with a blank line. The bar lies on the last line of text instead, which the list brings
/// into view at its bottom: the blank waits below it, and every line in view has something to say.
void MessageWindow::showEnd() const
{
    list_.select(lastTextLine());
}

bool MessageWindow::handleMessage(const Message& message)
{
    return message.match([&](const msg::Resized& size) { list_.setBounds(Rect::of(size.client)); },
                         [&](const msg::FocusGained&) { list_.focus(); },
                         [&](const msg::PositionChanged& change) {
                             if (!window().isVisible() || (!change.moved && !change.sized))
                                 return;
                             fitWholeLines();
                             savePlacement();
                         },
                         [&](const msg::Close&) {
                             hide();
                             MainWindow::setConfigInt(VisibilityKey, 0);
                         });
}

void MessageWindow::fitWholeLines() const
{
    Rect bounds = window().bounds();
    const int room = window().clientSize().height - ScrollBarThickness - 2 * FrameThickness;
    if (room > list_.itemHeight() && list_.itemHeight() > 0)
        bounds.height -= room % list_.itemHeight();
    window().setBounds(bounds);
}

} // namespace ballpark
