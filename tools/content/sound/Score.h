#pragma once

/// A tune as it is written down, and the notes that each player of a band makes of it. content/sound/README.md gives
/// the notation.

#include "content/common/Toml.h"

namespace content {

/// Times are in beats, and the key is a MIDI number.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    double force = 1;
};

struct Chord {
    double start = 0;
    double length = 0;
    int root = 0;
    std::vector<int> intervals;
};

class Score {
public:
    /// The tune has the sections, and the arrangement the form, the tempo and the key.
    Score(const Toml& sections, const Toml& arrangement);

    std::vector<Note> notesOf(const Toml& player) const;
    /// With the swing, and the change of tempo.
    double secondsAt(double beat) const;

private:
    void addSection(const Toml& section);
    void addMelody(const Toml& melody, double start);
    void addChords(const Toml& chords);
    const Chord& chordAt(double beat) const;

    std::vector<Note> secondVoice() const;
    std::vector<Note> sustained(std::string_view step, int lowest) const;
    std::vector<Note> accompaniment(const Toml& pattern, int lowest) const;
    std::vector<Note> drumming(const Toml& steps, int drum) const;
    std::vector<int> keysOf(std::string_view step, double beat, int lowest) const;

    int beatsPerBar_ = 4;
    int transposition_ = 0;
    double tempo_ = 120;
    double endTempo_ = 120;
    double swing_ = 0.5;
    double length_ = 0;
    std::vector<double> sectionStarts_;
    std::vector<Note> melody_;
    std::vector<Chord> chords_;
};

} // namespace content
