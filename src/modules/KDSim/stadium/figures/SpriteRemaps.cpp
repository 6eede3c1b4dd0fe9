/*
 * Fills tables that turn one palette index into another, so that one set of painted figures serves
 * both teams, three skin tones and the shadows. buildUniforms must run before the tables that
 * forPlayer hands out are of use. setPalette only stores the palette; the next call of halfBright
 * makes the shadow table from it.
 */
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"

#include "modules/KDSim/stadium/figures/FigureObjects.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ballpark {

SpriteRemaps theRemaps;

namespace {

constexpr int FirstHomeColour = 80;
constexpr int UniformColours = 32;
constexpr int FirstSkinColour = 32;
constexpr std::uint8_t SkinColours[SkinToneCount][6] = {
    {32, 33, 35, 38, 40, 41},
    {34, 37, 39, 40, 41, 42},
    {36, 38, 40, 41, 42, 43},
};

void giveVisitorsColours(RemapTable& table)
{
    for (int colour = FirstHomeColour; colour < FirstHomeColour + UniformColours; ++colour)
        table[colour] = static_cast<std::uint8_t>(colour + UniformColours);
}

} // namespace

void SpriteRemaps::buildUniforms()
{
    // Home colours 80 to 111 go to 112 to 143, and the loop below sends those back, so 85 becomes
    // 117 and 117 becomes 85.
    giveVisitorsColours(remapTeamSwap);
    for (int colour = FirstHomeColour; colour < FirstHomeColour + UniformColours; ++colour)
        remapTeamSwap[colour + UniformColours] = static_cast<std::uint8_t>(colour);

    RemapTable* const home[] = {&remapShade1, &remapShade2, &remapShade3};
    RemapTable* const visitors[] = {&remapHomeShade1, &remapHomeShade2, &remapHomeShade3};
    for (int tone = 0; tone < SkinToneCount; ++tone) {
        std::ranges::copy(SkinColours[tone], home[tone]->begin() + FirstSkinColour);
        *visitors[tone] = *home[tone];
        // This has to follow the copy, which would otherwise put the home colours back.
        giveVisitorsColours(*visitors[tone]);
    }
}

void SpriteRemaps::setPalette(std::span<const std::uint8_t> palette)
{
    waitingPalette_.assign(palette.begin(), palette.end());
}

const RemapTable& SpriteRemaps::halfBright()
{
    // Taking the palette out leaves it empty, so the search over all pairs of colours runs once
    // for each palette set.
    if (!waitingPalette_.empty())
        buildHalfBright(std::exchange(waitingPalette_, {}));
    return remapHalfBright;
}

void SpriteRemaps::buildHalfBright(std::span<const std::uint8_t> palette)
{
    constexpr int Components = 3;
    constexpr int Weights[Components] = {3, 4, 2};
    // Above the greatest distance possible, 9 * 255 = 2295, so the first colour compared is always
    // taken.
    constexpr int Farthest = 2304;
    const int count = std::min(PaletteSize, static_cast<int>(palette.size()) / Components);

    for (int colour = 0; colour < count; ++colour) {
        int nearest = colour;
        int least = Farthest;
        // Looks for the entry closest to this colour at half strength. For (200, 100, 50), an
        // entry (90, 50, 30) is 3 * 10 + 4 * 0 + 2 * 5 = 40 away.
        for (int other = 0; other < count; ++other) {
            int distance = 0;
            for (int i = 0; i < Components; ++i)
                distance +=
                    Weights[i] * std::abs(palette[colour * Components + i] / 2 - palette[other * Components + i]);
            if (distance < least) {
                least = distance;
                nearest = other;
            }
        }
        remapHalfBright[colour] = static_cast<std::uint8_t>(nearest);
    }
}

const RemapTable* SpriteRemaps::forPlayer(Side side, int skinTone) const
{
    const RemapTable* const tables[SideCount][SkinToneCount] = {
        {&remapHomeShade1, &remapHomeShade2, &remapHomeShade3},
        {&remapShade1, &remapShade2, &remapShade3},
    };
    return skinTone >= 0 && skinTone < SkinToneCount ? tables[side][skinTone] : nullptr;
}

} // namespace ballpark
