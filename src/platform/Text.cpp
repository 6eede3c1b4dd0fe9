/*
 * Folds case, compares, trims and reads integers, byte by byte and without regard to the locale.
 * The comparisons fold each character as they go and so build no new strings. Both integer readers
 * share one parser, which reports value, error and completeness; they differ in what they accept
 * from it.
 */
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace platform {
namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string upperCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

int compareIgnoringCase(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // As unsigned values, bytes above 127 sort after all ASCII. Folding to lower case puts '_'
        // (95) before the letters.
        if (const int difference = static_cast<unsigned char>(lower(a[i])) - static_cast<unsigned char>(lower(b[i])))
            return difference;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // For a text of blanks alone, substr would throw on this position.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

namespace {

struct LeadingInteger {
    int value;
    std::errc error;
    /// Whether the number was all the text.
    bool isWhole;
};

/// The number at the start of a text, and whether it was read, fell beyond an int's range, or was not there.
LeadingInteger readLeadingInteger(std::string_view text, int fallback)
{
    text = trimmed(text);
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value alone here but still moves the end past the digits, so
    // "-99999999999" gives the lowest int and counts as whole.
    if (error == std::errc::result_out_of_range)
        value = text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return {value, error, end == text.data() + text.size()};
}

} // namespace

int leadingInteger(std::string_view text, int fallback)
{
    const LeadingInteger read = readLeadingInteger(text, fallback);
    // Text after the number is ignored: "12abc" gives 12.
    return read.error == std::errc{} ? read.value : fallback;
}

std::optional<int> nearestInteger(std::string_view text)
{
    const LeadingInteger read = readLeadingInteger(text, 0);
    // A range error passes, as the value is already the nearest end. "1.5" stops at the dot and is
    // not whole.
    if (read.error == std::errc::invalid_argument || !read.isWhole)
        return std::nullopt;
    return read.value;
}

} // namespace platform
