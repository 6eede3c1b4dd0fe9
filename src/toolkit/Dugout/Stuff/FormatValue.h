#pragma once

/// A league's values as the short texts that a table's cell shows.

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

/// Those from Number on hold 16 bits, and those from WideHundredths on 32.
enum class ValueType : std::int32_t {
    Empty = -1,
    Text = 0,
    TextInEntry1 = 1,
    TextInEntry2 = 2,
    Number = 0x2000,
    Position = 0x2002,     ///< 1 "P" to 10 "DH"
    Average = 0x2003,      ///< 345 ".345"
    Hand = 0x2004,         ///< 1 "L", 2 "R", 3 "S"
    RosterStatus = 0x2005, ///< 0 "Act" to 3 "LOW"
    Innings = 0x2006,      ///< 20 outs "6.2"
    Health = 0x2007,       ///< By the injury's number.
    Divider = 0x2008,
    Record = 0x2009,     ///< Wins in the high byte and losses in the low.
    Streak = 0x200A,     ///< -3 "L  3"
    Halves = 0x200B,     ///< Games behind: 7 "3.5"
    Hundredths = 0x200C, ///< Kept in thousandths: 3456 "3.45"
    WideHundredths = 0x4001,
    FourCharacters = 0x4002, ///< The first in the highest byte.
};

/// The two attributes are a list item's normal and selected entries.
struct FormatCell {
    int attribute = 0;
    int secondAttribute = 0;
    std::string text;
};

/// Neither touches the cell for a value that counts as empty, such as a number with all of its bits set.
void FormatValue(FormatCell& cell, ValueType type, std::int32_t value);
void FormatValue(FormatCell& cell, ValueType type, std::string_view text);

} // namespace toolkit
