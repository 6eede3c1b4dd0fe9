#pragma once

/// Flite reads a line aloud, calmly, in its own voice or at a pitch asked of it. We keep its reading as it is, with the
/// beats of the reader's voice marked in it, so that a Throat can draw out and shout it a beat at a time, and a
/// caller's give it a tune of his own, and leave its bursts and hisses alone.

#include "content/sound/Signal.h"

#include <string>
#include <vector>

namespace content {

constexpr int SpeechRate = 16'000;

struct Phone {
    double start = 0;
    double seconds = 0;
    bool isPause = false;
    bool isVowel = false;
    bool isSonorant = false; ///< A nasal, a liquid or a glide, which is voiced throughout.
    bool isStressed = false;
    bool isHeld = false; ///< The stressed vowel of a word in capitals.

    /// A vowel or a sonorant, whose pitch and length a speaker may change; every other phone is kept as it was read.
    bool isShaped() const { return isVowel || isSonorant; }
};

/// The middle of one beat of the voice, or where the reading is not voiced, of a short stretch of it.
struct Beat {
    std::size_t at = 0;
    bool isVoiced = false;
};

struct Speech {
    std::vector<Phone> phones;
    Signal reading; ///< At the speech rate.
    std::vector<Beat> beats;
    bool isQuestion = false;
};

/// `reader` is one of Flite's voices: awb, kal, rms or slt, which speaks about `hertz` on average, or at 0 in its own
/// voice. Each line is read once, whichever thread asks. A `burst` above 0 releases a voiced stop that opens a phrase
/// that much harder than the reader does.
const Speech& speechOf(const std::string& reader, const std::string& line, double hertz, double burst = 0);

} // namespace content
