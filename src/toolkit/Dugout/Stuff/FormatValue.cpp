/*
 * Turns league values into the short texts of a table's cell. Numeric values go through textOf,
 * which picks the notation by type and gives nothing for an unknown type or an empty value; the
 * cell then keeps what it had. Dividers set attributes instead of text, and plain text takes the
 * second overload.
 */
#include "toolkit/Dugout/Stuff/FormatValue.h"

#include "toolkit/Gui/Gadget/kinds/GadList.h"

#include <fmt/format.h>

#include <span>

namespace toolkit {
namespace {

using Text = std::optional<std::string>;

constexpr std::string_view Positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
constexpr std::string_view Hands[] = {"L", "R", "S"};
constexpr std::string_view Statuses[] = {"Act", "AAA", "DL", "LOW"};
constexpr int FirstSidelinedInjury = 100;

Text nameAt(std::span<const std::string_view> names, int index)
{
    // A negative index becomes huge in the cast and fails the test, so position 0, looked up as
    // -1, gives no text.
    return static_cast<std::size_t>(index) < names.size() ? Text(names[index]) : std::nullopt;
}

/// As baseball writes a rate, with no 0 before the point.
std::string rate(int thousandths, int digits)
{
    // 345 with three digits gives ".345" and 1000 gives "1.000". Digits are cut, not rounded: 3456
    // with two gives "3" and ".45".
    const std::string whole = thousandths < 1000 ? "" : std::to_string(thousandths / 1000);
    return whole + fmt::format(".{:03}", thousandths % 1000).substr(0, digits + 1);
}

std::string fourCharacters(std::uint32_t code)
{
    std::string text;
    // Takes the highest byte and shifts the next one up, ending at the first zero byte, so shorter
    // codes must be filled with zeros at the low end.
    for (; code >> 24 != 0; code <<= 8)
        text += static_cast<char>(code >> 24);
    return text;
}

Text textOf(ValueType type, std::int32_t wide)
{
    // The 16-bit types read only the low half, unsigned here and signed for streaks; the 32-bit
    // types use the whole value.
    const int value = static_cast<std::uint16_t>(wide);
    const auto unlessEmpty = [value](std::string text) { return value == UINT16_MAX ? Text() : std::move(text); };
    const int streak = static_cast<std::int16_t>(wide);

    switch (type) {
    case ValueType::Number: return unlessEmpty(std::to_string(value));
    case ValueType::Position: return nameAt(Positions, value - 1);
    case ValueType::Average: return unlessEmpty(rate(value, 3));
    case ValueType::Hand: return nameAt(Hands, value - 1);
    case ValueType::RosterStatus: return nameAt(Statuses, value);
    case ValueType::Innings: return unlessEmpty(fmt::format("{}.{}", value / 3, value % 3));
    // 0 is "OK", 1 to 99 "HURT", and 100 or more "OUT".
    case ValueType::Health: return value == 0 ? "OK" : value < FirstSidelinedInjury ? "HURT" : "OUT";
    // 10 wins and 5 losses arrive as 10 * 256 + 5 = 2565 and give "10- 5", the losses padded to
    // two places.
    case ValueType::Record: return fmt::format("{}-{:2}", value >> 8, value & UINT8_MAX);
    case ValueType::Streak:
        return streak == 0 ? Text() : fmt::format("{}{:3}", streak > 0 ? 'W' : 'L', std::abs(streak));
    case ValueType::Halves: return value == 0 ? "---" : fmt::format("{}.{}", value / 2, value % 2 * 5);
    case ValueType::Hundredths: return unlessEmpty(rate(value, 2));
    case ValueType::WideHundredths: return wide < 0 ? Text() : rate(wide, 2);
    case ValueType::FourCharacters: return wide == -1 ? "" : fourCharacters(wide);
    default: return std::nullopt;
    }
}

} // namespace

void FormatValue(FormatCell& cell, ValueType type, std::int32_t value)
{
    if (type == ValueType::Divider) {
        cell.attribute = ListItem::Divider;
        cell.secondAttribute = colour::Coral;
    } else if (Text text = textOf(type, value)) {
        cell.text = std::move(*text);
    }
}

void FormatValue(FormatCell& cell, ValueType type, std::string_view text)
{
    // The type's own number, 1 or 2, serves as the attribute. Any type but these and Text leaves
    // the cell untouched.
    if (type == ValueType::TextInEntry1 || type == ValueType::TextInEntry2)
        cell.attribute = static_cast<int>(type);
    else if (type != ValueType::Text)
        return;
    cell.text = text;
}

} // namespace toolkit
