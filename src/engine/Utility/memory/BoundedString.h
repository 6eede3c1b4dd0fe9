#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// A text that always fits a record's field of Capacity bytes, terminator included. What is too long is cut.
template <std::size_t Capacity>
class BoundedString {
public:
    static constexpr std::size_t MaxLength = Capacity - 1;

    BoundedString() = default;
    explicit BoundedString(std::string_view text) { assign(text); }

    void assign(std::string_view text) { text_ = text.substr(0, MaxLength); }

    /// True when the text changed.
    bool assignIfDifferent(std::string_view text)
    {
        if (text.substr(0, MaxLength) == text_)
            return false;
        assign(text);
        return true;
    }

    void append(std::string_view text) { text_ += text.substr(0, MaxLength - text_.size()); }

    const std::string& text() const { return text_; }
    operator std::string_view() const { return text_; } // NOLINT(google-explicit-constructor)
    auto operator<=>(const BoundedString&) const = default;

private:
    std::string text_;
};

} // namespace engine
