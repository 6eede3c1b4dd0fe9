/*
 * Shapes, mixes and measures whole signals held in memory. The four filters draw their weights
 * from a Poles and run through its one loop, while the level setters measure first and then hand a
 * single gain to amplify. Filters and gain riding start afresh at each call, so a sound treated
 * piece by piece would not come out as it does whole.
 */
#include "content/sound/Signal.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

constexpr double FlatSharpness = std::numbers::sqrt2 / 2;
/// Far below hearing. It keeps a decaying filter out of the numbers that processors are slow at.
constexpr double Whisper = 1e-20;

// The feedback half of a two-pole filter; its callers differ in the zeros they pass. A higher
// sharpness makes the damping smaller and the resonance narrower, and it must not be 0, since it
// divides.
struct Poles {
    double cosine;
    double damping;

    Poles(double hertz, double sharpness)
        : cosine(std::cos(Tau * hertz / Rate)), damping(std::sin(Tau * hertz / Rate) / (2 * sharpness))
    {
    }

    void filter(Signal& signal, std::array<double, 3> zeros) const
    {
        // Dividing the input by 1 + damping here lets callers pass their zeros undivided.
        const double scale = 1 / (1 + damping);
        const double feedback[] = {2 * cosine * scale, (damping - 1) * scale};
        double first = 0;
        double second = 0;
        for (float& sample : signal) {
            const double in = sample * scale + Whisper;
            // Two running values hold all that is remembered of earlier samples, so `first` must
            // be renewed from the old `second` before `second` is overwritten.
            const double out = zeros[0] * in + first;
            first = zeros[1] * in + second + feedback[0] * out;
            second = zeros[2] * in + feedback[1] * out;
            sample = static_cast<float>(out);
        }
    }
};

} // namespace

Dice::Dice(std::string_view name)
{
    // Stirring after each letter makes their order count, so "ab" and "ba" seed differently. The
    // cast gives bytes above 127 the same value whether char is signed or not.
    for (const char letter : name) {
        state_ += static_cast<unsigned char>(letter);
        next();
    }
    next();
}

void lowPass(Signal& signal, double hertz)
{
    const Poles poles(hertz, FlatSharpness);
    // The zeros add up to 2 - 2 * cosine, just as the feedback side does at 0 Hz, so the lowest
    // frequencies keep their strength.
    const double weight = (1 - poles.cosine) / 2;
    poles.filter(signal, {weight, 2 * weight, weight});
}

void highPass(Signal& signal, double hertz)
{
    const Poles poles(hertz, FlatSharpness);
    const double weight = (1 + poles.cosine) / 2;
    poles.filter(signal, {weight, -2 * weight, weight});
}

void bandPass(Signal& signal, double hertz, double sharpness)
{
    const Poles poles(hertz, sharpness);
    poles.filter(signal, {poles.damping, 0, -poles.damping});
}

void allPass(Signal& signal, double hertz, double sharpness)
{
    const Poles poles(hertz, sharpness);
    // These are the feedback side's own weights in reverse order, which is what keeps the strength
    // of every frequency.
    poles.filter(signal, {1 - poles.damping, -2 * poles.cosine, 1 + poles.damping});
}

void turnPhase(Signal& signal)
{
    constexpr double Lowest = 100;
    constexpr double Step = 1.6;
    constexpr int Turns = 6;
    double hertz = Lowest;
    for (int turn = 0; turn < Turns; ++turn, hertz *= Step)
        allPass(signal, hertz, FlatSharpness);
}

void mixInto(Signal& mix, const Signal& sound, double start, double gain)
{
    const std::size_t offset = samplesIn(start);
    // The larger of the two lengths is taken so that a short sound never cuts a longer mix. A
    // start below 0 counts as 0.
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t index = 0; index < sound.size(); ++index)
        mix[offset + index] += sound[index] * static_cast<float>(gain);
}

void amplify(Signal& signal, double gain)
{
    for (float& sample : signal)
        sample *= static_cast<float>(gain);
}

Signal resampled(const Signal& signal, double speed)
{
    constexpr std::ptrdiff_t Points = 4;
    // Four samples are read from each place, so the last four are held back: 104 samples at speed
    // 2 give 50, the last read from 98 to 101. The subtraction is signed, and four samples or
    // fewer give an empty signal.
    Signal out(static_cast<std::size_t>(std::max(static_cast<double>(std::ssize(signal) - Points), 0.0) / speed));
    double place = 0;
    for (float& sample : out) {
        const auto whole = static_cast<std::ptrdiff_t>(place);
        const float* at = signal.data() + whole;
        const auto t = static_cast<float>(place - static_cast<double>(whole));
        // A Catmull-Rom spline between the middle two of four samples.
        const float cubic = 3 * (at[1] - at[2]) + at[3] - at[0];
        const float square = 2 * at[0] - 5 * at[1] + 4 * at[2] - at[3];
        sample = at[1] + t / 2 * (at[2] - at[0] + t * (square + t * cubic));
        place += speed;
    }
    return out;
}

