#include "content/sound/Speech.h"

#include "content/common/Build.h"
#include "content/sound/Signal.h"

#include <flite/flite.h>
extern "C" {
#include <flite/cst_cg.h>
}

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

extern "C" {
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_kal16(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace content {
namespace {

/// One of Flite's voices, which reads in its own tune or, asked for a pitch, moves the whole of its tune to it.
class Reader {
public:
    explicit Reader(cst_voice* voice)
        : voice_(voice), isModelled_(feat_present(voice->features, "cg_db") != 0),
          feature_(isModelled_ ? "f0_shift" : "int_f0_target_mean"),
          ownSetting_(feat_present(voice->features, feature_) != 0
                          ? std::optional<float>(feat_float(voice->features, feature_))
                          : std::nullopt)
    {
        // All but kal are modelled frame by frame and take their tune from the model, which a shift moves; rms lays a
        // tune of its own over the model's that no shift reaches, and is asked for a pitch without it.
        if (isModelled_) {
            ownModel_ = val_cg_db(feat_val(voice->features, "cg_db"));
            pitchedModel_ = std::make_unique<cst_cg_db>(*ownModel_);
            pitchedModel_->spamf0 = 0;
        }
    }

    /// About `hertz` on average, or at 0 as the reader reads.
    cst_voice* at(double hertz)
    {
        if (isModelled_)
            feat_set(voice_->features, "cg_db", cg_db_val(hertz > 0 ? pitchedModel_.get() : ownModel_));
        if (hertz > 0)
            feat_set_float(voice_->features, feature_,
                           static_cast<float>(isModelled_ ? hertz / ownModel_->f0_mean : hertz));
        else if (ownSetting_)
            feat_set_float(voice_->features, feature_, *ownSetting_);
        else
            feat_remove(voice_->features, feature_);
        return voice_;
    }

private:
    cst_voice* voice_;
    bool isModelled_;
    /// The feature by which the voice is given a pitch, and what the voice itself sets it to.
    const char* feature_;
    std::optional<float> ownSetting_;
    const cst_cg_db* ownModel_ = nullptr;
    std::unique_ptr<cst_cg_db> pitchedModel_;
};

/// Only one line is read at a time, since a reader is told its pitch before each.
cst_voice* voiceOf(const std::string& reader, double hertz)
{
    static std::map<std::string, Reader> readers;
    if (readers.empty()) {
        readers.emplace("awb", register_cmu_us_awb(nullptr));
        readers.emplace("kal", register_cmu_us_kal16(nullptr));
        readers.emplace("rms", register_cmu_us_rms(nullptr));
        readers.emplace("slt", register_cmu_us_slt(nullptr));
    }
    require(readers.contains(reader), "a reader is awb, kal, rms or slt, and not " + reader);
    return readers.at(reader).at(hertz);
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

    phone.isSonorant =
        !phone.isPause && !phone.isVowel && feature("ph_ctype").find_first_of("nlr") != std::string::npos;
    return phone;
}

constexpr std::size_t FrameHop = SpeechRate / 200;
constexpr std::size_t FrameSize = SpeechRate / 32;
constexpr std::size_t ShortestBeat = SpeechRate / 450;
constexpr std::size_t LongestBeat = SpeechRate / 60;

/// The length of the voice's beat about each frame, or 0 where it does not repeat itself.
std::vector<std::size_t> beatLengthsOf(const Signal& reading)
{
    constexpr double Repeats = 0.5;
    constexpr double Quiet = 1e-6;
    constexpr double AsGood = 0.9;
    std::vector<double> powerBefore(reading.size() + 1);
    for (std::size_t index = 0; index < reading.size(); ++index)
        powerBefore[index + 1] = powerBefore[index] + reading[index] * reading[index];
    std::vector<std::size_t> lengths;
    for (std::size_t start = 0; start + FrameSize + LongestBeat <= reading.size(); start += FrameHop) {
        const auto at = reading.begin() + static_cast<std::ptrdiff_t>(start);
        const double power = powerBefore[start + FrameSize] - powerBefore[start];
        std::array<double, LongestBeat + 2> likeness{};
        for (std::size_t lag = ShortestBeat; lag <= LongestBeat && power > Quiet * FrameSize; ++lag) {
            const double laterPower = powerBefore[start + lag + FrameSize] - powerBefore[start + lag];
            likeness[lag] = std::transform_reduce(at, at + FrameSize, at + static_cast<std::ptrdiff_t>(lag), 0.0F) /
                            std::sqrt(power * laterPower + 1e-20);
        }
        // A beat repeats after two beats as well, and nearly as closely: the first of the best is the beat.
        const double best = std::ranges::max(likeness);
        std::size_t length = 0;
        for (std::size_t lag = ShortestBeat; lag <= LongestBeat && best > Repeats && length == 0; ++lag) {
            if (likeness[lag] >= AsGood * best && likeness[lag] >= likeness[lag - 1] &&
                likeness[lag] >= likeness[lag + 1])
                length = lag;
        }
        lengths.push_back(length);
    }
    return lengths;
}

/// Each beat is marked at its strongest push, found a beat's length after the one before; where the voice is silent,
/// the marks keep a steady pace.
std::vector<Beat> beatsOf(const Signal& reading)
{
    const std::vector<std::size_t> lengths = beatLengthsOf(reading);
    const auto lengthAt = [&](std::size_t at) {
        return lengths.empty() ? 0
                               : lengths[std::min((at - std::min(at, FrameSize / 2)) / FrameHop, lengths.size() - 1)];
    };
    const auto peakWithin = [&](std::size_t from, std::size_t to) {
        to = std::min(to, reading.size());
        return static_cast<std::size_t>(std::max_element(reading.begin() + static_cast<std::ptrdiff_t>(from),
                                                         reading.begin() + static_cast<std::ptrdiff_t>(to)) -
                                        reading.begin());
    };

    std::vector<Beat> beats = {{0, false}};
    while (beats.back().at + LongestBeat < reading.size()) {
        const Beat last = beats.back();
        const std::size_t length = lengthAt(last.at);
        if (length == 0)
            beats.push_back({last.at + FrameHop, false});
        else if (!last.isVoiced)
            beats.push_back({peakWithin(last.at + 1, last.at + 1 + length), true});
        else
            beats.push_back({peakWithin(last.at + length - length / 6, last.at + length + length / 6), true});
    }
    beats.push_back({reading.size(), false});
    return beats;
}

/// A voiced stop that opens a phrase is read as a short hum and a release too weak to hear: said to be heard across a
/// field, it is given a burst, a few milliseconds of dull noise that end as its vowel begins, as strong as `burst`
/// times the loudest moment of the stop and what follows it.
void releaseOpeningStops(Speech& speech, const cst_utterance& utterance, double burst, Dice& dice)
{
    constexpr std::size_t Lookahead = SpeechRate / 20;
    constexpr std::size_t BurstLength = SpeechRate * 6 / 1000;
    constexpr std::size_t BeforeVoice = SpeechRate * 4 / 1000;
    constexpr double VoiceBegins = 0.12;
    constexpr double Dullness = 0.5;
    const cst_item* before = nullptr;
    for (const cst_item* segment = relation_head(utt_relation(&utterance, "Segment")); segment;
         before = segment, segment = item_next(segment)) {
        const std::string name = item_feat_string(segment, "name");
        if (!before || std::string(item_feat_string(before, "name")) != "pau" ||
            (name != "b" && name != "d" && name != "g"))
            continue;
        const auto from = static_cast<std::size_t>(item_feat_float(before, "end") * SpeechRate);
        const std::size_t to = std::min(
            static_cast<std::size_t>(item_feat_float(segment, "end") * SpeechRate) + Lookahead, speech.reading.size());
        if (from >= to)
            continue;
        const auto span = speech.reading.begin() + static_cast<std::ptrdiff_t>(from);
        const float peak = std::abs(*std::ranges::max_element(span, span + static_cast<std::ptrdiff_t>(to - from), {},
                                                              [](float sample) { return std::abs(sample); }));
        const auto voiced = std::find_if(span, span + static_cast<std::ptrdiff_t>(to - from),
                                         [&](float sample) { return std::abs(sample) >= VoiceBegins * peak; });
        const auto onset = static_cast<std::size_t>(voiced - speech.reading.begin());
        double noise = 0;
        for (std::size_t index = onset - std::min(onset - from, BeforeVoice), count = 0;
             count < BurstLength && index < speech.reading.size(); ++index, ++count) {
            noise += Dullness * (dice.noise() - noise);
            const double decay = std::exp(-3.0 * static_cast<double>(count) / BurstLength);
            speech.reading[index] += static_cast<float>(burst * peak * noise * decay);
        }
    }
}

/// Flite's reading, and the phones that it read. Flite and its readers are shared, so it reads one line at a time.
Speech readAloud(const std::string& reader, const std::string& line, double hertz, double burst, Signal& calm)
{
    static std::mutex flite;
    const std::scoped_lock lock(flite);
    std::srand(1); // Flite draws its breath from the C library's generator.
    const std::unique_ptr<cst_utterance, decltype(&delete_utterance)> utterance(
        flite_synth_text(inCase(line, std::tolower).c_str(), voiceOf(reader, hertz)), delete_utterance);
    require(utterance && utt_wave(utterance.get())->sample_rate == SpeechRate, "Flite can read \"" + line + '"');

    const cst_wave& wave = *utt_wave(utterance.get());
    Speech speech = {.reading = Signal(wave.samples, wave.samples + wave.num_samples),
                     .isQuestion = line.ends_with('?')};
    amplify(speech.reading, 1.0 / INT16_MAX);
    calm = speech.reading;
    // Of the silence before the first word, only the moment in which a voiced stop is already sounding is kept.
    constexpr double LeadSeconds = 0.06;
    double time = 0;
    for (const cst_item* segment = relation_head(utt_relation(utterance.get(), "Segment")); segment;
         segment = item_next(segment)) {
        Phone phone = phoneOf(segment, line);
        phone.start = time;
        time = item_feat_float(segment, "end");
        phone.seconds = time - phone.start;
        if (speech.phones.empty() && phone.isPause) {
            phone.seconds = std::min(phone.seconds, LeadSeconds);
            phone.start = time - phone.seconds;
        }
        speech.phones.push_back(phone);
    }
    require(!speech.phones.empty(), "there is something to say in \"" + line + '"');
    if (burst > 0) {
        Dice dice(line);
        releaseOpeningStops(speech, *utterance, burst, dice);
    }
    return speech;
}

} // namespace

const Speech& speechOf(const std::string& reader, const std::string& line, double hertz, double burst)
{
    struct Reading {
        std::once_flag once;
        Speech speech;
    };
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, double, double>, Reading> readings;
    Reading* reading = nullptr;
    {
        const std::scoped_lock lock(mutex);
        reading = &readings[{reader, line, hertz, burst}];
    }
    std::call_once(reading->once, [&] {
        Signal calm;
        reading->speech = readAloud(reader, line, hertz, burst, calm);
        // Of the reading without its bursts, so that the voice is taken apart the same way with or without them.
        reading->speech.beats = beatsOf(calm);
    });
    return reading->speech;
}

} // namespace content
