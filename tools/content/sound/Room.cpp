/*
 * Adds early echoes and a reverberant tail to a dry sound. `heard` makes a duller, smeared copy of
 * it, mixes that copy in once for each echo, and feeds the same copy to `ringOf` for the tail. The
 * constructor reads the room's settings, and hearing changes none of them, so one room can serve
 * many sounds.
 */
#include "content/sound/Room.h"

#include <array>

namespace content {
namespace {

// A circular buffer: `out` gives the sample pushed `length` pushes ago. Read it before pushing,
// since `push` overwrites that sample. The length must be at least 1.
class Delay {
public:
    explicit Delay(std::size_t length = 1) : samples_(length) {}

    float out() const { return samples_[next_]; }
    void push(float sample)
    {
        samples_[next_] = sample;
        next_ = next_ + 1 < samples_.size() ? next_ + 1 : 0;
    }

private:
    Signal samples_;
    std::size_t next_ = 0;
};

/// Smears a sound in time and leaves its spectrum alone.
void diffuse(Signal& signal, std::size_t length)
{
    constexpr float Feedback = 0.62F;
    Delay delay(length);
    for (float& sample : signal) {
        // An all-pass filter. A single 1 comes out as -0.62 at once, about 0.62 after `length`
        // samples, and then ever weaker repeats.
        const float held = sample + Feedback * delay.out();
        sample = delay.out() - Feedback * held;
        // The tiny offset keeps the fading feedback out of the denormal floats, which many
        // processors handle slowly.
        delay.push(held + 1e-20F);
    }
}

} // namespace

Room::Room(const Toml& rooms, const Toml& name)
{
    name.expect(rooms.has(name.text()), "the name of a room of rooms.toml");
    const Toml room = rooms[name.text()];
    room.allowOnly({"echoes", "ring", "ringLevel", "brightness"});
    for (const Toml& echo : room["echoes"].items())
        echoes_.push_back({echo.items(2)[0].number(), echo.items(2)[1].number()});
    ringSeconds_ = room["ring"].number();
    ringLevel_ = room["ringLevel"].number();
    brightness_ = room["brightness"].number();
}

Signal Room::heard(const Signal& sound, int ear) const
{
    constexpr std::size_t Smears[] = {67, 113, 211, 337};
    Signal reflected = sound;
    // The added silence gives the smearing and the ring room to die away. It comes before the
    // filters so that their tails are kept too.
    reflected.resize(sound.size() + samplesIn(ringSeconds_));
    lowPass(reflected, brightness_);
    for (const std::size_t length : Smears)
        diffuse(reflected, length);

    Signal out = sound;
    for (const Echo& echo : echoes_)
        mixInto(out, reflected, echo.delay, gainOf(echo.level));
    mixInto(out, ringOf(reflected, ear), 0, gainOf(ringLevel_));
    return out;
}

/// Eight delays of unrelated lengths, each of which feeds all the others. The ring has about the sound's own power.
Signal Room::ringOf(const Signal& sound, int ear) const
{
    constexpr std::size_t Count = 8;
    constexpr std::array<std::size_t, Count> Lengths = {743, 941, 1153, 1361, 1607, 1867, 2161, 2503};
    constexpr float Absorption = 0.25F;
    constexpr double DecayDecibels = -60;

    std::array<Delay, Count> delays;
    std::array<float, Count> kept{};
    for (std::size_t line = 0; line < Count; ++line) {
        // The second ear's delays are 46 samples longer, so its ring differs from the first's and
        // the pair sounds wide.
        const std::size_t length = Lengths[line] + 46 * static_cast<std::size_t>(ear);
        delays[line] = Delay(length);
        // Longer delays go round less often and so lose more each time, which makes all eight fade
        // by 60 decibels in `ringSeconds_`. That time must be above 0.
        kept[line] = static_cast<float>(gainOf(DecayDecibels * static_cast<double>(length) / Rate / ringSeconds_));
    }

    const float typical = kept[Count / 2];
    const float scale = std::sqrt((1 - typical * typical) / Count) / typical;
    std::array<float, Count> dulled{};
    Signal ring(sound.size());
    for (std::size_t index = 0; index < sound.size(); ++index) {
        float sum = 0;
        for (std::size_t line = 0; line < Count; ++line) {
            // Each trip round also passes this low-pass, so high tones die sooner than low ones.
            dulled[line] += (delays[line].out() * kept[line] - dulled[line]) * (1 - Absorption);
            sum += dulled[line];
            ring[index] += line % 2 == 0 ? dulled[line] * scale : -dulled[line] * scale;
        }
        // A second loop, because `sum` needs all eight outputs first. The mixing itself keeps the
        // power: a lone 1 returns as one 0.75 and seven -0.25, whose squares add up to 1. The loss
        // comes from `kept` and the absorption.
        for (std::size_t line = 0; line < Count; ++line)
            delays[line].push(sound[index] + dulled[(line + 1) % Count] - sum * 2 / Count);
    }
    return ring;
}

} // namespace content