Signal halved(const Signal& signal, bool loops)
{
    // A windowed half-band filter, of which every other weight is zero.
    constexpr std::ptrdiff_t Reach = 16;
    // Weights for the odd distances 1, 3 and so on to 15, found again below as away / 2. The even
    // ones are zero, but for the centre's own half.
    std::array<float, Reach / 2> weights{};
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const double angle = std::numbers::pi * static_cast<double>(2 * index + 1);
        weights[index] = static_cast<float>(std::sin(angle / 2) / angle * (0.54 + 0.46 * std::cos(angle / Reach)));
    }

    Signal padded(signal.size() + 2 * Reach);
    std::ranges::copy(signal, padded.begin() + Reach);
    // A loop is padded with its own other end, so that the filter runs across the seam; it needs
    // at least Reach samples. Any other signal is padded with silence.
    if (loops) {
        std::copy_n(signal.end() - Reach, Reach, padded.begin());
        std::copy_n(signal.begin(), Reach, padded.end() - Reach);
    }
    Signal out(signal.size() / 2);
    const float* centre = padded.data() + Reach;
    for (float& sample : out) {
        sample = *centre / 2;
        for (std::ptrdiff_t away = 1; away < Reach; away += 2)
            sample += weights[away / 2] * (centre[-away] + centre[away]);
        centre += 2;
    }
    return out;
}

double loudnessOf(const Signal& signal)
{
    constexpr std::size_t Window = Rate / 3;
    double energy = 0;
    double most = Whisper;
    // A running sum: each sample's energy enters, and leaves again a window later.
    for (std::size_t index = 0; index < signal.size(); ++index) {
        energy += double{signal[index]} * signal[index];
        if (index >= Window)
            energy -= double{signal[index - Window]} * signal[index - Window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by all of it: 3675 samples at full scale
    // fill half of the 7350 and measure -3 dB. Silence stays finite because `most` starts at
    // Whisper.
    return 10 * std::log10(most / Window);
}

double peakOf(const Signal& signal)
{
    float most = Whisper;
    for (const float sample : signal)
        most = std::max(most, std::abs(sample));
    return 20 * std::log10(most);
}

void setLoudness(Signal& signal, double decibels)
{
    amplify(signal, gainOf(decibels - loudnessOf(signal)));
}

void setPeak(Signal& signal, double decibels)
{
    amplify(signal, gainOf(decibels - peakOf(signal)));
}

void limit(Signal& signal, double ceilingDecibels)
{
    // Samples up to half the ceiling are left alone, and tanh squeezes the rest into the other
    // half. With a ceiling of 0 dB, a sample of 1 becomes 0.5 + 0.5 * tanh(1), about 0.88.
    const auto knee = static_cast<float>(gainOf(ceilingDecibels) / 2);
    for (float& sample : signal) {
        if (const float over = std::abs(sample) - knee; over > 0)
            sample = std::copysign(knee + knee * std::tanh(over / knee), sample);
    }
}

void ride(Signal& signal, double ceilingDecibels)
{
    const std::size_t moment = samplesIn(0.002);
    const auto release = static_cast<float>(std::exp(-1 / (0.05 * Rate)));
    const auto ceiling = static_cast<float>(gainOf(ceilingDecibels));
    Signal needed(signal.size());
    std::ranges::transform(signal, needed.begin(),
                           [&](float sample) { return std::min(1.0F, ceiling / std::max(std::abs(sample), 1e-9F)); });
    // The least that any sample of the next moment needs, averaged over the moment before, is never more than the
    // sample in hand needs, and turns down smoothly ahead of a peak.
    Signal ahead(signal.size());
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const auto from = needed.begin() + static_cast<std::ptrdiff_t>(index);
        ahead[index] =
            *std::min_element(from, from + static_cast<std::ptrdiff_t>(std::min(moment, signal.size() - index)));
    }
    // The sum starts as if a moment of gains of 1 had gone before.
    double sum = static_cast<double>(moment);
    float gain = 1;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        sum += ahead[index] - (index >= moment ? ahead[index - moment] : 1.0F);
        const auto average = static_cast<float>(sum / static_cast<double>(moment));
        // Near the start the average still holds those ones and can exceed what the sample needs,
        // so `needed` is asked too. The last term lets the gain climb back only gradually, while a
        // fall takes effect at once.
        gain = std::min({average, needed[index], 1 - (1 - gain) * release});
        signal[index] *= gain;
    }
}

void trimTail(Signal& signal)
{
    constexpr double DiedAway = -46;
    // The floor follows the sound's own peak, at about a 200th of it, so quiet and loud sounds are
    // cut alike. Pure silence is removed entirely.
    const double floor = gainOf(peakOf(signal) + DiedAway);
    while (!signal.empty() && std::abs(signal.back()) < floor)
        signal.pop_back();
    // The last 32nd fades in a straight line to exactly 0; with fewer than 32 samples left there
    // is no fade.
    const std::size_t fade = signal.size() / 32;
    for (std::size_t left = 0; left < fade; ++left)
        signal[signal.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

void foldIntoLoop(Signal& signal, double seconds)
{
    const std::size_t length = samplesIn(seconds);
    // A long tail wraps as often as it must: with a length of 100, sample 250 is added to sample
    // 50. The cut comes last because the tail is read here.
    for (std::size_t index = length; index < signal.size(); ++index)
        signal[index % length] += signal[index];
    signal.resize(length);
}

} // namespace content
