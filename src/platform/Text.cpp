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
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

namespace {

/// The number at the start of a text, and whether it was read, fell beyond an int's range, or was not there.
std::pair<int, std::errc> readLeadingInteger(std::string_view text, int fallback)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = fallback;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range)
        value = text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return {value, error};
}

} // namespace

int leadingInteger(std::string_view text, int fallback)
{
    const auto [value, error] = readLeadingInteger(text, fallback);
    return error == std::errc{} ? value : fallback;
}

int nearestLeadingInteger(std::string_view text, int fallback)
{
    return readLeadingInteger(text, fallback).first;
}

} // namespace platform
