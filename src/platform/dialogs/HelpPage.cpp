/*
 * Parses help text into topics of headings, paragraphs and table rows, and shows one topic as a
 * scrolling page. `show` lays the whole topic out once, as pieces at unscrolled places, and sets
 * the scroll range from the height reached. `draw` then shifts the pieces by the scroll position,
 * so scrolling needs no new layout.
 */
#include "platform/dialogs/HelpPage.h"

#include "platform/Text.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Theme.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using BlockKind = HelpTopic::Block::Kind;

constexpr Size PageSize{540, 460};
constexpr int PageMargin = 18;
constexpr int Border = 2;
constexpr int BodyPixels = 13;

int widestTerm(const HelpTopic& topic, std::size_t firstRow, const Font& font)
{
    int widest = 0;
    for (std::size_t row = firstRow; row < topic.blocks.size() && topic.blocks[row].kind == BlockKind::TableRow; ++row)
        widest = std::max(widest, font.width(topic.blocks[row].term));
    // Capped at half the page, 540 / 2 = 270, so that a very long term leaves room for the second
    // column.
    return std::min(widest, PageSize.width / 2);
}

} // namespace

std::vector<HelpTopic> readHelpTopics(std::string_view text)
{
    std::vector<HelpTopic> topics;
    bool inParagraph = false;
    for (const std::string_view line : breakLines(text, Font(), 0)) {
        // Reads and clears the flag on each line; a paragraph line alone sets it again. An empty
        // line, a heading, a table row or a new topic therefore ends the paragraph.
        const bool continues = std::exchange(inParagraph, false);
        const auto from = [&](std::size_t start) {
            // The minimum also takes care of a search that found nothing: npos becomes the length
            // of the line and the result is empty.
            return std::string(trimmed(line.substr(std::min(start, line.size()))));
        };
        // For "@34 Playing a game" the number is read from "34 Playing a game" and the blank is at
        // 3, so the topic gets context 34 and the title "Playing a game". With no blank the title
        // is empty.
        if (line.starts_with('@'))
            topics.push_back({leadingInteger(line.substr(1)), from(line.find(' '))});
        // Text before the first topic has nowhere to go and is dropped.
        if (line.starts_with('@') || topics.empty() || trimmed(line).empty())
            continue;
        auto& blocks = topics.back().blocks;
        if (line.starts_with('#')) {
            blocks.push_back({BlockKind::Heading, from(1)});
        } else if (const std::size_t tab = line.find('\t'); tab != line.npos) {
            // In "Space<tab>Swing" the tab is at 5: the term is the first 5 characters, and the
            // text is what follows, trimmed.
            blocks.push_back({BlockKind::TableRow, from(tab), std::string(line.substr(0, tab))});
        } else {
            // The line before was a paragraph line of this topic, so there is a last block and it
            // is that paragraph.
            if (continues)
                blocks.back().text += ' ' + from(0);
            else
                blocks.push_back({BlockKind::Paragraph, from(0)});
            inParagraph = true;
        }
    }
    return topics;
}

HelpPage::HelpPage(int id) : ControlWidget({.id = id})
{
    down_.setLineStep(BodyPixels + theme::Gap);
}

Size HelpPage::naturalSize() const
{
    return PageSize;
}

Rect HelpPage::scrollBar() const
{
    const Rect inside = area().inset(Border);
    return {inside.right() - ScrollBarThickness, inside.y, ScrollBarThickness, inside.height};
}

int HelpPage::set(std::string_view text, Point at, const Font& font, Color color, bool isRuled)
{
    // The text may run from its left edge to a margin before the scroll bar, whose room is kept
    // free even when the bar is not drawn.
    const int width = scrollBar().x - PageMargin - at.x;
    const Rect box = Rect::at(at, {width, font.measure(text, width).height});
    pieces_.push_back({std::string(text), box, {.font = font, .color = color, .wrap = true}, isRuled});
    return box.bottom();
}

// The page must have its final area by now, because widths and the scroll range depend on it. The
// topic's texts are copied into the pieces, so it is not needed afterwards.
void HelpPage::show(const HelpTopic& topic)
{
    const Font body = Font::ofPixels("Sans", BodyPixels);
    const Font strong = Font::ofPixels("Sans", BodyPixels, FontStyle::Bold);
    const Font heading = Font::ofPixels("Sans", BodyPixels + 2, FontStyle::Bold);
    const Font title = Font::ofPixels("Sans", BodyPixels + 8, FontStyle::Bold);

    pieces_.clear();
    int y = set(topic.title, {PageMargin, PageMargin}, title, theme::Navy, true) + theme::Gap;
    int termWidth = 0;
    for (std::size_t index = 0; index < topic.blocks.size(); ++index) {
        const auto& [kind, text, term] = topic.blocks[index];
        if (kind == BlockKind::Heading) {
            y = set(text, {PageMargin, y + theme::Margin + theme::Gap}, heading, theme::Red);
        } else if (kind == BlockKind::Paragraph) {
            y = set(text, {PageMargin, y + theme::Gap + 2}, body, theme::Text);
        } else {
            // The first row of a run of rows measures the entire run, so that its second column
            // lines up; a later table gets a width of its own.
            if (index == 0 || topic.blocks[index - 1].kind != BlockKind::TableRow)
                termWidth = widestTerm(topic, index, strong);
            set(term, {PageMargin, y + theme::Gap}, strong, theme::Navy);
            // With a widest term of 60 the second column starts at 18 + 60 + 18 = 96.
            y = set(text, {PageMargin + termWidth + PageMargin, y + theme::Gap}, body, theme::Text);
        }
    }
    down_.setRange(0, y + PageMargin, area().height);
    down_.setPosition(0);
    redraw();
}

bool HelpPage::handle(const Message& message)
{
    if (message.is<msg::MouseDown>())
        window().focus();
    // The scroll bar gets the message first, and what it has used goes no further. Focus changes
    // count as handled because the outline is drawn in another colour.
    const bool handled = down_.track(message, scrollBar()) || message.is<msg::FocusGained, msg::FocusLost>() ||
                         message.match([&](const msg::MouseWheel& wheel) { down_.turnWheel(wheel.notches); },
                                       [&](const msg::KeyDown& key) {
                                           if (const auto action = Scroller::actionOf(key.key))
                                               down_.apply(*action);
                                       });
    if (handled)
        redraw();
    return handled;
}

void HelpPage::draw(const Canvas& canvas) const
{
    drawField(canvas);
    const Canvas view = canvas.clipped(area().inset(Border));
    for (const Piece& piece : pieces_) {
        // From page to view: at scroll position 100 a piece at 120 is drawn at 20.
        const Rect box = piece.box.moved({0, -down_.position()});
        if (box.overlaps(area()))
            view.textBox(piece.text, box, piece.style);
        // Outside the test above, because the rule lies below its text and can still show when the
        // text has scrolled out: a box that ends at -1 has its rule at 1 and 2.
        if (piece.isRuled)
            view.fill({box.x, box.bottom() + 2, box.width, 2}, theme::Gold);
    }
    if (down_.canMove())
        down_.draw(canvas, scrollBar(), true);
    // Drawn last and on the unclipped canvas, so that the outline lies over the field and the bar.
    canvas.outlineRounded(area(), theme::CornerRadius, hasFocus() ? theme::Gold : theme::Border);
}

} // namespace platform
