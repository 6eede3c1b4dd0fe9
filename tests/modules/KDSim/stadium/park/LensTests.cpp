/*
 * Drives the one global lens through its settings file, its presets and its held buttons, and
 * checks where the eye, the angles and the zoom end up. A test poses the ball and players in the
 * stage's play, has the lens cut, tick or update, and then reads the lens or projects a point
 * through its view. Settings go in by writing the player's file and loading it, and come out by
 * saving and parsing that same file, so most tests cover the file format as well.
 */
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/stadium/figures/Reports.h"
#include "modules/KDSim/stadium/park/lens/CameraView.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace ballpark {
namespace {

// A point on the line of sight must project here.
constexpr Vec2 Centre = {ParkStage::Width / 2, ParkStage::Height / 2};

// Holds the stage that each test poses its play on, and the way in and out of the lens settings.
class Cameras : public testing::Test {
protected:
    /// Makes it the live camera, by way of the player's file.
    static void use(CameraKind kind, CameraTarget target, const LensCamera& camera)
    {
        LensSettings settings;
        settings.live = {kind, target, ActiveArea};
        // The fill comes before the camera under test, which it would otherwise wipe out. It gives
        // the other kinds a valid zoom, as a zoom of 0 gets the whole file refused.
        settings.live.cameras.fill({.zoom = 300});
        settings.live.camera(kind) = camera;
        support::writeFile(LensFileName, settings.write());
        theLens.load();
    }

    static LensSettings saved()
    {
        // This writes over the file that use() made, so the result is what the lens holds now and
        // not what it was given.
        theLens.saveConfig();
        LensSettings settings;
        settings.read(support::readFile(LensFileName));
        return settings;
    }

