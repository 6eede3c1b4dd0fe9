#include "content/sound/Speech.h"

#include "content/common/Build.h"
#include "content/sound/Signal.h"

#include <flite/flite.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

extern "C" {
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_kal16(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace content {
namespace {

constexpr int Order = MouthShape::Order;
constexpr int WindowSize = SpeechRate / 40;
using Correlation = std::array<double, Order + 1>;

cst_voice* voiceOf(const std::string& reader)
{
    static const std::map<std::string, cst_voice*> voices = {{"awb", register_cmu_us_awb(nullptr)},
                                                             {"kal", register_cmu_us_kal16(nullptr)},
                                                             {"rms", register_cmu_us_rms(nullptr)},
                                                             {"slt", register_cmu_us_slt(nullptr)}};
    require(voices.contains(reader), "a reader is awb, kal, rms or slt, and not " + reader);
    return voices.at(reader);
}

std::string inCase(std::string text, int (*convert)(int))
{
    std::ranges::transform(text, text.begin(),
                           [&](unsigned char letter) { return static_cast<char>(convert(letter)); });
    return text;
}

bool isInCapitals(const std::string& word, const std::string& line)
{
    return word.size() > 1 && line.find(inCase(word, std::toupper)) != std::string::npos;
}

Phone phoneOf(const cst_item* segment, const std::string& line)
{
    const auto feature = [&](const char* path) { return std::string(ffeature_string(segment, path)); };
    const bool isShouted = isInCapitals(feature("R:SylStructure.parent.parent.R:Token.parent.name"), line);
    const bool isLoneSyllable = isShouted && ffeature_int(segment, "R:SylStructure.parent.parent.word_numsyls") == 1;
    Phone phone;
    phone.isPause = feature("name") == "pau";
    phone.isVowel = feature("ph_vc") == "+";
    phone.isStressed = phone.isVowel && (feature("R:SylStructure.parent.stress") == "1" || isLoneSyllable);
    phone.isHeld = phone.isStressed && isShouted;

    const bool isSonorant = feature("ph_ctype").find_first_of("nlr") != std::string::npos;
    phone.voicing = phone.isVowel || isSonorant ? 1 : feature("ph_cvox") == "+" ? 0.6 : 0;
    return phone;
}

/// Blurred a little in frequency, so that it follows the mouth and not the reader's own pitch.
Correlation correlationAt(const Signal& wave, std::size_t start)
{
    constexpr double BlurHertz = 55;
    static const auto taper = [] {
        std::array<float, WindowSize> weights{};
        for (int index = 0; index < WindowSize; ++index)
            weights[index] = static_cast<float>(1 - std::cos(Tau * (index + 0.5) / WindowSize));
        return weights;
    }();

    std::array<float, WindowSize> window{};
    for (int index = 0; index < WindowSize; ++index)
        window[index] = wave[start + index] * taper[index];
    Correlation correlation{};
    for (int lag = 0; lag <= Order; ++lag) {
        const double blur = Tau * BlurHertz * lag / SpeechRate;
        correlation[lag] = std::transform_reduce(window.begin() + lag, window.end(), window.begin(), 0.0F) *
                           std::exp(-blur * blur / 2) / WindowSize;
    }
    correlation[0] = correlation[0] * 1.0001 + 1e-12;
    return correlation;
}

/// Linear prediction, by Levinson's recursion.
MouthShape shapeOf(const Correlation& correlation)
{
    MouthShape shape;
    Correlation predictor = {1};
    double error = correlation[0];
    for (int order = 1; order <= Order; ++order) {
        double sum = 0;
        for (int index = 0; index < order; ++index)
            sum += predictor[index] * correlation[order - index];
        const double reflection = -sum / error;
        const Correlation before = predictor;
        for (int index = 1; index <= order; ++index)
            predictor[index] += reflection * before[order - index];
        error *= 1 - reflection * reflection;
        shape.reflections[order - 1] = static_cast<float>(reflection);
    }
    shape.drive = static_cast<float>(std::sqrt(error));
    shape.level = static_cast<float>(std::sqrt(correlation[0]));
    return shape;
}

constexpr auto Hop = static_cast<std::size_t>(MouthShape::Seconds * SpeechRate);

/// With the treble raised, as the shapes see it, and room on either side for a window round every sample.
Signal emphasisedOf(const cst_wave& wave)
{
    constexpr float Emphasis = 0.95F;
    Signal emphasised(wave.num_samples + WindowSize);
    for (int index = 1; index < wave.num_samples; ++index)
        emphasised[index + WindowSize / 2] = (wave.samples[index] - Emphasis * wave.samples[index - 1]) / INT16_MAX;
    return emphasised;
}

std::vector<MouthShape> shapesOf(const Signal& emphasised)
{
    std::vector<MouthShape> shapes;
    for (std::size_t start = 0; start + WindowSize <= emphasised.size(); start += Hop)
        shapes.push_back(shapeOf(correlationAt(emphasised, start)));
    return shapes;
}

/// The reading through the mouth turned inside out, by the same sections of tube as a Throat's mouth has, changing
/// where its shapes change.
Signal excitationOf(const Signal& emphasised, const std::vector<MouthShape>& shapes)
{
    Signal excitation(emphasised.size() - WindowSize);
    std::array<float, Order> returning{};
    for (std::size_t index = 0; index < excitation.size(); ++index) {
        const std::size_t shape = std::min(index / Hop, shapes.size() - 2);
        const auto between = std::min(static_cast<float>(index - shape * Hop) / Hop, 1.0F);
        float forward = emphasised[index + WindowSize / 2];
        float backward = forward;
        for (int section = 0; section < Order; ++section) {
            const float reflection =
                std::lerp(shapes[shape].reflections[section], shapes[shape + 1].reflections[section], between);
            const float forwardIn = forward;
            forward += reflection * returning[section];
            backward = std::exchange(returning[section], backward) + reflection * forwardIn;
        }
        excitation[index] = forward;
    }
    return excitation;
}

Speech read(const std::string& reader, const std::string& line)
{
    std::srand(1); // Flite draws its breath from the C library's generator.
    const std::unique_ptr<cst_utterance, decltype(&delete_utterance)> utterance(
        flite_synth_text(inCase(line, std::tolower).c_str(), voiceOf(reader)), delete_utterance);
    require(utterance && utt_wave(utterance.get())->sample_rate == SpeechRate, "Flite can read \"" + line + '"');

    const Signal emphasised = emphasisedOf(*utt_wave(utterance.get()));
    Speech speech = {.shapes = shapesOf(emphasised), .isQuestion = line.ends_with('?')};
    speech.excitation = excitationOf(emphasised, speech.shapes);
    double time = 0;
    for (const cst_item* segment = relation_head(utt_relation(utterance.get(), "Segment")); segment;
         segment = item_next(segment)) {
        Phone phone = phoneOf(segment, line);
        phone.start = time;
        time = item_feat_float(segment, "end");
        phone.seconds = time - phone.start;
        if (!phone.isPause || !speech.phones.empty())
            speech.phones.push_back(phone);
    }
    require(!speech.phones.empty(), "there is something to say in \"" + line + '"');
    return speech;
}

} // namespace

const Speech& speechOf(const std::string& reader, const std::string& line)
{
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Speech> readings;
    const std::scoped_lock lock(mutex);
    Speech& speech = readings[{reader, line}];
    if (speech.phones.empty())
        speech = read(reader, line);
    return speech;
}

} // namespace content
