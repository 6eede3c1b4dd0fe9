/*
 * Records each player of a score by himself through one FluidSynth synthesiser. A player's notes
 * become strokes, key presses and releases sorted by time; the synthesiser takes up his
 * instrument, renders the sound between one stroke and the next, and brings the result down to the
 * common rate. The dice are shared by all players, so the order of the players affects what each
 * one draws.
 */
#include "content/sound/Band.h"

#include "content/common/Build.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>

namespace content {
namespace {

/// The font's samples would alias at our own rate.
constexpr int Oversampling = 2;

/// A velocity of 0 lets the key go.
struct Stroke {
    double time;
    int key;
    int velocity;
};

class Synthesiser {
public:
    Synthesiser()
    {
        // The settings have to be complete before the synthesiser is made from them.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Oversampling * Rate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* needless : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), needless, 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), SOUND_FONT, 0) : FLUID_FAILED;
        require(font_ != FLUID_FAILED, "FluidSynth can load " SOUND_FONT);
    }

    void takeUp(const Toml& player)
    {
        constexpr int DrumBank = 128;
        const bool drums = player.has("drum");
        const int program = drums ? player.integerOr("kit", 1) : player["instrument"].integer(1, 128);
        // The last player's notes may still be ringing, and would otherwise run into this
        // recording.
        fluid_synth_all_sounds_off(synth_.get(), Channel);
        // Programs count from 1 in the sources and from 0 in FluidSynth, so instrument 1 is
        // program 0, as is a drummer's kit when none is given.
        const int result = fluid_synth_program_select(synth_.get(), Channel, font_, drums ? DrumBank : 0, program - 1);
        player.expect(result == FLUID_OK, "an instrument that the sound font has");
    }

    // The strokes must be sorted by time, and there must be at least one, as the last of them sets
    // the end.
    Signal play(const std::vector<Stroke>& strokes)
    {
        constexpr double RingSeconds = 2;
        Signal sound;
        for (const Stroke& stroke : strokes) {
            recordUntil(stroke.time, sound);
            fluid_synth_noteon(synth_.get(), Channel, stroke.key, stroke.velocity);
        }
        recordUntil(strokes.back().time + RingSeconds, sound);
        return halved(sound);
    }

private:
    static constexpr int Channel = 0;

    void recordUntil(double time, Signal& sound)
    {
        // The length comes from the time since the start, not from the last stroke, so rounding
        // does not add up. FluidSynth adds to what the buffer holds, which is why the new samples
        // must start at zero. Strokes at one time leave nothing to render.
        const std::size_t start = sound.size();
        sound.resize(Oversampling * samplesIn(time));
        // Both sides are added into the one buffer.
        float* sides[] = {sound.data() + start, sound.data() + start};
        if (sound.size() > start)
            fluid_synth_process(synth_.get(), static_cast<int>(sound.size() - start), 0, nullptr, 2, sides);
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    // Declared after the settings, so that it is destroyed before them, as FluidSynth needs.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

/// Nobody is exactly on time, or plays two notes alike.
std::vector<Stroke> strokesOf(const Score& score, const Toml& player, Dice& dice)
{
    constexpr double Velocity = 98;
    constexpr double Looseness = 0.008;
    const double touch = player.numberOr("touch", 0.92);
    std::vector<Stroke> strokes;
    for (const Note& note : score.notesOf(player)) {
        const double start = score.secondsAt(note.start) + dice.between(0, Looseness);
        const double end = score.secondsAt(note.start + note.length);
        // With a touch of 0.92, a note of half a second is let go 0.04 seconds early, and one of
        // two seconds 0.08, the most there is.
        const double gap = std::min((end - start) * (1 - touch), 1 - touch);
        strokes.push_back({start, note.key, static_cast<int>(Velocity * note.force * dice.aboutOne(0.07))});
        strokes.push_back({end - gap, note.key, 0});
    }
    // Strokes at the same time stay in the order they were added, so the release of one note comes
    // before the strike of a later one on the same key.
    std::ranges::stable_sort(strokes, {}, &Stroke::time);
    return strokes;
}

} // namespace

void tuneUp()
{
    const Synthesiser first;
}

std::vector<Track> perform(const Score& score, const Toml& players, Dice& dice)
{
    Synthesiser synthesiser;
    std::vector<Track> tracks;
    for (const Toml& player : players.items()) {
        player.allowOnly({"instrument", "drum", "kit", "plays", "from", "octave", "turns", "touch", "level", "pan"});
        synthesiser.takeUp(player);
        tracks.push_back({synthesiser.play(strokesOf(score, player, dice)), player.numberOr("pan", 0)});
        setLoudness(tracks.back().sound, player["level"].number());
    }
    return tracks;
}

} // namespace content
