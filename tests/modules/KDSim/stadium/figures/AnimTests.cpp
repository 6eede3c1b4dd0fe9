/*
 * Sends figures along made-up motion paths and checks which frame they show and where they stand.
 * The fixture writes a path file to disk and has it loaded as the game would, and the tests then
 * step one shared figure tick by tick. What they expect follows from the round numbers in the
 * file, so a change to those numbers reaches nearly every expectation. Besides plain playing, they
 * cover turning, mirroring, holds, recording to a tape and files that do not parse. The last test
 * leaves figures aside and checks the order in which a list of actors is drawn.
 */
#include "content/formats/SpriteArchive.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/Reports.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace ballpark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every path has three frames, whose roots are 10 to the right and 40 ahead of each other. The glove is (5, 30, 140)
/// from the root.
platform::Bytes motionFile()
{
    platform::ByteWriter path;
    path.u32(3);
    path.u16(0);
    for (int frame = 1; frame <= 3; ++frame) {
        for (int point = 0; point < BodyPointCount; ++point) {
            // Counting from 1 keeps the first root off the origin: it is (10, 40, 90), with the
            // glove at (15, 70, 140). A figure that took these as places instead of differences
            // would start out of position.
            const Vec3 place = Vec3(10 * frame, 40 * frame, 90) + (point == GloveHand ? Vec3(5, 30, 50) : Vec3());
            for (const int coordinate : {place.x, place.y, place.z})
                path.i16(coordinate);
        }
        path.u16(0);
    }
    return content::spriteArchive(std::vector(AnimCount, path.take()));
}

class Animation : public testing::Test {
protected:
    Animation()
    {
        support::writeFile("dmp.dat", motionFile());
        Anim::loadData(true);
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the figure, so update() runs with the new tick already in
            // force.
            theLiveTicks.advance();
            anim.update();
        }
    }

    /// The frame after each of the next steps, or -1 once it has stopped.
    std::vector<int> frames(int count)
    {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            tick(TicksPerFrame);
            seen.push_back(anim.isPlaying() ? anim.frame() : -1);
        }
        return seen;
    }

    // Members are built before the constructor's body runs, so this figure has its id before the
    // paths are loaded.
    Anim anim{OIF_SCOOP};
};

TEST_F(Animation, PlaysOnceLoopsTurnsRoundAndRunsBackward)
{
    EXPECT_THAT(frames(4), ElementsAre(1, 2, -1, -1));
    // A finished action keeps its last frame instead of going back to the first.
    EXPECT_EQ(anim.frame(), 2);

    anim.startLooping(OIF_SET);
    EXPECT_THAT(frames(4), ElementsAre(1, 2, 0, 1));

    anim.setId(OIF_SCOOP).setStretchCatch();
    EXPECT_THAT(frames(6), ElementsAre(1, 2, 2, 1, 0, -1));

    anim.setId(OIF_SCOOP).playFlags().set(Anim::PingPong | Anim::Looping);
    // The last frame counts twice at the turn. Once turned, the loop goes on backward, so 0 is
    // followed by 2 and not by 1.
    EXPECT_THAT(frames(7), ElementsAre(1, 2, 2, 1, 0, 2, 1));

    anim.setId(OIF_SCOOP).playReversed();
    EXPECT_THAT(frames(3), ElementsAre(1, 0, -1));
}

TEST_F(Animation, SpreadsEachStepOverThreeTicks)
{
    std::vector<int> ahead;
    for (int i = 0; i < 10; ++i) {
        tick();
        ahead.push_back(anim.position().y);
    }
    // The root starts to move when the frame changes, on the third tick, and 40 is split as 40 / 3
    // = 13, 80 / 3 = 26 and 40. The second step adds the same to 40, and after 80 he stands still.
    EXPECT_THAT(ahead, ElementsAre(0, 0, 13, 26, 40, 53, 66, 80, 80, 80));
}

TEST_F(Animation, MovesAsHeIsTurnedMirroredOrReversed)
{
    // Two steps of (10, 40) end at (20, 80). Mirroring negates x first, then a quarter turn takes
    // (x, y) to (-y, x), so (-20, 80) becomes (-80, -20).
    const struct {
        int heading;
        bool mirrored;
        bool reversed;
        Vec2 end;
    } cases[] = {
        {0, true, false, {-20, 80}},
        {QuarterTurn, false, false, {-80, 20}},
        {QuarterTurn, true, false, {-80, -20}},
        {0, false, true, {-10, -40}}, // Backward it is one step short.
    };
    for (const auto& [heading, mirrored, reversed, end] : cases) {
        anim = Anim(OIF_SCOOP);
        anim.setHeading(heading);
        anim.setMirrored(mirrored);
        if (reversed)
            anim.playReversed();
        tick(20);
        EXPECT_EQ(anim.position().xy(), end) << heading << mirrored << reversed;
        // Measured from the first root on the ground: 2 * 10 + 5 = 25 across and 2 * 40 + 30 = 110
        // ahead, at the full height of 90 + 50. Mirroring changes the side, but the heading has no
        // part in it.
        EXPECT_EQ(anim.pathOffset(OIF_SCOOP, GloveHand, Anim::LastFrame), Vec3(mirrored ? -25 : 25, 110, 140));
    }
}

