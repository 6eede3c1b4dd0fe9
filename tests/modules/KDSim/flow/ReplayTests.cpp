/*
 * Records a scene made of numbers and checks that a frame shown later equals the frame that was
 * recorded, whichever way it is reached. The scene is both source and target: Recording reads it
 * in recordFrame and writes into it in show, so isAt can compare the two. The highlight tests go
 * through the global game set and tape library, which beginLeagueGame must set up before a
 * Highlights object is used. Their tapes are text files holding a score, so the files left on disk
 * show which plays were kept.
 */
#include "modules/KDSim/flow/replay/Recording.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "platform/Files.h"
#include "support/Home.h"

#include <gtest/gtest.h>

using namespace ballpark;
namespace files = platform::files;

namespace {

/// A scene in which everything is a number.
struct NumberScene : ReplayScene {
    bool saveSnapshot(MemBuf& to) override { return to.put(snapshot); }
    bool loadSnapshot(MemBuf& from) override { return from.get(snapshot); }
    bool saveCamera(MemBuf& to) override { return to.put(camera); }
    bool loadCamera(MemBuf& from) override { return from.get(camera); }
    bool savePath(MemBuf& to) override { return to.put(path); }
    bool loadPath(MemBuf& from) override { return from.get(path); }
    bool saveImage(MemBuf& to) override { return to.put(image); }
    bool loadImage(MemBuf& from) override { return from.get(image); }
    // The scene has no ball, so loadBall reports success without reading, and showing a frame does
    // not fail for lack of one.
    void resetBall() override {}
    bool loadBall(MemBuf&) override { return true; }

    /// In frame n the first n words of the image, but not all of them, have changed.
    void moveTo(int frame)
    {
        // camera[1] stays 0 here, so a test can put its own mark there. In frame 2 the image words
        // 0, 1 and 2 hold 2000, 2001 and 2002 and the rest are 0, so going back from frame 3 has
        // to clear word 3 again.
        camera[0] = path = frame;
        for (int word = 0; word < std::ssize(image); ++word)
            image[word] = word <= frame ? frame * 1000 + word : 0;
    }
    bool isAt(int frame) const
    {
        // Compares with a new scene, so words that should be 0 count as well. The snapshot is left
        // out, since moveTo does not touch it.
        NumberScene expected;
        expected.moveTo(frame);
        return camera == expected.camera && path == frame && image == expected.image;
    }

    std::array<std::uint8_t, SnapshotSize> snapshot{};
    std::array<std::int32_t, CameraSize / 4> camera{};
    std::int32_t path = 0;
    std::array<std::int32_t, ImageSize / 4> image{};
};

class Replay : public testing::Test {
protected:
    void record(int frames)
    {
        // The scene is moved before recordFrame, so frame n holds the numbers of moveTo(n). The
        // recording may end up with fewer frames than asked for when its store is full.
        recording.allocate();
        recording.start();
        for (int frame = 0; frame < frames; ++frame) {
            scene.moveTo(frame);
            recording.recordFrame();
        }
        recording.finish();
        recording.rewind();
    }

    // Declared before the recording, which is built with it, so that it exists first and is
    // destroyed last.
    NumberScene scene;
    Recording recording{scene};
};

void beginLeagueGame(std::string name)
{
    // Changes globals, so a highlight test calls this before it creates its Highlights.
    league::StoredGame game;
    game.type = league::GameType::Normal;
    game.phase = league::SeasonPhase::RegularSeason;
    game.name = std::move(name);
    theGameSet.take(game, theRealism);
    theTapeLibrary.init();
}

/// Each tape holds only its score.
void playFor(Highlights& highlights, int score)
{
    highlights.beginPlay({});
    highlights.addPoints(score);
    // The writer gets a path and leaves the score there as text, from which scoresOnTape later
    // tells the kept plays.
    highlights.considerClip(
        [&](std::string_view path) { return files::write(path, platform::bytesOf(std::to_string(score))); });
}

std::string scoresOnTape()
{
    // Scores come in the order of the scan with a blank after each, so one tape of 20 gives "20 ".
    std::string scores;
    for (const TapeId tape : theTapeLibrary.scan())
        scores += support::readText(tape.path()) + " ";
    return scores;
}

} // namespace

