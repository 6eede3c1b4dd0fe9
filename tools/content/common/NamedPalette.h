#pragma once

/// A palette made of named ramps, and the painting of true-colour pictures with it.

#include "content/common/Image.h"

#include <map>

namespace content {

class Build;

/// Consecutive entries of a palette, from light to dark.
struct Ramp {
    int first = 0;
    int count = 1;

    int last() const { return first + count - 1; }
    bool contains(int index) const { return index >= first && index <= last(); }
    /// The lightest entry at 0, the darkest at 1.
    std::uint8_t at(double darkness) const;
};

class NamedPalette {
public:
    /// The ramps of content/palette/game.toml.
    static NamedPalette game(Build& build);
    /// The same on a playing surface of content/palette/fields.toml, such as "fatrf".
    static NamedPalette game(Build& build, std::string_view surface);

    /// Adds or replaces every ramp of a table of `name = { first, count, colours }`.
    void setRamps(const Toml& table);
    /// Adds or replaces a ramp, which runs through evenly spaced colours.
    void setRamp(const std::string& name, Ramp ramp, const std::vector<Colour>& stops);

    /// Throws an Error if there is none of that name.
    Ramp ramp(const std::string& name) const;
    const ColourTable& colours() const { return colours_; }

    /// The entry of those ramps that looks most like the colour.
    std::uint8_t nearest(Colour colour, const std::vector<Ramp>& ramps) const;

    /// The picture in the entries of those ramps; a pixel that is mostly clear becomes 0. `dither` is the share of each
    /// pixel's error, 0 to 1, that is passed on to its neighbours.
    IndexedImage paint(const Image& image, const std::vector<Ramp>& ramps, double dither = 0) const;

private:
    ColourTable colours_{};
    std::map<std::string, Ramp> ramps_;
};

} // namespace content
