/*
 * Draws a league's rates as one SVG picture, with a heading and key above a row for each rate.
 * Small helpers each return a piece of markup as text, and the pieces are joined in the order in
 * which they are to be painted. Each row has its own scale, so all the ranges start and end at the
 * same places and only the tick and the dot move.
 */
#include "simgames/season/Plot.h"

#include <algorithm>
#include <fmt/format.h>

namespace simgames {
namespace {

constexpr std::string_view Navy = "#14264a";
constexpr std::string_view Red = "#c8322b";
constexpr std::string_view Cream = "#f4ecd8";
constexpr std::string_view Gold = "#e8b23a";
constexpr std::string_view Grey = "#6b7280";

constexpr int Width = 760;
constexpr int Margin = 28;
constexpr int FirstRow = 116;
constexpr int RowHeight = 26;
/// Every range is drawn between these two, whatever its scale.
constexpr int RangeLeft = 320;
constexpr int RangeRight = 660;
/// A figure that is further out of its range than this stays at the edge.
constexpr int Overhang = 56;
constexpr int ValueRight = 252;

std::string text(double x, int y, std::string_view words, std::string_view colour, std::string_view style = "")
{
    // Callers give the middle of the row, but SVG sets text by its baseline, which has to lie a
    // little lower.
    constexpr int ToBaseline = 5;
    return fmt::format(R"(<text x="{:.0f}" y="{}" fill="{}" {}>{}</text>)"
                       "\n",
                       x, y + ToBaseline, colour, style, words);
}

std::string stroke(double fromX, int fromY, double toX, int toY, std::string_view colour, int width)
{
    return fmt::format(R"(<path d="M{:.1f} {}L{:.1f} {}" stroke="{}" stroke-width="{}"/>)"
                       "\n",
                       fromX, fromY, toX, toY, colour, width);
}

std::string band(double left, double right, int y)
{
    return stroke(left, y, right, y, Gold, 8);
}

std::string tick(double x, int y)
{
    return stroke(x, y - 9, x, y + 9, Navy, 2);
}

std::string dot(double x, int y)
{
    return fmt::format(R"(<circle cx="{:.1f}" cy="{}" r="6" fill="{}" stroke="{}" stroke-width="1.5"/>)"
                       "\n",
                       x, y, Red, Cream);
}

/// As a box score would have it: 4.77, but .267.
std::string figure(double value)
{
    // The leading zero is judged after rounding: .2671 becomes 0.267 and then .267, while .9996
    // becomes 1.000 and so 1.00.
    const std::string digits = fmt::format("{:.3f}", value);
    return digits.starts_with('0') ? digits.substr(1) : fmt::format("{:.2f}", value);
}

std::string row(const Rate& rate, int y)
{
    const auto placeOf = [&](double value) {
        // Linear from low to high, which must differ: runs of 4.77 between 3.69 and 5.14 fall at
        // 320 + 340 * 1.08 / 1.45, about 573. The clamp then keeps x from 264 to 716.
        const double x = RangeLeft + (RangeRight - RangeLeft) * (value - rate.low) / (rate.high - rate.low);
        return std::clamp<double>(x, RangeLeft - Overhang, RangeRight + Overhang);
    };
    // Later shapes cover earlier ones, so the dot comes last and stays visible on the tick and the
    // band.
    return text(Margin, y, rate.name, Navy) +
           text(ValueRight, y, figure(rate.measured), Red, R"(text-anchor="end" font-weight="bold")") +
           text(RangeLeft - 10, y, figure(rate.low), Grey, R"(text-anchor="end" font-size="12")") +
           text(RangeRight + 10, y, figure(rate.high), Grey, R"(font-size="12")") + band(RangeLeft, RangeRight, y) +
           tick(placeOf(rate.real), y) + dot(placeOf(rate.measured), y);
}

std::string heading(int games)
{
    constexpr int Key = 76;
    // The key is drawn with the rows' own dot, tick and band, so a change to one of them shows in
    // both.
    return text(Margin, 38, "Pennantry beside the major leagues, for a team and a game", Navy,
                R"(font-size="20" font-weight="bold")") +
           dot(Margin + 6, Key) + text(Margin + 20, Key, fmt::format("{} simulated games", games), Navy) +
           tick(236, Key) + text(246, Key, "1997", Navy) + band(RangeLeft, RangeLeft + 28, Key) +
           text(RangeLeft + 36, Key, "lowest to highest season, 1970 to 2019", Navy);
}

} // namespace

std::string plotRates(const LeagueTotals& totals)
{
    std::string body = heading(totals.games());
    int y = FirstRow;
    for (const Rate& rate : totals.rates()) {
        body += row(rate, y);
        y += RowHeight;
    }
    // By now y is one row past the last: sixteen rates leave it at 532, and the picture is 536
    // high.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}"
 font-family="Helvetica, Arial, sans-serif" font-size="14">
<rect width="{0}" height="{1}" rx="8" fill="{2}"/>
{3}</svg>
)",
                       Width, y + 4, Cream, body);
}

} // namespace simgames
