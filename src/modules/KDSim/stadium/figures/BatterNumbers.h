#pragma once

/// The number on the batter's back in the broadcast view. For each of his frames, "numbers.inf" says where it goes and
/// which of the drawings of the digits lies on his shirt as the shirt then is.

#include "engine/Math/ShortRect.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/figures/ScriptId.h"

#include <vector>

namespace ballpark {

class SpriteAnim;

class BatterNumbers {
public:
    static constexpr int FramesPerScript = 14;
    /// A place's set counts the arrays of "bpidbm.dat" from this one.
    static constexpr int FirstDigitArray = 50;

    /// Each digit is drawn three ways, for where it stands in the number.
    enum DigitPlace : int { Alone, Tens, Units };
    static constexpr int FormsPerDigit = 3;
    static constexpr int FormCount = 10 * FormsPerDigit;

    struct Place {
        static constexpr int NoNumber = -1;

        int set = NoNumber;
        int baseImage = 0;
        int x = 0;
        int y = 0;
    };

    /// Without the file no numbers are drawn.
    void load();

    /// `side` is 0 for a right-handed batter and 1 for a left-handed one.
    Place place(ScriptId script, int side, int frame) const;

    /// Draws as much as lies in `box` on the frame that the batter shows. The digits are dark unless `light`.
    void draw(const SpriteAnim& batter, int number, bool light, ShortRect box) const;

private:
    std::vector<Place> places_;
};

} // namespace ballpark
