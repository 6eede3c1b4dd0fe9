#pragma once

/// A field for one line of text. A click starts the editing, Enter ends it and fires the field.

#include "toolkit/Gui/Gadget/Gadget.h"

#include <string>

namespace toolkit {

class GadEdit : public Gadget {
public:
    explicit GadEdit(EditLook look) : look_(look) {}

    bool load(engine::ChunkReader& in) override;
    void draw() override;
    GadgetType type() const override { return GadgetType::Edit; }

    const std::string& getText() const { return text_; }
    void setText(std::string_view text);
    void setColours(int inactive, int active);

private:
    bool handleInput(const GadgetInput& input, bool inside) override;
    void placeCursor(int x);
    bool applyKey(ScanCode key, char character);
    bool insert(char character);
    void stopEditing();
    /// 0 for a character that the field refuses.
    char filterChar(char character) const;

    std::string shownText() const;
    int textWidthBetween(std::size_t start, std::size_t end) const;
    void scrollToCursor();
    void drawCursor(Rect box) const;

    EditLook look_;
    int inactiveEntry_ = 0;
    int activeEntry_ = 0;
    int font_ = 0;
    std::size_t maxLength_ = 0;
    std::size_t firstVisible_ = 0;
    std::size_t cursor_ = 0;
    bool replaceOnType_ = false;
    std::string text_;
};

} // namespace toolkit