TEST_F(Animation, RunsAtHisOwnSpeedWhateverThePathSays)
{
    anim.startLooping(RUN_RUN).setSpeedRating(80);
    anim.setSpeedScale(200);
    EXPECT_EQ(anim.speed(), 46);
    // The forecast is taken before he moves, so that the ten ticks that follow can prove it: 10 *
    // 46 = 460.
    const Vec3 foreseen = anim.pointAfter(10);
    EXPECT_EQ(anim.ticksTo(foreseen), 10);
    tick(10);
    EXPECT_EQ(anim.position(), Vec3(0, 460, 0));
    EXPECT_EQ(anim.position(), foreseen);

    anim.setSpeedRating(-1000);
    anim.setSpeedScale(50);
    // He stands at 460 with 40 to go, so 40 ticks mean one unit a tick even at this rating.
    EXPECT_EQ(anim.ticksTo({0, 500}), 40) << "a man who is all but stopped must not divide by zero";
}

TEST_F(Animation, ResumesOnTheTickAfterAHold)
{
    anim.hold(0);
    EXPECT_FALSE(anim.isHeld());
    anim.hold(6);
    tick(6);
    EXPECT_EQ(anim.frame(), 0);
    // The frame changes on the very next tick; he does not wait out three more ticks first.
    tick();
    EXPECT_EQ(anim.frame(), 1);
}

TEST_F(Animation, GoesOnATapeInTenBytes)
{
    anim.setId(UMP_TROTS).setFrame(2);
    anim.setPosition({-300, 2000, 50});
    anim.setHeading(-8192);
    anim.playFlags().set(Anim::Visible | 0x200);
    MemBuf tape;
    tape.allocate(Anim::RecordSize);
    ASSERT_TRUE(anim.save(tape));
    // Words go low byte first: x -300 is FED4, y 2000 is 07D0, then the flags 0280 and the heading
    // E000. The id and the frame take one byte each.
    EXPECT_THAT(tape.bytes(), ElementsAre(0xD4, 0xFE, 0xD0, 0x07, 0x80, 0x02, 0x00, 0xE0, 53, 2));

    Anim replayed(OIF_SET);
    // Saving has left the tape at its end, so there is nothing to read until it is rewound.
    EXPECT_FALSE(replayed.load(tape));
    tape.rewind();
    ASSERT_TRUE(replayed.load(tape));
    // The height of 50 is not on the tape, and he comes back on the ground.
    EXPECT_EQ(replayed.position(), Vec3(-300, 2000, 0));
    EXPECT_EQ(std::tuple(replayed.id(), replayed.frame(), replayed.heading()), std::tuple(UMP_TROTS, 2, -8192));
    EXPECT_EQ(replayed.playFlags(), anim.playFlags());
}

TEST_F(Animation, ReportsABadIdOrMotionFileAndThenStaysPut)
{
    EXPECT_THAT(reportOf([&] { anim.setId(static_cast<AnimId>(AnimCount)); }), HasSubstr("Anim::Id out of range"));
    tick(9);
    EXPECT_EQ(anim.position(), Vec3());

    EXPECT_THAT(reportOf([] { theMotionPaths.load("none.dat", AnimCount); }), HasSubstr("Could not open DMP file."));
    platform::Bytes cut = motionFile();
    cut.pop_back();
    platform::Bytes miscounted = motionFile();
    ++miscounted[0];
    platform::Bytes overlong = motionFile();
    // Steps over a two-byte count and AnimCount + 1 four-byte entries to the first path's frame
    // count, which goes from 3 to 4 with no data for the extra frame.
    ++overlong[2 + 4 * (AnimCount + 1)];
    for (const platform::Bytes& file : {cut, miscounted, overlong, platform::Bytes()}) {
        support::writeFile("dmp.dat", file);
        EXPECT_THAT(reportOf([] { Anim::loadData(true); }), HasSubstr("Invalid number of motion paths in DMP file."));
        // A failed load does not leave the earlier paths in use.
        EXPECT_EQ(anim.pathOffset(OIF_SCOOP, GloveHand, Anim::LastFrame), Vec3());
    }
}

TEST(Actors, AreDrawnFromTheFarthestAndOneTooManyIsDropped)
{
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<std::uint32_t> drawn;
    struct Marker : Actor {
        void draw() override { drawn.push_back(depth()); }
        void update() override {}
    };
    std::array<Marker, ActorList::Capacity + 1> markers;
    ActorList list;
    const std::string report = reportOf([&] {
        for (std::uint32_t i = 0; i < markers.size(); ++i) {
            // The product wraps at 32 bits, which scatters the depths: 1 gives 2654435769 but 2
            // gives 1013904242. The factor is odd, so no two are equal, and the order of pushing
            // cannot pass for a sorted one.
            markers[i].setDepth(i * 0x9E3779B9U);
            list.push(&markers[i]);
        }
    });
    EXPECT_THAT(report, HasSubstr("Too many actors"));
    list.sortByDepth();
    list.drawAll();
    EXPECT_EQ(drawn.size(), ActorList::Capacity);
    EXPECT_TRUE(std::ranges::is_sorted(drawn, std::greater()));
    // Drawing has emptied the list.
    EXPECT_EQ(list.pop(), nullptr);
}

} // namespace
} // namespace ballpark
