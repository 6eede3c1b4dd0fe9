#pragma once

/// Small operations on ASCII texts. File names, sections and keys all ignore case.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

/// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareIgnoringCase(std::string_view a, std::string_view b);
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// Without the blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

/// The decimal integer at the start of a text, after any blanks and a sign, or `fallback` if there is none that fits.
int leadingInteger(std::string_view text, int fallback = 0);
/// The decimal integer that is the whole text but for blanks at either end and a sign, as a setting's value is; one too
/// large for an int reads as the nearest end of its range. Nothing if the text is anything else, such as "abc", "",
/// "0x50" or "1.5".
std::optional<int> nearestInteger(std::string_view text);

} // namespace platform
