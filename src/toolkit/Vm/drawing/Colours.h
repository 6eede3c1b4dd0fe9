#pragma once

/// The entries of "kd0.pal" that the toolkit draws with, and the ways in which text can be coloured.

#include <array>
#include <cstdint>

namespace toolkit {

using Colour = std::uint8_t;

namespace colour {
constexpr Colour Band = 10; ///< The status line.
constexpr Colour BandRule = 11;
constexpr Colour Light = 12;
constexpr Colour Ledge = 13;
constexpr Colour Face = 15;
constexpr Colour Edge = 27;
constexpr Colour Thumb = 208;
constexpr Colour Coral = 225;
constexpr Colour Red = 226;
constexpr Colour Gold = 227;
constexpr Colour Ink = 228;
constexpr Colour Home = 229;
constexpr Colour Neutral = 230;
constexpr Colour Navy = 231;
constexpr Colour Blue = 232;
constexpr Colour Slate = 233;
constexpr Colour Silver = 234;
constexpr Colour Rim = 235;
constexpr Colour Paper = 236;
constexpr Colour Amber = 237;
constexpr Colour Crimson = 238;
constexpr Colour White = 239;
constexpr Colour Glow = 240;
constexpr Colour Ember = 242;
constexpr Colour Highlight = 243;
constexpr Colour Maroon = 245;
} // namespace colour

/// Layouts name a colour by its place here.
constexpr std::array<Colour, 16> UiColours = {colour::Ink,   colour::Navy,  colour::Ink,     colour::Ink,
                                              colour::Red,   colour::White, colour::Rim,     colour::Navy,
                                              colour::Blue,  colour::Slate, colour::Silver,  colour::Light,
                                              colour::Paper, colour::Amber, colour::Crimson, colour::Navy};

constexpr Colour UiColour(int number)
{
    return UiColours[static_cast<std::size_t>(number) % UiColours.size()];
}

/// The entries of the colour scheme of fonts 0 and 2. Each is an ink and its shadow.
namespace scheme {
constexpr int Plain = 0; ///< Dark, for a light ground, as are the next and Label.
constexpr int Panel = 1;
constexpr int White = 2;
constexpr int Slate = 3;
constexpr int Gold = 4;
constexpr int Label = 5;
constexpr int Disabled = 6;
constexpr int Lit = 13;
constexpr int Button = 14;
constexpr int Silver = 15;
} // namespace scheme

} // namespace toolkit
