#include "content/people/Digits.h"

#include "content/common/Svg.h"
#include "modules/KDSim/stadium/figures/BatterNumbers.h"

namespace content {

using ballpark::BatterNumbers;
using figure::Rendering;

namespace {

constexpr int DigitWidth = 48;
constexpr int DigitHeight = 88;
constexpr int Fineness = Rendering::Fineness;

/// The game turns the greys round on a dark shirt, so a middle grey softens an edge on either.
constexpr std::uint8_t Ink = 29;
constexpr std::uint8_t Edge = 24;

/// Calls `visit` for each sample of a pixel that shows the number's box.
template <typename Visit>
void forNumberSamples(const Rendering& batter, int x, int y, Visit visit)
{
    for (int i = 0; i < Fineness * Fineness; ++i) {
        if (const auto place = batter.numberAt(x * Fineness + i % Fineness, y * Fineness + i / Fineness))
            visit(*place);
    }
}

} // namespace

Digits::Digits(Build& build) : drawing_(renderSvg(build, "people/digits.svg", 10 * DigitWidth, DigitHeight)) {}

float Digits::inkAt(int form, figure::NumberPlace place) const
{
    // A digit takes up half of the box. Where it starts goes by BatterNumbers::DigitPlace.
    constexpr float Starts[BatterNumbers::FormsPerDigit] = {0.25F, 0, 0.5F};
    const float across = 2 * (place.across - Starts[form % BatterNumbers::FormsPerDigit]);
    if (across < 0 || across >= 1)
        return 0;
    const int x = form / BatterNumbers::FormsPerDigit * DigitWidth + static_cast<int>(across * DigitWidth);
    return static_cast<float>(drawing_.at(x, static_cast<int>(place.down * DigitHeight)).alpha) / 255;
}

std::vector<Sprite> Digits::formsOn(const Rendering& batter) const
{
    IndexedImage seen(batter.width(), batter.height());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x)
            forNumberSamples(batter, x, y, [&](figure::NumberPlace) { ++seen.at(x, y); });
    }
    const Sprite box = trimmed(seen, 0, 0);
    if (box.pixels.width() < 3)
        return {};

    std::vector<Sprite> forms;
    for (int form = 0; form < BatterNumbers::FormCount; ++form) {
        IndexedImage pixels(box.pixels.width(), box.pixels.height());
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                float ink = 0;
                forNumberSamples(batter, box.left + x, box.top + y,
                                 [&](figure::NumberPlace place) { ink += inkAt(form, place) / (Fineness * Fineness); });
                pixels.at(x, y) = ink > 0.58F ? Ink : ink > 0.33F ? Edge : 0;
            }
        }
        forms.push_back({pixels, batter.left() + box.left, batter.top() + box.top});
    }
    return forms;
}

} // namespace content
