#pragma once

/// The sound of a movie, synthesised from its cues.

#include "content/common/Toml.h"

namespace content {

class Soundtrack {
public:
    static constexpr int Rate = 22'050;

    /// In one that loops, what sounds past the end comes round to the start.
    Soundtrack(double seconds, bool loops);

    /// With its echo from the stands. The cue's time counts from `shotStart`.
    void add(const Toml& cue, double shotStart);
    /// From -1 to 1.
    std::vector<float> samples() const;

private:
    void mixIn(const std::vector<float>& sound, double start, double volume);

    std::vector<float> samples_;
    bool loops_;
};

} // namespace content
