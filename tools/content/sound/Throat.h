#pragma once

/// A person, and how he says things. His reader reads a line calmly at his pitch, and he says it again a beat of its
/// voice at a time, at a pace of his own and pressed as hard as he likes, so a few readers give any number of people
/// who shout. A caller's reading is in the reader's own voice, and he gives it his tune of his own.

#include "content/common/Toml.h"
#include "content/sound/Signal.h"

namespace content {

/// The fields are explained in sound/voices.toml.
struct Throat {
    std::string reader;
    double pitch = 120;
    double size = 1;
    double pace = 1;
    double effort = 1;
    double rasp = 0;
    double hold = 0.18;
    double fall = 6;
    double burst = 0;
    bool calls = false;

    /// Takes over those of its fields that the table gives.
    void adjust(const Toml& table);
    /// No two takes are the same.
    Signal say(const std::string& line, Dice& dice) const;
};

} // namespace content
