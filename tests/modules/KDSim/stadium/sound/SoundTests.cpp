/*
 * Plays the game's sounds through the real mixer and measures what comes out. The fixture opens
 * settings, file roots, sound device and bank in that order; each test then acts on the shared
 * sound objects, lets headless time pass and checks the loudness of the captured frames. Where
 * loudness says too little, the tests read stream levels or the list of sounds started in a frame.
 * The last test listens to a whole inning of a real game instead.
 */
#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "engine/Utility/sound/SoundBank.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/audio/Mixer.h"
#include "support/Home.h"

#include <cmath>

using namespace ballpark;
using namespace platform;
using support::Script;
using support::Stadium;

namespace {

using Frames = std::span<const StereoFrame>;

// Stands for exact digital zero, so tests may compare a level with it by equality.
constexpr double Silence = -100;
constexpr SoundId Strike = 156;
constexpr SoundId Heckle = 162;

// Mean power of both channels relative to full scale. A steady 16384 on both sides is a quarter of
// full power, about -6 dB. An empty capture has no energy either and returns before the division
// by its size.
double decibelsOf(Frames frames)
{
    double energy = 0;
    // The factor 1.0 moves the sum into floating point: two channels at -32768 would add up to
    // 2^31, one more than an int holds.
    for (const StereoFrame& frame : frames)
        energy += (frame.left * frame.left + frame.right * 1.0 * frame.right) / 2;
    return energy == 0 ? Silence : 10 * std::log10(energy / static_cast<double>(frames.size()) / 32768 / 32768);
}

void pass(int ms)
{
    headless::run([ms](Script& player) { player.runFor(ms); });
}

// The capture covers just these milliseconds, from a listener at the given camera position. Time
// passes in the game as well, so fades and music move on while a test listens.
double listen(int ms = 500, LongVec3 camera = {})
{
    Mixer::startCapture();
    theGameSound.setListener({camera, {}}, 0);
    pass(ms);
    return decibelsOf(Mixer::takeCapture());
}

/// The four bytes that a replay would keep of this frame.
std::array<std::uint8_t, 4> frameSounds()
{
    // The first byte is the number of sounds and the others are their ids, in the order they were
    // played; unused places stay 0.
    std::array<std::uint8_t, 4> bytes{};
    MemBuf stream;
    stream.attach(bytes);
    theGameSound.saveFrameSounds(stream);
    return bytes;
}

class Sound : public testing::Test {
protected:
    void SetUp() override
    {
        prefstore::open("empty.ini");
        // The roots must be set before loadBank() looks for its files. The "cd" folder need not
        // exist; the tests that want a CD copy create it.
        DosFile::setLocalRoot(files::programFolder());
        DosFile::setCdRoot(files::programFolder() + "cd");
        PositionalSound::open();
        theGameSound.loadBank();
        theGameSound.clearFrameSounds();
    }
    void TearDown() override
    {
        // Sounds are stopped while the device is still open.
        theGameSound.soundsOff();
        PositionalSound::close();
        prefstore::close();
    }
};

} // namespace

