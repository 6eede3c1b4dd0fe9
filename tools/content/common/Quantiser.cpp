/*
 * Picks colours for the free palette entries by clustering the pixels counted so far, then maps
 * pictures onto the result. Counting gathers pixels into coarse bins; choose() seeds the free
 * entries from the bins and refines them. Call count() first, then choose() once, and only then
 * nearest() or paint(), because nearest() remembers its answers and choose() does not forget them.
 */
#include "content/common/Quantiser.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int BinBits = 5;
constexpr int LookupBits = 6;
constexpr int HalfClear = 128;

template <int Bits>
std::size_t cellOf(Colour colour)
{
    constexpr int Dropped = 8 - Bits;
    // With 5 bits, (200, 50, 43) drops to (25, 6, 5) and lands in cell 25 * 1024 + 6 * 32 + 5 =
    // 25797.
    return (colour.red >> Dropped << 2 * Bits) | (colour.green >> Dropped << Bits) | colour.blue >> Dropped;
}

std::vector<std::uint8_t> entriesOf(const std::vector<Ramp>& ramps)
{
    std::vector<std::uint8_t> entries;
    for (const Ramp& ramp : ramps) {
        for (int entry = ramp.first; entry <= ramp.last(); ++entry)
            entries.push_back(static_cast<std::uint8_t>(entry));
    }
    return entries;
}

/// A wrong hue is noticed sooner than a wrong brightness.
int mismatch(Colour a, Colour b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    const int light = (2 * red + 5 * green + blue) / 8;
    // A difference of 8 in all three components costs 3 * 64 = 192, but 8 in red alone costs 12 +
    // 192 + 8 = 212.
    return 3 * light * light + 3 * (red - green) * (red - green) + (blue - light) * (blue - light) * 2;
}

} // namespace

void Quantiser::Bin::add(Colour colour, double amount)
{
    sum = {sum[0] + colour.red * amount, sum[1] + colour.green * amount, sum[2] + colour.blue * amount};
    weight += amount;
}

Colour Quantiser::Bin::average() const
{
    const auto part = [&](double total) { return static_cast<std::uint8_t>(std::lround(total / weight)); };
    return {part(sum[0]), part(sum[1]), part(sum[2])};
}

// The free entries stay out of usable_ until addEntries() gives them a colour, so what the palette
// held there attracts nothing.
Quantiser::Quantiser(const ColourTable& palette, const std::vector<Ramp>& fixed, const std::vector<Ramp>& free)
    : colours_(palette), usable_(entriesOf(fixed)), free_(entriesOf(free)), bins_(1 << 3 * BinBits),
      known_(1 << 3 * LookupBits)
{
}

void Quantiser::count(Colour colour, double weight)
{
    bins_[cellOf<BinBits>(colour)].add(colour, weight);
}

void Quantiser::count(const Image& picture, double weight)
{
    for (const Colour pixel : picture.pixels()) {
        if (pixel.alpha >= HalfClear)
            count(pixel, weight);
    }
}

void Quantiser::choose()
{
    // Each used bin shrinks to its average colour with a damped weight: 10000 pixels against 100
    // count as about 631 against 25.
    std::vector<Bin> used;
    for (const Bin& bin : bins_) {
        // A broad plain wall must not starve a small bright sign.
        if (bin.weight > 0)
            used.emplace_back().add(bin.average(), std::pow(bin.weight, 0.7));
    }
    // With no colours, addEntries() would have no bin to pick from; the palette stays as it was.
    if (used.empty())
        return;
    addEntries(used);
    for (int round = 0; round < 3; ++round)
        settle(used);
}

/// Each free entry in turn goes to the colour that is worst served.
void Quantiser::addEntries(const std::vector<Bin>& bins)
{
    std::vector<double> need;
    need.reserve(bins.size());
    // The need is the weighted mismatch with the nearest usable entry. With none usable, search()
    // has nothing to compare, so the large factor makes the heaviest bin go first.
    for (const Bin& bin : bins)
        need.push_back(usable_.empty() ? 1e9 * bin.weight
                                       : bin.weight * mismatch(bin.average(), colours_[search(bin.average())]));
    // A picked bin's need falls to 0, so the next entry goes elsewhere. Once every need is 0, the
    // entries left over repeat the first bin's colour.
    for (const std::uint8_t entry : free_) {
        colours_[entry] = bins[std::ranges::max_element(need) - need.begin()].average();
        usable_.push_back(entry);
        for (std::size_t i = 0; i < bins.size(); ++i)
            need[i] = std::min(need[i], bins[i].weight * mismatch(bins[i].average(), colours_[entry]));
    }
}

/// Each free entry moves to the average of the colours that it serves.
void Quantiser::settle(const std::vector<Bin>& bins)
{
    std::array<Bin, 256> served{};
    for (const Bin& bin : bins)
        served[search(bin.average())].add(bin.average(), bin.weight);
    // Fixed entries also collect the bins nearest to them but never move. A free entry that serves
    // nothing keeps its colour, which avoids dividing by a zero weight.
    for (const std::uint8_t entry : free_) {
        if (served[entry].weight > 0)
            colours_[entry] = served[entry].average();
    }
}

std::uint8_t Quantiser::search(Colour colour) const
{
    std::uint8_t best = 0;
    int least = INT32_MAX;
    for (const std::uint8_t entry : usable_) {
        if (const int found = mismatch(colour, colours_[entry]); found < least) {
            least = found;
            best = entry;
        }
    }
    return best;
}

std::uint8_t Quantiser::nearest(Colour colour) const
{
    // All colours of a cell share the answer for the first one asked, so reds of 200 and 203 can
    // give the same entry. Although const, this writes to known_, so threads must not share a
    // Quantiser without a lock.
    std::uint8_t& entry = known_[cellOf<LookupBits>(colour)];
    if (entry == 0)
        entry = search(colour);
    return entry;
}

IndexedImage Quantiser::paint(const Image& picture) const
{
    IndexedImage indexes(picture.width(), picture.height());
    std::ranges::transform(picture.pixels(), indexes.pixels().begin(),
                           [&](Colour pixel) { return pixel.alpha < HalfClear ? 0 : nearest(pixel); });
    return indexes;
}

NamedPalette withBestColours(NamedPalette palette, std::span<const Image> pictures, Ramp entries)
{
    Quantiser chooser(palette.colours(), {}, {entries});
    for (const Image& picture : pictures)
        chooser.count(picture);
    chooser.choose();
    std::vector<Colour> chosen(chooser.colours().begin() + entries.first,
                               chooser.colours().begin() + entries.first + entries.count);
    // There are as many stops as entries, so setRamp() copies the colours without blending.
    palette.setRamp("best", entries, chosen);
    return palette;
}

} // namespace content
