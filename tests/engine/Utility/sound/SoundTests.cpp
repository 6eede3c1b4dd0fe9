/*
 * Plays short made-up waves and compares the captured frames with values worked out beforehand.
 * With no device open, the mixer moves on as the Clock is slept, so a test starts a sound and
 * calls listen, which records from that sound's first frame. Bank effects need a start and then an
 * update, between the fixture's open and close; streams and music play files that the test has
 * just written.
 */
#include "content/formats/SoundFiles.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "engine/Utility/sound/SoundBank.h"
#include "engine/Utility/sound/WaveStream.h"
#include "platform/Clock.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Music.h"
#include "platform/headless/Headless.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using platform::Bytes;
using platform::Clock;
using platform::Mixer;
using platform::SoundBuffer;
using platform::StereoFrame;
using platform::WaveFormat;
using support::writeFile;
using Repeat = WaveStream::Repeat;

constexpr WaveFormat Plain{1, Mixer::Rate, 16};
constexpr int Level = 10'000;

Bytes samples(int frames, const std::function<int(int)>& levelAt)
{
    platform::ByteWriter out;
    for (int frame = 0; frame < frames; ++frame)
        out.i16(levelAt(frame));
    return out.take();
}

Bytes steadyWave(int ms)
{
    return content::waveFile(Plain, samples(Mixer::Rate * ms / 1000, [](int) { return Level; }));
}

/// Never 0, and slow to repeat itself, so that a frame that is lost or heard twice shows.
int ramp(int frame)
{
    return 1 + frame % 30'011;
}

std::vector<StereoFrame> listen(std::uint32_t ms)
{
    Mixer::startCapture();
    Clock::sleep(ms);
    return Mixer::takeCapture();
}

/// The first frame whose left side is not as expected, or else -1.
int firstWrong(const std::vector<StereoFrame>& heard, const std::function<int(int)>& expected)
{
    // An empty recording also gives -1, so a caller to whom the length matters has to check it as
    // well.
    for (int frame = 0; frame < std::ssize(heard); ++frame) {
        if (heard[static_cast<std::size_t>(frame)].left != expected(frame))
            return frame;
    }
    return -1;
}

class Sound : public testing::Test {
protected:
    Sound() { PositionalSound::open(); }
    ~Sound() override { PositionalSound::close(); }

    static void openBank(const Bytes& bank)
    {
        writeFile("test.dat", bank);
        SoundBank::open("test.dat");
    }

    WaveStream streams_;
};

TEST_F(Sound, TheMixerResamplesSumsAndClips)
{
    // Two stereo frames of unsigned 8 bits, where 0x80 is silence: 0x90 is 16 above it, and 16 *
    // 256 = 4096. At half the mixer's rate each frame lasts two heard ones, and the step between
    // them is their mean, 2048.
    SoundBuffer slow({2, Mixer::Rate / 2, 8}, {0x80, 0x80, 0x90, 0x70});
    slow.play();
    const std::vector<StereoFrame> heard = listen(1);
    EXPECT_THAT(std::span(heard).first(5),
                testing::ElementsAre(StereoFrame{0, 0}, StereoFrame{2048, -2048}, StereoFrame{4096, -4096},
                                     StereoFrame{4096, -4096}, StereoFrame{0, 0}));
    EXPECT_FALSE(slow.isPlaying());

    // A pan of 2000 takes 20 dB, a factor of ten, off the left side. The four voices add up to
    // 4000 there, and to 40'000 on the right, which is held at INT16_MAX instead of wrapping
    // round.
    std::vector<SoundBuffer> choir(4);
    for (SoundBuffer& voice : choir) {
        voice = SoundBuffer(Plain, samples(1, [](int) { return Level; }));
        voice.setPan(2000);
        voice.play(Repeat::Loop);
    }
    EXPECT_EQ(listen(1).back(), (StereoFrame{4 * Level / 10, INT16_MAX}));
}

TEST_F(Sound, ADeviceTakesOverFromTheClock)
{
    ::setenv("SDL_AUDIODRIVER", "none of them", 1);
    EXPECT_FALSE(Mixer::openDevice());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::openDevice());
    SoundBuffer click(Plain, samples(100, ramp));
    click.play();
    for (int waited = 0; waited < 10'000 && click.isPlaying(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(click.isPlaying());
    // The tests that follow measure by the Clock, so the mixer has to go back to it.
    Mixer::closeDevice();
}