TEST_F(Sound, EveryBuiltSoundCanBePlayedAndTheLoopsHaveNoSeam)
{
    ASSERT_EQ(theGameSound.bankSize(), 227);
    for (int id = 0; id < theGameSound.bankSize(); ++id)
        EXPECT_FALSE(SoundBank::read(id).value().data.empty()) << id;

    std::vector<std::string_view> names(std::begin(CueWaves), std::end(CueWaves));
    names.insert(names.end(), std::begin(MusicWaves), std::end(MusicWaves));
    // Roofed waves come in pairs, one for indoor and one for outdoor parks, and both must be
    // present.
    for (const RoofedWave& wave : {AmbienceWave, EventCrowdWave, OutburstWaves[0], OutburstWaves[1], OutburstWaves[2]})
        names.insert(names.end(), {wave.indoor, wave.outdoor});
    for (const std::string_view name : names) {
        WaveFile standard;
        WaveFile high;
        ASSERT_TRUE(standard.open("CrdSFX\\" + std::string(name)) && high.open("CrdSFXHi\\" + std::string(name)))
            << name;
        EXPECT_EQ(standard.format().bytesPerSecond(), 11'025);
        EXPECT_EQ(high.format().bytesPerSecond(), 44'100);
        // The CR_ waves are the loops. A large step from the last sample back to the first would
        // be heard as a click at each round, so the two must lie within 2500 of each other.
        if (name.starts_with("CR_")) {
            const Bytes file = support::readFile("CrdSFXHi\\" + std::string(name));
            // A plain PCM wave file has a 44-byte header, so the first sample starts there; the
            // last sample is the file's final two bytes.
            const int first = ByteReader(ByteView(file).subspan(44)).i16();
            const int last = ByteReader(ByteView(file).last(2)).i16();
            EXPECT_LT(std::abs(first - last), 2500) << name;
        }
    }
}

TEST_F(Sound, MutingAChannelRemovesOnlyThatChannel)
{
    for (const SoundChannel muted : {ActionChannel, HeckleChannel, CrowdChannel}) {
        theGameSound.setChannelMuted(muted, true);
        theGameSound.soundsOn();
        // Nothing but the crowd sounds after soundsOn(), so silence is expected exactly when the
        // crowd is the muted channel.
        EXPECT_EQ(listen() == Silence, muted == CrowdChannel);
        // The crowd has to go, or it would hide whether the single sounds below are heard.
        theCrowdSound.stopAll();
        for (const auto& [id, channel] : {std::pair{Strike, ActionChannel}, {Heckle, HeckleChannel}}) {
            theGameSound.play(id, 0, 0, 0);
            EXPECT_EQ(listen(4000) == Silence, muted == channel) << id;
        }
        theGameSound.setChannelMuted(muted, false);
    }
}

TEST_F(Sound, TheCrowdIsHeardOnlyWhenNothingHoldsIt)
{
    theGameSound.soundsOn();
    // The game and the menu each hold the crowd on their own. Releasing one leaves it silent, and
    // unmuting its channel in the meantime must not start it either.
    theGameSound.pauseForGame(true);
    theGameSound.pauseForMenu(true);
    theGameSound.setChannelMuted(CrowdChannel, true);
    theGameSound.setChannelMuted(CrowdChannel, false);
    theGameSound.resumeForGame();
    EXPECT_EQ(listen(), Silence);
    theGameSound.resumeForMenu();
    theGameSound.pauseForMenu(false);
    EXPECT_GT(listen(), -35);
    // Moves the listener far away from the park, where nothing of the crowd may remain.
    EXPECT_EQ(listen(500, {0, 6000 + 34'600, 0}), Silence);

    theGameSound.backupSettings();
    theGameSound.setChannelVolume(CrowdChannel, -5);
    EXPECT_EQ(listen(), Silence);
    // The stored volume of 0 has no effect yet: restoreSettings() brings back the audible volume
    // saved before the change to -5. Only readConfig() takes up the stored value and silences the
    // crowd.
    prefstore::writeInteger("Sounds", "CrowdVol", 0);
    theGameSound.restoreSettings();
    EXPECT_GT(listen(), -35);
    theGameSound.readConfig();
    EXPECT_EQ(listen(), Silence);
}

TEST_F(Sound, AReplayKeepsThreeSoundsOfAFrameAndPlaysThemEvenWhilePaused)
{
    theGameSound.pauseForGame(false);
    // Four sounds for three places: the last one, Heckle, is dropped, and the count stays at 3.
    for (const SoundId id : {120, Strike, 225, Heckle})
        theGameSound.play(id, 0, 0, 0);
    auto bytes = frameSounds();
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{3, 120, Strike, 225}));

    theGameSound.clearFrameSounds();
    // A count of 200 does not fit a buffer with room for three ids. Loading must still succeed and
    // leave something to play.
    bytes[0] = 200;
    MemBuf damaged;
    damaged.attach(bytes);
    EXPECT_TRUE(theGameSound.loadFrameSounds(damaged));
    // The replay happens while the game's pause is still in force; the sounds must be heard once
    // it is lifted.
    theGameSound.replayFrameSounds();
    theGameSound.resumeForGame();
    EXPECT_GT(listen(), -25);
}

TEST_F(Sound, AHomeRunSwellsTheCrowdAndAFadeBelowNothingEndsAtNothing)
{
    theGameSound.soundsOn();
    const double before = listen();
    theCrowdSound.react(CrowdView{.batting = HomeTeam}, CrowdEvent::HomeRun);
    pass(600);
    EXPECT_EQ(theCrowdSound.level(CrowdStream::EventCrowd), 100);
    // 6 dB is about twice the amplitude.
    EXPECT_GT(listen(), before + 6);

    // The target lies below zero, so the level falls by 200 in two seconds, or 100 a second. After
    // half a second it is at 50; after 1.1 seconds it would be at -10, and must stop at 0.
    theCrowdSound.fade(CrowdStream::EventCrowd, -100, 2);
    pass(500);
    EXPECT_NEAR(theCrowdSound.level(CrowdStream::EventCrowd), 50, 5);
    pass(600);
    EXPECT_EQ(theCrowdSound.level(CrowdStream::EventCrowd), 0);
}

TEST_F(Sound, AnAnthemIsCheeredAsItEndsUnlessItWasFadedOut)
{
    // The numbers are the lengths of the anthems in seconds.
    const std::pair<BallparkMusic, int> cheers[] = {
        {BallparkMusic::Anthem, 74}, {BallparkMusic::SecondAnthem, 62}, {BallparkMusic::CanadianAnthem, 66}};
    const auto isCheering = [] { return theWaveStream.isPlaying(static_cast<int>(CrowdStream::Reaction)); };
    for (const CrowdQuality quality : {CrowdQuality::Standard, CrowdQuality::High}) {
        theCrowdSound.setQuality(quality);
        for (const auto& [anthem, seconds] : cheers) {
            theGameSound.soundsOn();
            theCrowdSound.playMusic(100, anthem);
            // Stops 200 ms before the end, and the 400 ms below lead to 200 ms after it. For 74
            // seconds the checks fall at 73.8 and 74.2 seconds, so the cheer must start right at
            // the end.
            pass(seconds * 1000 - 200);
            EXPECT_FALSE(isCheering());
            EXPECT_GT(theCrowdSound.level(CrowdStream::EventCrowd), 95);
            pass(400);
            EXPECT_TRUE(isCheering());
            theGameSound.soundsOff();
        }
    }
    theGameSound.soundsOn();
    theCrowdSound.playMusic(100, BallparkMusic::Anthem);
    theCrowdSound.fadeMusic();
    // One second longer than this anthem lasts, so a cheer at its usual end would have begun by
    // now.
    pass(75'000);
    EXPECT_FALSE(isCheering());
}

TEST_F(Sound, ADamagedLoopIsPlayedFromTheCdOrElseTheCrowdStaysAway)
{
    files::makeFolder("CrdSFX");
    files::makeFolder("cd");
    files::makeFolder("cd\\CrdSFX");
    // Four bytes are no complete wave file, and there is no copy on the CD yet. That one bad loop
    // keeps everything silent, the organ music included.
    support::writeText("CrdSFX\\CR_EV_OD.WAV", "RIFF");
    theGameSound.soundsOn();
    theCrowdSound.playMusic(100, BallparkMusic::Organ);
    EXPECT_EQ(listen(), Silence);

    ASSERT_TRUE(files::copy("CrdSFX\\CR_EV_ID.WAV", "cd\\CrdSFX\\CR_EV_OD.WAV"));
    // The loops are opened afresh here, so the copy now on the CD is found although the damaged
    // file is still in place.
    theGameSound.soundsOn();
    EXPECT_GT(listen(), -35);
}

TEST_F(Sound, AMissingSetCanBeCopiedFromTheCdOrNeverAskedForAgain)
{
    files::makeFolder("disk");
    // An empty folder plays the hard disk and the program folder plays the CD, so both sets are
    // missing from the disk but can be copied.
    theCrowdSound.setRoots(files::programFolder() + "disk\\", files::programFolder());
    headless::run(
        [] {
            theCrowdSound.chooseQuality(CrowdQuality::Standard);
            theCrowdSound.chooseQuality(CrowdQuality::High);
            theCrowdSound.chooseQuality(CrowdQuality::High);
        },
        [](Script& player) {
            const Dialog dialog = player.waitForWindow("Install Sound Files");
            EXPECT_EQ(headless::layoutFaults(dialog), std::vector<std::string>{});
            player.screenshot(support::previewPath("dialogs/install-sounds"), dialog);
            player.click("Copy sound files to your hard drive");
            player.click("Don't ever display this again");
            player.click("Play sounds from the  CD");
            player.waitForEnd();
        });
    // Only the standard set was copied. The high set was left on the CD, so not even its folder
    // exists.
    EXPECT_EQ(files::list("disk\\CrdSFX\\*.WAV").size(), 26U);
    EXPECT_FALSE(files::exists("disk\\CrdSFXHi"));

    // The box writes its answer, and what commits next keeps it.
    EXPECT_EQ(prefstore::readInteger("Sounds", "SoundQualityWarning", 0), 1);
    // Opening the store again without a commit drops the written answer, and the read falls back
    // to its default.
    prefstore::open("empty.ini");
    EXPECT_EQ(prefstore::readInteger("Sounds", "SoundQualityWarning", 0), 0);
}

TEST_F(Sound, OneFanAtATimeShoutsThreeSecondsAfterTheCall)
{
    // Nobody shouts before the batter is first ready for a pitch.
    theCrowdCueQueue.reset();
    theCrowdCueQueue.queue(FanShout::AtWalkToVisitor);
    for (int frame = 1; frame <= 200; ++frame)
        theCrowdCueQueue.tick();
    EXPECT_EQ(frameSounds()[0], 0);

    theCrowdCueQueue.start();
    theCrowdCueQueue.queue(FanShout::AtCalledThirdStrike);
    theCrowdCueQueue.queue(FanShout::AtVisitingBatter);
    for (int frame = 1; frame <= 200; ++frame) {
        theCrowdCueQueue.tick();
        // The shout comes on tick 90, which is three seconds at 30 ticks a second. The frame's
        // sounds are not cleared in between, so a second shout within the 200 ticks would raise
        // the count to 2.
        ASSERT_EQ(frameSounds()[0], frame < 90 ? 0 : 1);
    }
    EXPECT_NEAR(frameSounds()[1], 81, 2);
}

TEST_F(Sound, HecklersTurnBackAtTheFoulLinesAndLeaveTheGamesLuckAlone)
{
    // The final check finds this state unchanged, which proves that the hecklers draw their
    // chances from elsewhere.
    theRandom.seed(987'654'321);
    theGameSound.soundsOn();
    theHecklers.init();
    int turns = 0;
    for (int pitch = 0; pitch < 200; ++pitch) {
        // A copy, because drift() changes the heckler in place and the reference below shows the
        // new state.
        const Hecklers::Heckler before = theHecklers.all()[3];
        theHecklers.drift(pitch < 100 ? 5 : 6);
        const Hecklers::Heckler& after = theHecklers.all()[3];
        EXPECT_EQ(after.kind, pitch < 100 ? Hecklers::Kind::Kid : Hecklers::Kind::Grumbler);
        // Drift must change exactly when the new direction is nearer than 8192 to zero: at 8191
        // the heckler has turned, at 8192 he keeps going.
        EXPECT_EQ(after.drift != before.drift, std::abs(after.direction) < 8192);
        turns += after.drift != before.drift;
    }
    // Without at least one turn, the comparison above would not have tested the turning at all.
    EXPECT_GT(turns, 0);

    const auto shoutsIn = [](int frames) {
        int shouts = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // A frame keeps at most three sounds, so the list is emptied each time and the count
            // byte gives this frame's shouts alone.
            theGameSound.clearFrameSounds();
            theHecklers.shout([](LongVec2) { return true; });
            shouts += frameSounds()[0];
        }
        return shouts;
    };
    // They keep quiet through the anthem and the introductions, until the batter is ready for the first pitch.
    EXPECT_EQ(shoutsIn(20'000), 0);
    theHecklers.start();
    // About one shout in a thousand frames; 61 to 139 would pass, as would 60 and 140.
    EXPECT_NEAR(shoutsIn(100'000), 100, 40);
    EXPECT_EQ(theRandom.state(), 987'654'321U);
}

TEST_F(Stadium, AWatchedInningHasACrowdThroughoutAndNeverClips)
{
    std::vector<StereoFrame> heard;
    play([&](Script& player) {
        player.waitUntil([] { return theCrowdSound.isPlaying(); }, "the crowd");
        // The voices in the stands wait for the first pitch.
        EXPECT_FALSE(theHecklers.hasStarted());
        EXPECT_FALSE(theCrowdCueQueue.hasStarted());
        Mixer::startCapture();
        player.waitUntil([] { return theScoreboard.inning() == 2; }, "the second inning", AllDay);
        heard = Mixer::takeCapture();
        EXPECT_TRUE(theHecklers.hasStarted());
        EXPECT_TRUE(theCrowdCueQueue.hasStarted());
        exitStadium(player);
    });

    // A tenth of a second, so the capture must be longer than a minute.
    constexpr std::size_t Moment = Mixer::Rate / 10;
    ASSERT_GT(heard.size(), 600 * Moment);
    // The extremes start at the opposite ends of the scale, so the first slice replaces both. A
    // remainder shorter than a tenth of a second is left out.
    double quietest = 0;
    double loudest = Silence;
    for (std::size_t start = 0; start + Moment <= heard.size(); start += Moment) {
        const double level = decibelsOf(Frames(heard).subspan(start, Moment));
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_GT(quietest, -45);
    EXPECT_GT(loudest, -20);
    // A sample that reaches the 16-bit limit counts as clipped. A sample of -32768 fails too, as
    // its absolute value is above the limit.
    EXPECT_TRUE(std::ranges::all_of(
        heard, [](StereoFrame frame) { return std::max(abs(frame.left), abs(frame.right)) < INT16_MAX; }));
}
