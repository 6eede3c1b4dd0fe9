#pragma once

/// Flite reads a line aloud, calmly. We keep the movement of the mouth, for a Throat to shout through, and what
/// went into the mouth, so that the bursts and hisses of its consonants are the reader's own.

#include <array>
#include <string>
#include <vector>

namespace content {

constexpr int SpeechRate = 16'000;

/// The mouth at one moment, as the reflections in a tube of that many sections.
struct MouthShape {
    static constexpr int Order = 18;
    static constexpr double Seconds = 0.005;

    std::array<float, Order> reflections{};
    float drive = 0; ///< What must go in for `level` to come out.
    float level = 0;
};

struct Phone {
    double start = 0;
    double seconds = 0;
    double voicing = 0; ///< 1 for a vowel, 0 for a hiss.
    bool isPause = false;
    bool isVowel = false;
    bool isStressed = false;
    bool isHeld = false; ///< The stressed vowel of a word in capitals.
};

struct Speech {
    std::vector<Phone> phones;
    std::vector<MouthShape> shapes;
    /// What drove the reader's mouth, a sample at a time: through the shapes, it gives back the reading.
    std::vector<float> excitation;
    bool isQuestion = false;
};

/// `reader` is one of Flite's voices: awb, kal, rms or slt. Each line is read once, whichever thread asks.
const Speech& speechOf(const std::string& reader, const std::string& line);

} // namespace content
