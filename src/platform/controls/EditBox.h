#pragma once

#include "platform/controls/parts/ControlWidget.h"
#include "platform/controls/parts/Scroller.h"

namespace platform {

/// Text that the player can change or select: one line that slides sideways, or several that wrap and scroll.
class EditBox : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    void setLimit(int characters) { spec_.limit = characters; }
    void setReadOnly(bool readOnly);
    void selectAll();

    Size naturalSize() const override;
    bool wantsKey(const KeyEvent& key) const override;
    void enter() override;
    void textReplaced() override;
    bool handle(const Message& message) override;
    void draw(const Canvas& canvas) const override;

private:
    /// A place between two characters, as the number of bytes before it.
    using Offset = std::size_t;

    bool isMultiLine() const { return spec_.lines > 1; }
    Rect textArea() const;
    Rect scrollBar() const;
    int linesInView() const;
    void breakIntoLines();

    Offset startOf(int line) const { return lines_[line].data() - text_.data(); }
    Offset endOf(int line) const { return startOf(line) + lines_[line].size(); }
    int lineOf(Offset offset) const;
    Offset before(Offset offset) const;
    Offset after(Offset offset) const;
    /// The top of the caret, were it at that offset of the line.
    Point pointOf(int line, Offset offset) const;
    Offset offsetAt(Point at) const;

    void moveCaret(Offset to, bool selects);
    void replaceSelection(std::string_view text);
    void press(const KeyEvent& key);
    void type(const msg::Character& typed);
    void click(const msg::MouseDown& mouse);
    void drawLine(const Canvas& canvas, int line) const;

    std::string text_;
    /// Views into `text_`.
    std::vector<std::string_view> lines_{text_};
    Offset caret_ = 0;
    /// The other end of the selection.
    Offset anchor_ = 0;
    int slide_ = 0;
    Scroller down_;
};

} // namespace platform
