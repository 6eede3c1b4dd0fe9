#pragma once

/// The batter's number: every digit, drawn as it would lie on his shirt in one frame.

#include "content/people/Studio.h"

namespace content {

class Digits {
public:
    explicit Digits(Build& build);

    /// All of BatterNumbers' forms, of one size and at one place. None when his back cannot be seen.
    std::vector<Sprite> formsOn(const figure::Rendering& batter) const;

private:
    /// How much ink a form has at a place of the number's box, from 0 to 1.
    float inkAt(int form, figure::NumberPlace place) const;

    Image drawing_;
};

} // namespace content
