#pragma once

/// Texts in which "&" marks the letter that works a control. "&&", and an "&" before a blank, are the sign itself.

#include "platform/drawing/Canvas.h"
#include "platform/windows/Keyboard.h"

#include <string>

namespace platform {

class MarkedText {
public:
    explicit MarkedText(std::string_view marked);

    const std::string& plain() const { return plain_; }
    bool answersTo(Key key) const;
    /// As `Canvas::textBox` does, with the mnemonic underlined.
    void draw(const Canvas& canvas, Rect box, const TextStyle& style) const;

    /// Marks nothing, whatever the text holds.
    static std::string escaped(std::string_view text);

private:
    std::string plain_;
    std::size_t mark_ = std::string::npos;
};

} // namespace platform
