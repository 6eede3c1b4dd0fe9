/*
 * Turns written chords, melodies and patterns into timed notes. The constructor lays the sections
 * end to end, filling `chords_`, `melody_` and `sectionStarts_` while `length_` marks the end so
 * far. `notesOf` then derives a player's part from those lists, mostly through `keysOf`, which
 * reads a step against the chord sounding at that beat. Notes stay in even beats, and `secondsAt`
 * applies the swing and the tempo separately. The last melody note matters throughout, because the
 * accompaniment and the drums end on it.
 */
#include "content/sound/Score.h"

#include "content/common/Build.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace content {
namespace {

constexpr int Octave = 12;
/// Times this near each other, in beats, are the same.
constexpr double Instant = 1e-3;

struct Step {
    std::string name;
    double start = 0;
    double length = 0;
};

// Drops the white space around each part, and a separator at the end adds no empty part: "c4 | d4
// |" gives "c4" and "d4". An empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator = ' ')
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in >> std::ws, part, separator);)
        parts.push_back(part.substr(0, part.find_last_not_of(" \n") + 1));
    return parts;
}

/// "1.5" or "1/3".
double beatsOf(const std::string& text)
{
    const std::size_t slash = text.find('/');
    // `atof` stops at the slash, so "1/3" is read as 1 and then divided by 3.
    return std::atof(text.c_str()) / (slash == std::string::npos ? 1 : std::atof(text.c_str() + slash + 1));
}

/// Bars of "name:beats", where a name alone is as long as the one before it.
std::vector<Step> stepsOf(const Toml& line, int beatsPerBar)
{
    std::vector<Step> steps;
    double time = 0;
    // Declared outside the loop so that a length carries over the bar line. In "c4:2 d4 | e4", all
    // three last 2 beats.
    double length = 1;
    for (const std::string& bar : split(line.text(), '|')) {
        const double barEnd = time + beatsPerBar;
        for (const std::string& word : split(bar)) {
            const std::size_t colon = word.find(':');
            if (colon != std::string::npos)
                length = beatsOf(word.substr(colon + 1));
            steps.push_back({word.substr(0, colon), time, length});
            time += length;
        }
        line.expect(std::abs(time - barEnd) < Instant, std::to_string(beatsPerBar) + " beats in \"" + bar + '"');
        // Starts the next bar at its exact beat, so that the rounding of thirds cannot add up over
        // a long tune.
        time = barEnd;
    }
    line.expect(!steps.empty(), "at least one bar");
    return steps;
}

/// Takes a letter and its sharp or flat off the front of the name.
int takePitchClass(std::string_view& name, const Toml& where)
{
    // The place in the string is the number of semitones above c: d is 2, f is 5 and b is 11. The
    // dots stand for the black keys, and the check for a letter keeps a dot in the name from
    // matching one.
    const std::size_t place = std::string_view("c.d.ef.g.a.b").find(static_cast<char>(std::tolower(name.front())));
    where.expect(std::isalpha(name.front()) != 0 && place < Octave, "a note from a to g in " + std::string(name));
    name.remove_prefix(1);
    // One of 1, -1 or 0. The result may leave 0 to 11, as "cb" gives -1, which `keyOf` and
    // `placed` both allow for.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(accidental != 0 ? 1 : 0);
    return static_cast<int>(place) + accidental;
}

int keyOf(std::string_view name, const Toml& where)
{
    where.expect(name.size() >= 2 && std::isdigit(name.back()) != 0, "a note and its octave in " + std::string(name));
    const int pitchClass = takePitchClass(name, where);
    // "c4" is 0 + 12 * 5 = 60, and "bb3" is 10 + 12 * 4 = 58.
    return pitchClass + Octave * (name.back() - '0' + 1);
}

Chord chordOf(std::string_view name, const Toml& where)
{
    // `keysOf` takes the third from index 1 and the fifth from index 2, so each kind needs at
    // least three intervals in that order.
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"6", {0, 4, 7, 9}},   {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 9}}, {"sus", {0, 5, 7}}};
    const int root = takePitchClass(name, where);
    where.expect(kinds.contains(name), "m, 6, 7, m7, maj7, dim or sus, and not " + std::string(name));
    return {.root = root, .intervals = kinds.at(name)};
}

/// The key of that pitch class in the octave from `lowest` up.
int placed(int pitchClass, int lowest)
{
    // The second remainder is for negative differences, as C++ keeps their sign. Pitch class 7
    // from 60 up: -53 % 12 is -5, which becomes 7 and gives 67.
    return lowest + ((pitchClass - lowest) % Octave + Octave) % Octave;
}

} // namespace

