#pragma once

/// Chooses the palette entries that suit a set of pictures best, and paints pictures with them.

#include "content/common/NamedPalette.h"

namespace content {

class Quantiser {
public:
    /// The `fixed` entries can be used as the palette has them, and the `free` ones are for choose() to set.
    Quantiser(const ColourTable& palette, const std::vector<Ramp>& fixed, const std::vector<Ramp>& free);

    /// The weight is in pixels.
    void count(Colour colour, double weight);
    void count(const Image& picture, double weight = 1);
    void choose();

    const ColourTable& colours() const { return colours_; }
    std::uint8_t nearest(Colour colour) const;
    /// A pixel that is mostly clear becomes 0.
    IndexedImage paint(const Image& picture) const;

private:
    /// Colours that differ only in their lowest bits.
    struct Bin {
        std::array<double, 3> sum{};
        double weight = 0;

        void add(Colour colour, double amount);
        Colour average() const;
    };

    std::uint8_t search(Colour colour) const;
    void addEntries(const std::vector<Bin>& bins);
    void settle(const std::vector<Bin>& bins);

    ColourTable colours_;
    std::vector<std::uint8_t> usable_;
    std::vector<std::uint8_t> free_;
    std::vector<Bin> bins_;
    /// The nearest entry for the colours that have been asked for; 0 for the rest.
    mutable std::vector<std::uint8_t> known_;
};

/// All but the display's fixed colours.
constexpr Ramp FreeEntries = {10, 236};

/// The palette with those entries changed, so that the pictures can be painted in them with little loss. Clear pixels
/// do not count.
NamedPalette withBestColours(NamedPalette palette, std::span<const Image> pictures, Ramp entries = FreeEntries);

} // namespace content
