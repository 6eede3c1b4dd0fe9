#pragma once

/// The topics of a help file, and the control that shows one of them.

#include "platform/controls/parts/ControlWidget.h"
#include "platform/controls/parts/Scroller.h"

namespace platform {

struct HelpTopic {
    struct Block {
        enum class Kind { Paragraph, Heading, TableRow };

        Kind kind = Kind::Paragraph;
        std::string text;
        /// A table row's first column.
        std::string term{};
    };

    int context = 0;
    std::string title;
    std::vector<Block> blocks{};
};

std::vector<HelpTopic> readHelpTopics(std::string_view text);

class HelpPage : public ControlWidget {
public:
    explicit HelpPage(int id);

    void show(const HelpTopic& topic);

    Size naturalSize() const override;
    bool handle(const Message& message) override;
    void draw(const Canvas& canvas) const override;

private:
    /// A text at its place on the unscrolled page.
    struct Piece {
        std::string text;
        Rect box;
        TextStyle style;
        bool isRuled = false;
    };

    /// Gives the bottom of the text.
    int set(std::string_view text, Point at, const Font& font, Color color, bool isRuled = false);
    Rect scrollBar() const;

    std::vector<Piece> pieces_;
    Scroller down_;
};

} // namespace platform