Score::Score(const Toml& sections, const Toml& arrangement)
    : beatsPerBar_(arrangement.integerOr("beats", 4)), transposition_(arrangement.integerOr("transpose", 0)),
      tempo_(arrangement["tempo"].number()), endTempo_(arrangement.numberOr("endTempo", tempo_)),
      swing_(arrangement.numberOr("swing", 0.5))
{
    // Without a form, the source is itself the one section. With one, "a a b" adds section a
    // twice.
    if (!arrangement.has("form"))
        addSection(sections);
    for (const std::string& name : split(arrangement.textOr("form", "")))
        addSection(sections[name]);
    // Later methods call `melody_.back()` without a check and rely on this.
    sections.expect(!melody_.empty(), "a melody");
}

void Score::addSection(const Toml& section)
{
    sectionStarts_.push_back(length_);
    // The chords must come first: they move `length_` to the section's end, which `addMelody`
    // compares with its own.
    addChords(section["chords"]);
    addMelody(section["melody"], sectionStarts_.back());
}

void Score::addChords(const Toml& chords)
{
    for (const std::string& bar : split(chords.text(), '|')) {
        const std::vector<std::string> names = split(bar);
        for (const std::string& name : names) {
            Chord& chord = chords_.emplace_back(chordOf(name, chords));
            chord.root += transposition_;
            chord.start = length_;
            // The chords of a bar share it equally, so three chords in 4 beats last 1.33 each.
            chord.length = beatsPerBar_ / static_cast<double>(names.size());
            length_ += chord.length;
        }
    }
}

void Score::addMelody(const Toml& melody, double start)
{
    const std::vector<Step> steps = stepsOf(melody, beatsPerBar_);
    melody.expect(std::abs(start + steps.back().start + steps.back().length - length_) < Instant,
                  "as many bars as there are of chords");
    for (const Step& step : steps) {
        // "~" lengthens the note before it, even across a bar or a section. At the very start
        // there is none, so it falls through to `keyOf`, which refuses it. "r" adds nothing and
        // leaves a gap.
        if (step.name == "~" && !melody_.empty())
            melody_.back().length += step.length;
        else if (step.name != "r")
            melody_.push_back({start + step.start, step.length, keyOf(step.name, melody) + transposition_});
    }
}

const Chord& Score::chordAt(double beat) const
{
    // The last chord that has begun by this beat. `Instant` lets a beat that rounding left just
    // short of a change find the new chord. The beat must not be negative, and beats past the end
    // get the last chord.
    return *std::prev(std::ranges::upper_bound(chords_, beat + Instant, {}, &Chord::start));
}

double Score::secondsAt(double beat) const
{
    const double whole = std::floor(beat);
    const double part = beat - whole;
    // Swing moves the middle of the beat and stretches the halves to fit. At 2/3, a half becomes
    // 0.67 and three quarters becomes 0.83, while 0.5 changes nothing.
    beat = whole + (part < 0.5 ? 2 * part * swing_ : std::lerp(swing_, 1, 2 * part - 1));
    const double firstBeat = 60 / tempo_;
    const double lastBeat = 60 / endTempo_;
    // The length of a beat changes evenly from first to last, and this is its sum so far. From
    // tempo 120 to 60 over 8 beats, beat 4 falls at 2.5 seconds and beat 8 at 6.
    return beat * (firstBeat + (lastBeat - firstBeat) * beat / (2 * length_));
}

std::vector<Note> Score::notesOf(const Toml& player) const
{
    const std::string plays = player["plays"].text();
    const int lowest = keyOf(player.textOr("from", "c4"), player);
    std::vector<Note> notes = player.has("drum")  ? drumming(player["plays"], player["drum"].integer(27, 87))
                              : plays == "melody" ? melody_
                              : plays == "second" ? secondVoice()
                              : plays == "chords" ? sustained("C", lowest)
                              : plays == "roots"  ? sustained("1", lowest)
                                                  : accompaniment(player["plays"], lowest);

    // Everybody joins in the last note, whether or not it is his turn.
    const std::string turns = player.textOr("turns", "x");
    player.expect(!turns.empty(), "an x or a dot for each turn");
    std::erase_if(notes, [&](const Note& note) {
        const auto section =
            std::ranges::upper_bound(sectionStarts_, note.start + Instant) - sectionStarts_.begin() - 1;
        // One letter for each section, repeated as needed: "x." plays in the first, the third and
        // so on.
        return turns[section % turns.size()] != 'x' && note.start < melody_.back().start;
    });
    for (Note& note : notes)
        note.key += Octave * player.integerOr("octave", 0);
    return notes;
}