    ParkStage stage;
    // Bound to a part of the stage, so it has to be declared after it.
    PosedPlay& play = stage.play;
};

TEST_F(Cameras, EachKindPutsItsEyeInItsPlace)
{
    using enum CameraKind;
    // The ball heads a quarter turn round, which is toward negative x. TrackObject goes by its own
    // heading of 0 and stands 1000 behind and above the ball, at y 3000 and z 1500, looking down
    // 45 degrees. FollowObject and TrailObject go by the ball's heading instead, which puts them
    // at x 2000. StaticTV stands 4031 from the ball, and its setting of 160 becomes a zoom of 403
    // there.
    play.fly({1000, 4000, 500}, {1000, 4500});
    play.theBall.heading = QuarterTurn;
    const LensCamera camera = {.position = {1000, 0}, .pitch = -999, .distance = 1000, .height = 1000, .zoom = 160};
    const struct {
        CameraKind kind;
        LongVec3 eye;
        double pitch, heading;
        int zoom;
    } cases[] = {
        {FreeFloating, {1000, 0, 1000}, -5.5, 0, 160},   {AtObject, {1000, 4000, 500}, -32.6, 0, 160},
        {TrackObject, {1000, 3000, 1500}, -45, 0, 160},  {FollowObject, {2000, 4000, 1500}, -45, 90, 160},
        {TrailObject, {2000, 4000, 1500}, -45, 90, 160}, {StaticTV, {1000, 0, 1000}, -7.1, 0, 403},
        {TargetArea, {2208, 3518, 90}, -3.3, 50.9, 300},
    };
    for (const auto& [kind, eye, pitch, heading, zoom] : cases) {
        SCOPED_TRACE(kindName(kind));
        use(kind, CameraTarget::Ball, kind == TargetArea ? LensCamera{.zoom = 300} : camera);
        // A cut of 1 happens within the call, so the eye can be read without an update.
        theLens.scheduleCut(1);
        // The margins here and below allow for whole units and binary angles.
        EXPECT_LE(theLens.position().distanceTo(eye), 2);
        EXPECT_NEAR(theLens.angles().pitch * 360.0 / FullTurn, pitch, 0.3);
        EXPECT_NEAR(theLens.angles().heading * 360.0 / FullTurn, heading, 0.3);
        EXPECT_EQ(theLens.zoom(), zoom);
    }
}

TEST_F(Cameras, FollowABallUntilItIsRuledFairOrHeldAndThenAMan)
{
    // Each man stands on a spot of his own, so the point aimed at tells who is followed.
    play.selected = SeenPerson{{10, 10}};
    play.theBatter = SeenPerson{{20, 20}};
    play.fielders[SlotLF] = SeenPerson{{30, 30}};
    // The false keeps him from being followed, so his row expects the fallback point 0, 1815, as
    // does the row for a lead runner who is not there.
    play.fielders[SlotRF] = SeenPerson{{40, 40}, 0, false};
    using enum CameraTarget;
    const struct {
        CameraTarget target;
        SeenBall ball;
        Vec2 aim;
    } cases[] = {
        {Ball, {.landed = true}, {1, 1}},
        {LandingPoint, {}, {2, 2}},
        {LandingPoint, {.landed = true}, {1, 1}},
        {Ball, {}, {1, 1}},
        {Ball, {.ruledFair = true}, {10, 10}},
        {LandingPoint, {.ruledFair = true}, {10, 10}},
        {Ball, {.held = true}, {10, 10}},
        {Ball, {.leftField = true, .homeRun = true}, {20, 20}},
        {LeftFielder, {}, {30, 30}},
        {RightFielder, {}, {0, 1815}},
        {LeadRunner, {}, {0, 1815}},
    };
    for (const auto& [target, ball, aim] : cases) {
        // This replaces the whole ball, its places included, so they are set afterwards.
        play.theBall = ball;
        play.theBall.position = {1, 1, 0};
        play.theBall.landingPoint = {2, 2};
        EXPECT_EQ(aimAt(target, play).point.toVec2(), aim) << targetName(target) << ' ' << aim.x;
    }
}

TEST_F(Cameras, CutWhenTheBallIsHitIsRuledFairOrLeavesTheField)
{
    use(CameraKind::TrailObject, CameraTarget::Ball, {.distance = 1000, .height = 100, .zoom = 500});
    const struct {
        SeenBall news;
        bool cuts;
    } cases[] = {
        {{}, false},
        {{.justRuledFair = true}, true},
        {{.justBatted = true}, true},
        {{.justLeftField = true}, true},
    };
    for (const auto& [news, cuts] : cases) {
        play.fly({0, 2000, 0}, {0, 9000});
        // This puts the eye 1000 behind the ball, at 0, 1000. The next fly leaves it about 1414
        // away, more than its distance of 1000, so it has to move with or without a cut.
        theLens.scheduleCut(1);
        // Far enough on that a trailing camera is pulled along, not put straight behind.
        play.fly({1000, 2000, 0}, {0, 9000});
        play.theBall.heading = 0;
        // The flags are copied one by one to keep the position and heading already posed.
        play.theBall.justRuledFair = news.justRuledFair;
        play.theBall.justBatted = news.justBatted;
        play.theBall.justLeftField = news.justLeftField;
        theLens.tick();
        // A cut puts it straight behind the ball, which is heading out to centre field.
        EXPECT_EQ(theLens.position().xy() == LongVec2(1000, 1000), cuts)
            << news.justRuledFair << news.justBatted << news.justLeftField;
    }
}

TEST_F(Cameras, ATrailingOneWaitsToBePulledAndCutsWhenItIsTime)
{
    use(CameraKind::TrailObject, CameraTarget::Ball, {.distance = 1000, .height = 100, .zoom = 500});
    const auto eyeAfter = [&](int y) {
        play.fly({0, y, 0}, {0, 9000});
        theLens.update();
        return theLens.position().y;
    };
    play.fly({0, 2000, 0}, {0, 9000});
    theLens.scheduleCut(1);
    // The eye starts at 2000 - 1000 = 1000. A ball at 1500 is only 500 away and does not move it;
    // one at 2500 is 1500 away and pulls it up to 1500.
    EXPECT_EQ(eyeAfter(1500), 1000);
    EXPECT_EQ(eyeAfter(2500), 1500);
    // A cut of 3 comes with the second update. On the first the ball is within reach and the eye
    // stays at 1500; on the second it goes to 1800 - 1000 = 800.
    theLens.scheduleCut(3);
    EXPECT_EQ(eyeAfter(1800), 1500);
    EXPECT_EQ(eyeAfter(1800), 800);
}

TEST_F(Cameras, ALongLensHoldsItsTargetOnTheCentreFromAnyDistance)
{
    // At the greatest zoom a slight error in the angles would already move the ball off the centre
    // pixel.
    for (const int distance : {9000, LensCamera::MaxDistance}) {
        use(CameraKind::TrackObject, CameraTarget::Ball,
            {.heading = 1234, .distance = distance, .height = 60000, .zoom = LensCamera::MaxZoom});
        for (int x = 0; x < 400; x += 37) {
            play.fly({x, 4000, 3 * x}, {});
            theLens.update();
            theLens.applyView();
            Vec2 seen;
            ASSERT_TRUE(PvProjectPoint(play.theBall.position, seen));
            EXPECT_EQ(seen, Centre);
            // The height of 60000 is held to an eye at 7500, however high the ball is, here from 0
            // to 1110.
            EXPECT_EQ(theLens.position().z, 7500);
        }
    }
}

TEST_F(Cameras, KeepTheirEyeOverTheLandRoundThePark)
{
    using enum CameraKind;
    play.fly({1000, 4000, 500}, {1000, 4500});
    // Both the position and the distance ask for a place far past the edge, so that kinds that use
    // either one have to be held in.
    const LensCamera farOut = {
        .position = {0, -60000}, .heading = 5000, .distance = LensCamera::MaxDistance, .height = 3000, .zoom = 160};
    // AtObject is left out, as its eye sits at the ball itself.
    for (const CameraKind kind : {FreeFloating, TrackObject, FollowObject, TrailObject, StaticTV, TargetArea}) {
        SCOPED_TRACE(kindName(kind));
        LensSettings settings;
        settings.live = {kind, CameraTarget::Ball, ActiveArea};
        settings.live.cameras.fill(farOut);
        support::writeFile(LensFileName, settings.write());
        theLens.load();
        theLens.scheduleCut(1);
        EXPECT_LE(theLens.position().xy().distanceTo(CameraView::MiddleOfTheGrounds), CameraView::FarthestEye);
        // Held in along its line of sight, it still looks at what it follows.
        const Vec3 followed = kind == TargetArea ? Vec3(play.theBall.landingPoint, 0) : play.theBall.position;
        Vec2 seen;
        if (kind != FreeFloating) {
            ASSERT_TRUE(PvProjectPoint(followed, seen));
            EXPECT_LE(seen.distanceTo(Centre), 2);
        }
    }

    // A free camera panned out slides round the edge, to where the edge lies square across its way.
    use(FreeFloating, CameraTarget::Ball, {.height = 1000, .zoom = 300});
    theLens.switchOn();
    theLens.userMove({4, 0});
    for (int update = 0; update < 300; ++update)
        theLens.update();
    theLens.switchOff();
    const LongVec2 place = saved().live.camera(FreeFloating).position;
    EXPECT_NEAR(place.distanceTo(CameraView::MiddleOfTheGrounds), CameraView::FarthestEye, 2);
    // It is pushed along x alone, so it slides until it is level with the middle, where the edge
    // runs along y and no push is left to carry it on.
    EXPECT_NEAR(place.y, CameraView::MiddleOfTheGrounds.y, 100);
}

TEST_F(Cameras, AHeldButtonStopsAtTheLimit)
{
    using enum CameraKind;
    // A negative dy zooms in and a positive one out. StaticTV has a range of its own, 16 to 320,
    // since its setting is scaled by the distance to the target. The pitch stops at -16201, about
    // 89 degrees down and just short of the vertical.
    const struct {
        CameraKind kind;
        void (Lens::*button)(Vec2);
        int dy;
        int (*value)(const LensCamera&);
        int limit;
    } cases[] = {
        {TrackObject, &Lens::userZoom, -4, [](const LensCamera& camera) { return camera.zoom; }, 4096},
        {TrackObject, &Lens::userZoom, 4, [](const LensCamera& camera) { return camera.zoom; }, 128},
        {StaticTV, &Lens::userZoom, -4, [](const LensCamera& camera) { return camera.zoom; }, 16},
        {StaticTV, &Lens::userZoom, 4, [](const LensCamera& camera) { return camera.zoom; }, 320},
        {TrackObject, &Lens::userMove, 4, [](const LensCamera& camera) { return camera.distance; }, 60000},
        {TrackObject, &Lens::userRaise, 4, [](const LensCamera& camera) { return camera.height; }, -6000},
        {FreeFloating, &Lens::userTurn, 4, [](const LensCamera& camera) -> int { return camera.pitch; }, -16201},
    };
    for (const auto& [kind, button, dy, value, limit] : cases) {
        // A zoom of 200 lies inside both ranges, so each row has some way to go before its limit.
        use(kind, CameraTarget::Ball, {.distance = 1000, .zoom = 200});
        theLens.switchOn();
        (theLens.*button)({0, dy});
        // The button is given once, and the updates go on applying it as if it were held.
        for (int update = 0; update < 300; ++update)
            theLens.update();
        theLens.switchOff();
        EXPECT_EQ(value(saved().live.camera(kind)), limit);
    }
}

TEST_F(Cameras, StaticTVSwingsRoundItsTarget)
{
    play.fly({0, 4000, 0}, {});
    use(CameraKind::StaticTV, CameraTarget::Ball, {.position = {0, -2000}, .height = 900, .zoom = 100});
    theLens.switchOn();
    theLens.userTurn({4, 0});
    for (int update = 0; update < 60; ++update)
        theLens.update();
    // The eye starts 6000 from the ball and has to keep that distance while it turns. An x above
    // 3000 means that it has gone more than 30 degrees round.
    EXPECT_NEAR(theLens.position().xy().distanceTo({0, 4000}), 6000, 100);
    EXPECT_GT(theLens.position().x, 3000);
}

TEST_F(Cameras, APresetKeepsItsChangesUntilItIsReset)
{
    const CameraKind first = theLens.kind();
    // This changes the preset in use, number 0, and the change has to outlast the visit to preset
    // 3.
    theLens.setKind(CameraKind::AtObject);
    theLens.selectPreset(3);
    EXPECT_EQ(theLens.kind(), CameraKind::TargetArea);
    // There is no slot 10, so the choice is ignored and preset 3 stays.
    theLens.selectPreset(10);
    EXPECT_EQ(theLens.currentPreset(), 3);
    EXPECT_EQ(theLens.presetName(10), "Invalid preset slot");
    theLens.storePreset(3, std::string(100, 'x'));
    theLens.selectPreset(0);
    theLens.saveConfig();
    EXPECT_EQ(support::readFile(LensFileName).size(), 5078U);

    // This brings back the defaults and does not look at the file just saved; load() below reads
    // that file and finds the changed kind.
    theLens.loadConfig();
    EXPECT_EQ(theLens.kind(), first);
    theLens.load();
    EXPECT_EQ(theLens.kind(), CameraKind::AtObject);
    // Only the changes to the current preset are dropped. Preset 3 keeps its stored name, cut from
    // 100 characters to 63.
    theLens.reloadPreset();
    EXPECT_EQ(theLens.kind(), first);
    EXPECT_EQ(theLens.presetName(3), std::string(63, 'x'));
}

TEST_F(Cameras, ADamagedFileIsReportedAndLeavesTheDefaults)
{
    const CameraKind standard = theLens.kind();
    // The files below are made from settings with this kind, so one that was accepted in spite of
    // its damage would show up as AtObject.
    theLens.setKind(CameraKind::AtObject);
    LensSettings settings = saved();
    platform::Bytes otherVersion = settings.write();
    otherVersion[0] = 15;
    platform::Bytes cut = settings.write();
    cut.pop_back();
    // Set after the other two files are made, so that only the third has the bad zoom.
    settings.live.cameras[1].zoom = 0;

    // Another version is passed over without a word, while a missing last byte or a zoom of 0 is
    // reported. All three end with the default kind.
    for (const auto& [file, reported] : {std::pair{otherVersion, false}, {cut, true}, {settings.write(), true}}) {
        support::writeFile(LensFileName, file);
        EXPECT_EQ(!reportOf([] { theLens.load(); }).empty(), reported);
        EXPECT_EQ(theLens.kind(), standard);
    }
}

TEST_F(Cameras, AReplayFrameBringsBackTheView)
{
    play.fly({1000, 4000, 500}, {});
    theLens.update();
    const LongVec3 eye = theLens.position();
    MemBuf frame;
    frame.allocate(Lens::StateSize);
    ASSERT_TRUE(theLens.saveState(frame));
    // The state has to fill the buffer exactly, neither more nor less than StateSize.
    EXPECT_EQ(frame.remaining(), 0);

    // The play and the lens move on first, so that the old eye has to come from the frame.
    play.fly({}, {});
    theLens.update();
    frame.rewind();
    ASSERT_TRUE(theLens.loadState(frame));
    EXPECT_EQ(theLens.position(), eye);
    // The first load used up the frame, and a second without a rewind finds nothing to read.
    EXPECT_FALSE(theLens.loadState(frame));
}

} // namespace
} // namespace ballpark