TEST_F(Sound, AnEffectIsDelayedQuietenedAndPannedByWhereItIsMade)
{
    openBank(content::soundBank({steadyWave(10)}));
    // 1,130 units away the volume is 99, which is 0.01 dB down; halfway to earshot it is 50, 25 dB down.
    const struct {
        LongVec3 source;
        int heading;
        bool effects;
        // The update at which the source is heard, with the effects on one later for each 1130
        // units: 33'900 / 1130 = 30. No frame equals -1, so that source has to stay silent
        // throughout.
        int delay;
        StereoFrame heard;
    } cases[] = {
        {{0, 0, 0}, -QuarterTurn, true, 0, {Level, Level}},
        {{0, 33'900, 0}, 0, true, 30, {562, 562}},
        {{-1130, 0, 0}, 0, true, 1, {9988, 0}},
        {{1130, 0, 0}, 0, true, 1, {0, 9988}},
        {{0, 1130, 0}, QuarterTurn, true, 1, {0, 9988}},
        {{0, 67'800, 0}, 0, true, -1, {0, 0}},
        {{-67'800, 0, 0}, 0, false, 0, {Level, Level}},
    };
    for (const auto& [source, heading, effects, delay, heard] : cases) {
        PositionalSound::setDistanceEffect(effects);
        PositionalSound::setStereoEffect(effects);
        PositionalSound::start(0, 100, source, 100);
        // Seventy updates go past the 60 that sound would need for 67'800 units. Each listens for
        // 33 ms, longer than the wave of 10 ms, so the last frame is silent even when the first is
        // not.
        for (int frame = 0; frame < 70; ++frame) {
            PositionalSound::update({}, {0, 0, heading}, 100 + frame);
            const std::vector<StereoFrame> sound = listen(33);
            ASSERT_EQ(sound.front(), frame == delay ? heard : StereoFrame()) << source.x << " at frame " << frame;
            ASSERT_EQ(sound.back(), StereoFrame());
        }
    }
}

TEST_F(Sound, OnlyEffectsThatPlayHoldAVoice)
{
    Bytes malformed = steadyWave(10);
    malformed[0] = 'X';
    // Number 0 is faint enough for its voices to be counted by their sum, 1 has a spoilt header, 2
    // has no samples, and 4 is the one whose volume goes to the crowd handler instead of being
    // heard.
    openBank(content::soundBank({content::waveFile(Plain, samples(500, [](int) { return 100; })), malformed,
                                 content::waveFile(Plain, {}), steadyWave(10), steadyWave(10)}));
    static int crowdVolume = 0;
    PositionalSound::setCrowdHandler([](int volume) { crowdVolume = volume; });
    for (const int sound : {1, 2, 4, 99, -1})
        PositionalSound::start(sound, 70, {}, 0);
    PositionalSound::update({}, {}, 0);
    EXPECT_EQ(listen(1).front(), StereoFrame());
    EXPECT_EQ(crowdVolume, 70);

    PositionalSound::setStereoEffect(false);
    // Eight voices at 100 make 800. Had one of the five starts above kept a voice, fewer of these
    // would sound and the sum would be lower.
    for (int effect = 0; effect < 9; ++effect)
        PositionalSound::start(0, 100, {}, 0);
    PositionalSound::update({}, {}, 0);
    EXPECT_EQ(listen(1).front().left, 800) << "the ninth is dropped";
}

TEST_F(Sound, ADamagedBankGivesNoSample)
{
    const Bytes data = samples(3, ramp);
    const Bytes bank = content::soundBank({content::waveFile(Plain, data)});
    const auto read = [](const Bytes& file) {
        platform::headless::answerBox("Assertion Failed");
        openBank(file);
        return SoundBank::read(0);
    };
    EXPECT_EQ(read(bank)->data, data);
    EXPECT_EQ(read(bank)->format, Plain);
    for (const Bytes& cut : support::cutCopies(bank))
        EXPECT_FALSE(read(cut));
    std::ranges::for_each(support::corruptedCopies(bank), read);
}

TEST_F(Sound, ALoopIsSeamlessWhateverItsLengthAndAcrossAPause)
{
    for (const int length : {1'001, 50'003}) {
        writeFile("loop.wav", content::waveFile(Plain, samples(length, ramp)));
        ASSERT_TRUE(streams_.play("loop.wav", 1, 0, Repeat::Loop));
        // 1730 and 2270 ms make four seconds. Joining the two recordings lets one running index
        // check both, so a frame lost at the pause shifts all that follow.
        std::vector<StereoFrame> heard = listen(1730);
        streams_.pause(1);
        EXPECT_EQ(firstWrong(listen(900), [](int) { return 0; }), -1);
        streams_.resume(1);
        std::ranges::copy(listen(2270), std::back_inserter(heard));

        ASSERT_EQ(heard.size(), 4U * Mixer::Rate);
        EXPECT_EQ(firstWrong(heard, [length](int frame) { return ramp(frame % length); }), -1);
        // The position counts the bytes played since the start: it does not go back at a loop, and
        // it stands still in a pause.
        EXPECT_EQ(streams_.position(1), 4 * Plain.bytesPerSecond());
    }
}

TEST_F(Sound, AOneShotIsHeardWholeAndOnceAndThenStops)
{
    for (const int length : {1'001, 44'100, 70'001}) {
        writeFile("cheer.wav", content::waveFile(Plain, samples(length, ramp)));
        ASSERT_TRUE(streams_.play("cheer.wav", 2, 0, Repeat::Once));
        EXPECT_EQ(streams_.volume(2), 0);
        EXPECT_EQ(firstWrong(listen(3000), [length](int frame) { return frame < length ? ramp(frame) : 0; }), -1);
        EXPECT_FALSE(streams_.isPlaying(2));
        EXPECT_EQ(streams_.volume(2), WaveStream::StoppedVolume);
    }
}

TEST_F(Sound, AnEmptyOrDamagedStreamEnds)
{
    // A loop over no samples could never fill a buffer, so even Repeat::Loop has to end here.
    writeFile("empty.wav", content::waveFile({1, 22'050, 8}, {}));
    ASSERT_TRUE(streams_.play("empty.wav", 0, 0, Repeat::Loop));
    EXPECT_EQ(firstWrong(listen(2200), [](int) { return 0; }), -1);
    EXPECT_FALSE(streams_.isPlaying(0));

    const Bytes wave = content::waveFile(Plain, samples(3, ramp));
    const auto play = [this](const Bytes& damaged) {
        writeFile("bad.wav", damaged);
        const bool started = streams_.play("bad.wav", 0, 0, Repeat::Once);
        listen(1);
        return started;
    };
    // The samples are 3 * 2 = 6 bytes after the header, so a copy cut among them still starts, and
    // one cut within the header is refused.
    constexpr std::size_t HeaderSize = 44;
    for (const Bytes& cut : support::cutCopies(wave))
        EXPECT_EQ(play(cut), cut.size() >= HeaderSize);
    std::ranges::for_each(support::corruptedCopies(wave), play);
}

TEST_F(Sound, MusicTellsOfItsEndUnlessItIsStopped)
{
    Bytes song = steadyWave(500);
    // A RIFF chunk of odd size is followed by a pad byte that its size leaves out. A reader that
    // skipped only the byte counted would look for the next chunk at the pad.
    const Bytes oddChunk{'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0};
    song.insert(song.begin() + 12, oddChunk.begin(), oddChunk.end());
    writeFile("song.wav", song);
    platform::Music music;
    int endings = 0;
    EXPECT_FALSE(music.play("gone.wav"));
    // The first ending starts the song again from inside its own callback, and only the second
    // ending is counted. The rounds end at 500 and 1000 ms, so at 900 the count is 0 and at 1400
    // it is 1.
    ASSERT_TRUE(music.play("song.wav", [&] { music.play("song.wav", [&] { ++endings; }); }));
    EXPECT_EQ(listen(900).back().left, Level);
    EXPECT_EQ(endings, 0);
    Clock::sleep(500);
    EXPECT_EQ(endings, 1);

    music.play("song.wav", [&] { ++endings; });
    music.stop();
    EXPECT_EQ(listen(1000).front(), StereoFrame());
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace engine