TEST_F(Replay, AFrameIsTheSameHoweverItIsReached)
{
    record(40);
    // Covers the first frame, a step forward, a jump to the last frame, a step back, a jump back,
    // the same frame twice and the return to the start.
    for (const int frame : {0, 1, 39, 38, 20, 20, 21, 0})
        EXPECT_TRUE(recording.show(frame) && scene.isAt(frame)) << frame;

    recording.show(7);
    // The mark goes into frame 7 of the recording before it is written, so the tape must carry the
    // changed camera.
    scene.camera[1] = 99;
    recording.keepCamera();
    Tape tape{.title = std::string(90, 't')};
    recording.writeTo(tape);
    ASSERT_TRUE(tape.write("play.tap"));

    const auto read = Tape::read("play.tap");
    ASSERT_TRUE(read && recording.readFrom(*read));
    // A title of 90 characters comes back with 79.
    EXPECT_EQ(read->title.size(), 79u);
    // Frame 30 has 0 in camera[1], so showing it wipes the mark, and the 99 found at frame 7
    // afterwards must come from the tape.
    EXPECT_TRUE(recording.show(30) && scene.isAt(30));
    recording.show(7);
    EXPECT_EQ(scene.camera[1], 99);
}

TEST_F(Replay, AFullStoreKeepsTheWholeFramesThatFitted)
{
    // Far more frames than fit. The later recordFrame calls must leave the frames already stored
    // intact, and frameCount must count none that was cut short.
    record(1000);
    const int last = recording.frameCount() - 1;
    EXPECT_GT(last, 300);
    EXPECT_LT(last, 400);
    EXPECT_TRUE(recording.show(last) && scene.isAt(last));
    EXPECT_FALSE(recording.show(last + 1));
}

TEST_F(Replay, ADamagedTapeIsRefused)
{
    record(3);
    Tape good;
    recording.writeTo(good);
    good.write("play.tap");
    platform::Bytes file = support::readFile("play.tap");
    // One flipped bit is enough for Tape::read to give nothing.
    file[92 + 500] ^= 1;
    support::writeFile("play.tap", file);
    EXPECT_FALSE(Tape::read("play.tap"));

    // These changes are made to the tape in memory, past the check in Tape::read, so readFrom has
    // to notice them itself. Three frames were recorded, so counts of 0 and 4 are both wrong.
    const std::function<void(Tape&)> damages[] = {
        [](Tape& tape) { tape.frameCount = 0; },
        [](Tape& tape) { tape.frameCount = 4; },
        [](Tape& tape) { tape.recording.resize(1050); },
        // The index of the last word that changed.
        [](Tape& tape) { tape.recording.end()[-8] = 102; },
    };
    for (const auto& damage : damages) {
        // A copy for each damage, so that they do not add up.
        Tape tape = good;
        damage(tape);
        EXPECT_FALSE(recording.readFrom(tape));
    }
}

TEST(Highlights, KeepTheFiveBestPlaysOrTenOutstandingOnes)
{
    // In the second case five plays fill the reel, the third 25 does not beat the lowest, and 26
    // replaces one of the 25s. Six plays of 66 and more all stay, but a 64 among them gives way to
    // the 66.
    const struct {
        std::vector<int> plays;
        const char* kept;
    } cases[] = {
        {{19, 20}, "20 "},
        {{30, 40, 25, 25, 50, 25, 26}, "30 40 25 50 26 "},
        {{70, 70, 70, 70, 70, 66}, "70 70 70 70 70 66 "},
        {{70, 70, 64, 70, 70, 66}, "70 70 70 70 66 "},
    };
    beginLeagueGame("reel.h00");
    for (const auto& [plays, kept] : cases) {
        Highlights highlights;
        // The whole list is compared, so a tape left over from the case before would show up here.
        highlights.init();
        for (const int score : plays)
            playFor(highlights, score);
        EXPECT_EQ(scoresOnTape(), kept);
    }
}

TEST(Highlights, AResumedGameReplacesTheRightTape)
{
    beginLeagueGame("reel.h00");
    Highlights before;
    before.init();
    // The first five fill the reel, then 60 replaces 21 and 61 replaces 22, which leaves 40, 23,
    // 50, 60 and 61.
    for (const int score : {21, 22, 40, 23, 50, 60, 61})
        playFor(before, score);
    MemBuf save;
    // The saved state has to fit into 44 bytes, or save fails.
    save.allocate(44);
    ASSERT_TRUE(before.save(save));
    before.writeReel();

    Highlights resumed;
    resumed.init();
    // Saving left the position at the end, so the buffer goes back to its start before load. The
    // tapes are adopted after that, when the saved scores are known again.
    save.rewind();
    resumed.load(save);
    resumed.adoptTapesOfReel();
    // The lowest score on tape is 23, so that tape must go, though it was neither the first nor
    // the last recorded.
    playFor(resumed, 30);
    EXPECT_EQ(scoresOnTape(), "40 50 60 61 30 ");
}

TEST(Highlights, AGamesNameCannotLeadOutOfTheirFolder)
{
    beginLeagueGame("..\\game.in");
    Highlights highlights;
    highlights.init();
    // A kept play gives the reel something to hold. The reel is filed under the game's name, so a
    // name followed as a path would put game.in one folder up, where the check looks.
    playFor(highlights, 50);
    highlights.writeReel();
    EXPECT_FALSE(files::exists("game.in"));
}