/// Under each note of the melody, the nearest of the chord that is at least a minor third away.
std::vector<Note> Score::secondVoice() const
{
    constexpr int MinorThird = 3;
    std::vector<Note> notes = melody_;
    // The octave searched runs from 14 to 3 keys below the note, so its highest chord tone is the
    // nearest allowed. Under 72 in C major the choices are 60, 64 and 67, and 67 wins.
    for (Note& note : notes)
        note.key = std::ranges::max(keysOf("C", note.start, note.key - MinorThird - Octave + 1));
    return notes;
}

std::vector<Note> Score::sustained(std::string_view step, int lowest) const
{
    // Chords that outlast the melody are cut at its end, and those that start later are dropped.
    const double end = melody_.back().start + melody_.back().length;
    std::vector<Note> notes;
    for (const Chord& chord : chords_) {
        for (const int key : keysOf(step, chord.start, lowest)) {
            if (chord.start < end)
                notes.push_back({chord.start, std::min(chord.length, end - chord.start), key});
        }
    }
    return notes;
}

std::vector<Note> Score::accompaniment(const Toml& pattern, int lowest) const
{
    const std::vector<Step> steps = stepsOf(pattern, beatsPerBar_);
    const Note& last = melody_.back();
    std::vector<Note> notes;
    // Repeats the whole pattern until the melody's last note. Steps that would reach into that
    // note are shortened below.
    for (double start = 0; start < last.start; start += steps.back().start + steps.back().length) {
        for (const Step& step : steps) {
            const double beat = start + step.start;
            for (const int key : keysOf(step.name, beat, lowest)) {
                if (beat < last.start - Instant)
                    notes.push_back({beat, std::min(step.length, last.start - beat), key});
            }
        }
    }
    // The close under the last note is a full chord if the pattern has any chords, and otherwise
    // the root alone.
    const bool playsChords = std::ranges::count(steps, "C", &Step::name) > 0;
    for (const int key : keysOf(playsChords ? "C" : "1", last.start, lowest))
        notes.push_back({last.start, last.length, key});
    return notes;
}

std::vector<Note> Score::drumming(const Toml& steps, int drum) const
{
    constexpr std::string_view Strokes = ".oxX";
    // Matches `Strokes` place by place: "o" is 0.6, "x" 0.9 and "X" 1.15. Change the two together.
    constexpr double Forces[] = {0, 0.6, 0.9, 1.15};
    const std::vector<std::string> bars = split(steps.text(), '|');
    steps.expect(!bars.empty() && steps.text().find_first_not_of(".oxX| ") == std::string::npos, "strokes of .oxX");

    const Note& last = melody_.back();
    std::vector<Note> notes;
    for (int bar = 0; bar * beatsPerBar_ < last.start; ++bar) {
        const std::string& strokes = bars[bar % bars.size()];
        // Each bar is divided by its own number of strokes, so 8 in a bar of 4 beats last half a
        // beat each and 12 make triplets.
        const double length = beatsPerBar_ / static_cast<double>(strokes.size());
        for (std::size_t index = 0; index < strokes.size(); ++index) {
            const double beat = bar * beatsPerBar_ + static_cast<double>(index) * length;
            if (strokes[index] != '.' && beat < last.start - Instant)
                notes.push_back({beat, length, drum, Forces[Strokes.find(strokes[index])]});
        }
    }
    // A closing stroke of the default force 1 falls on the last melody note, whatever the pattern
    // has there.
    notes.push_back({last.start, last.length, drum});
    return notes;
}

std::vector<int> Score::keysOf(std::string_view step, double beat, int lowest) const
{
    const Chord& chord = chordAt(beat);
    const int root = placed(chord.root, lowest);
    std::vector<int> keys;
    if (step == "C") {
        // Each tone is folded into the octave from `lowest`, so chords may be inverted. G major
        // from 60 gives 67, 71 and 62.
        for (const int interval : chord.intervals)
            keys.push_back(placed(root + interval, lowest));
    } else if (step == "1" || step == "8") {
        keys = {step == "1" ? root : root + Octave};
    } else if (step == "3" || step == "5") {
        // A new chord begins with its root, wherever in the bar that is.
        const bool isChange =
            std::abs(chord.start - beat) < Instant && chordAt(std::max(beat - 1, 0.0)).root != chord.root;
        // The look back is one beat, so a new chord on the same root does not count as a change.
        // Nor does beat 0, which is compared with itself.
        keys = {isChange ? root : root + chord.intervals[step == "3" ? 1 : 2]};
    } else if (step == ">") {
        // A semitone below the next chord's root, to lead into it: before F, from 48 up, this is
        // 52. It can fall one key under `lowest`.
        keys = {placed(chordAt(chord.start + chord.length).root, lowest) - 1};
    } else {
        require(step == "r", "a step of an accompaniment is 1, 3, 5, 8, >, C or r, and not " + std::string(step));
    }
    // Empty for "r", so the callers add no note for a rest.
    return keys;
}

} // namespace content
