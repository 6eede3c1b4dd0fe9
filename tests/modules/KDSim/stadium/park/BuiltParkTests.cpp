/// The parks that the game comes with, through the game's own readers. Any assertion fails a test, as its box is not
/// expected.

#include "engine/Utility/files/DirFile.h"
#include "league/Stadia/StadiumInfo.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"
#include "modules/KDSim/stadium/park/lens/CameraView.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace ballpark {
namespace {

class EveryPark : public testing::Test {
protected:
    template <typename Check>
    void inEach(Check check)
    {
        for (int park = 0; park < theStadiumList.count() && !HasFailure(); ++park) {
            stage.enter(park);
            SCOPED_TRACE(theStadiumList.fileName());
            check();
        }
    }

    /// Whether the frame paints the whole page.
    template <typename Draw>
    bool covers(Draw draw)
    {
        constexpr int Unpainted = 253;
        std::memset(stage.page().data(), Unpainted, stage.page().size());
        draw();
        return !std::memchr(stage.page().data(), Unpainted, stage.page().size());
    }

    ParkStage stage;
};

TEST_F(EveryPark, IsDescribedAlikeToTheGameAndToQuickPlay)
{
    ASSERT_EQ(theStadiumList.count(), 24);
    std::set<std::string> names;
    std::set<int> depths;
    int roofs = 0;
    inEach([&] {
        const std::string path = "stadia\\" + theStadiumList.fileName();
        league::StadiumInfo info;
        ASSERT_TRUE(info.read(path));
        EXPECT_EQ(info.name, theStadiumList.displayName());
        EXPECT_EQ(info.roofed, theStadiumList.isIndoor());
        EXPECT_EQ(info.roofed, theStadiumModel.fields().skyColour != 0);
        EXPECT_TRUE(DirFile::exists(path.substr(0, path.find('.')) + ".bmp"));

        const Surface grass = theStadiumList.currentIndex() == 3 ? Surface::Circles : Surface::Lines;
        EXPECT_EQ(theStadiumList.ownSurface(), info.turf ? Surface::Turf : grass);
        names.insert(info.name);
        depths.insert(theStadiumModel.bounds().height);
        roofs += info.roofed;
    });
    EXPECT_EQ(names.size(), 24U);
    EXPECT_GT(depths.size(), 12U);
    EXPECT_GE(roofs, 2);
    EXPECT_FALSE(league::StadiumInfo().read("stadia\\nowhere.dat"));
}

TEST_F(EveryPark, HasItsPolesOnTheWallAndItsPeopleInside)
{
    inEach([] {
        for (const Side side : BothSides) {
            const Vec2 pole = theStadiumModel.fields().foulPoles[side];
            EXPECT_EQ(AbsInt(pole.x), pole.y);
            EXPECT_LT(pole.distanceTo(ParkStage::wallAlong(pole.heading())), 30);
            EXPECT_TRUE(theStadiumModel.insideWalls(theStadiumModel.onDeckSpot(side)));
            EXPECT_TRUE(theStadiumModel.insideWalls(theStadiumModel.walkOffPoint(side)));
        }
        for (int heading = -QuarterTurn / 2; heading <= QuarterTurn / 2; heading += 256)
            EXPECT_NEAR(ParkStage::wallAlong(heading).length(), 10950, 1370) << heading;

        EXPECT_TRUE(theStadiumModel.inGroundMap1({0, 0}));
        EXPECT_TRUE(theStadiumModel.inGroundMap1({-1909, 1909}));
        EXPECT_EQ(theStadiumModel.inGroundMap1({-1100, 3900}), theStadiumList.ownSurface() != Surface::Turf);
        EXPECT_FALSE(theStadiumModel.inGroundMap1({0, 900}));
        EXPECT_FALSE(theStadiumModel.inGroundMap1({0, 8000}));
    });
}

TEST_F(EveryPark, TurnsALowBallBackAndLetsAHighOnePass)
{
    // From a trickle to a line drive, and from square to the wall to a glancing blow.
    constexpr struct {
        int length, slant;
    } Steps[] = {{8, 0}, {40, 0}, {160, 0}, {160, 9000}, {160, -9000}, {70, 14000}, {70, -14000}};

    inEach([&] {
        int hits = 0;
        for (int bearing = 0; bearing < FullTurn; bearing += 97) {
            const Vec2 wall = ParkStage::wallAlong(bearing);
            for (const auto& [length, slant] : Steps) {
                const Vec2 half = Vec2::polar(length / 2, bearing + slant);
                if (!theStadiumModel.insideGround(wall - half) || theStadiumModel.insideGround(wall + half))
                    continue;
                BinAngle heading = 0;
                Vec3 from(wall - half, 1000);
                Vec3 to(wall + half, 1000);
                ASSERT_FALSE(theStadiumModel.wallHit(from, to, heading)) << bearing;
                ASSERT_EQ(to, Vec3(wall + half, 1000));

                from.z = to.z = 100;
                ASSERT_TRUE(theStadiumModel.wallHit(from, to, heading)) << bearing;
                ASSERT_TRUE(theStadiumModel.insideWalls(to)) << bearing;
                ASSERT_EQ(to.z, 100);
                // In a corner it may be on its way to the other wall, which must turn it too.
                for (int step = 0; step < 4; ++step) {
                    from = to;
                    to.xy() += Vec2::polar(60, heading);
                    ASSERT_TRUE(theStadiumModel.insideWalls(to) || theStadiumModel.wallHit(from, to, heading));
                }
                if (slant == 0 && AbsInt(wrap16(bearing)) < QuarterTurn / 3) {
                    ASSERT_GT(AngleAbsDiff(heading, bearing), QuarterTurn) << bearing;
                }
                ++hits;
            }
        }
        EXPECT_GT(hits, 3000);
    });
}

TEST_F(EveryPark, AnswersFromItsGridAsItsMapWould)
{
    inEach([] {
        PvGroundLib map("wall.tbl");
        const InStadiumArchive inArchive;
        for (int y = -2500; y < 13000; y += 101) {
            for (int x = -8500; x < 8500; x += 103)
                ASSERT_EQ(theStadiumModel.insideWalls({x, y}), map.regionAt({x, y}) != nullptr) << x << ' ' << y;
        }
    });
}

TEST_F(EveryPark, IsDrawnFromEveryPresetAtEveryDetail)
{
    int frame = 0;
    inEach([&] {
        for (int look = 0; look < 8; ++look) {
            ParkStage::showAll(look % 2 == 0, look / 2);
            for (int preset = 0; preset < LensSettings::PresetCount; ++preset, ++frame) {
                const Vec2 spot = Vec2::polar(frame * 997 % 13000, frame * 4001);
                stage.play.fly({spot, frame * 389 % 4000}, spot + Vec2::polar(800, spot.heading()));
                theLens.selectPreset(preset);
                ASSERT_TRUE(covers([&] { stage.drawFrame(); })) << "look " << look << ", preset " << preset;
            }
        }
    });
}

TEST_F(EveryPark, IsDrawnFromAwkwardPlacesAtBothEndsOfTheZoom)
{
    const struct {
        LongVec3 eye, point;
    } Views[] = {
        {{0, -3400, 600}, {0, 0, 0}},      {{3900, -900, 700}, {9000, 4000, 900}}, {{0, 4000, 30000}, {0, 4000, 0}},
        {{0, 4000, 90}, {0, 4000, 30000}}, {{0, -60000, 30000}, {0, 0, 0}},        {{0, -1801, 90}, {900, -1800, 90}},
    };
    inEach([&] {
        for (const auto& view : Views) {
            for (const int zoom : {LensCamera::MinZoom, LensCamera::MaxZoom})
                EXPECT_TRUE(covers([&] { stage.drawFrom(view.eye, view.point, zoom); })) << view.eye.y << ' ' << zoom;
        }
    });
}

TEST_F(EveryPark, ShowsLandUpToTheHorizonFromACameraThatRoseWithATallFly)
{
    // Looking level, the horizon is the middle row, and a row under it lies far beyond the stands: only the land
    // round the park can be there, or else the plain ground shows like a band of green sky.
    constexpr int Height = 4400;
    constexpr int Zoom = 520;
    constexpr int Below = 3;
    inEach([&] {
        for (int heading = 0; heading < FullTurn; heading += FullTurn / 16) {
            const LongVec3 eye = {0, 4000, Height};
            const Vec2 ahead = Vec2::polar(20000, heading);
            stage.drawFrom(eye, {eye.x + ahead.x, eye.y + ahead.y, Height}, Zoom);
            const auto row =
                std::span(stage.page()).subspan((ParkStage::Height / 2 + Below) * ParkStage::Width, ParkStage::Width);
            EXPECT_LT(std::ranges::count(row, PlainGroundColour), ParkStage::Width / 20) << "heading " << heading;
        }
    });
}

/// Bare ground in the rows just under the horizon of a level view. They lie so far off that only the land round the
/// park, its stands or its roof can be there; where the page keeps the plain ground, the picture has a band or a hole.
int bareGroundUnderTheHorizon(std::span<const std::uint8_t> page)
{
    constexpr int Rows = 4;
    const auto rows = page.subspan((ParkStage::Height / 2 + 1) * ParkStage::Width, Rows * ParkStage::Width);
    return static_cast<int>(std::ranges::count(rows, PlainGroundColour));
}

TEST_F(EveryPark, ShowsLandUpToTheSkyFromTheHighestCameraAtEveryDetail)
{
    const struct {
        LongVec3 eye;
        int zoom;
    } Views[] = {
        {{0, 4500, CameraView::HighestEye}, LensCamera::MinZoom},
        {{2400, 1200, CameraView::HighestEye}, 640},
        {{-3000, 9000, CameraView::HighestEye}, LensCamera::MinZoom},
        // Inside a dome, under its crown.
        {{0, 4500, 4500}, 520},
        // As far out as a camera goes.
        {{0, 4500 - CameraView::FarthestEye, CameraView::HighestEye}, LensCamera::MinZoom},
        {{8480, 4500 + 8480, CameraView::HighestEye}, LensCamera::MinZoom},
    };
    inEach([&] {
        for (int look = 0; look < 8; ++look) {
            ParkStage::showAll(look % 2 == 0, look / 2);
            for (const auto& [eye, zoom] : Views) {
                for (int heading = 0; heading < FullTurn; heading += FullTurn / 8) {
                    const Vec2 ahead = Vec2::polar(20000, heading);
                    stage.drawFrom(eye, {eye.x + ahead.x, eye.y + ahead.y, eye.z}, zoom);
                    EXPECT_EQ(bareGroundUnderTheHorizon(stage.page()), 0)
                        << "look " << look << ", eye " << eye.x << ' ' << eye.y << ' ' << eye.z << ", heading "
                        << heading;
                }
            }
        }
    });
}

/// The palette entries of the park's concrete, with which its concourse is paved.
std::set<std::uint8_t> concreteColours()
{
    DBMArray fills;
    {
        const InStadiumArchive inArchive;
        fills.load("txfill.dbm");
    }
    const platform::ByteView pixels = fills.image(ConcreteFill).pixels();
    return {pixels.begin(), pixels.end()};
}

TEST_F(EveryPark, ShowsItsStandsToTheCamerasThatFollowABallBackToThem)
{
    // A wild pitch at the backstop, a pop-up over it, and foul balls near the stands beside the lines and in the
    // corners. The cameras that follow the ball end up among the seats or behind them, where they look down on the
    // backs of the stands. The concourse under the seats is paved, and where its concrete shows near the camera, past
    // all that the stands draw, they are a hollow shell.
    constexpr Vec2 Toward[] = {{0, -1}, {-2, -5}, {2, -5}, {-5, 1}, {5, 1}, {-3, 2}, {3, 2}};
    // "Television", "Where It Lands", "Chase the Ball", and "Behind the Fielder", who has picked the ball up and turns
    // to throw it in.
    constexpr int FollowingTheBall[] = {0, 2, 4, 5};
    constexpr std::uint8_t Bare = 253;
    inEach([&] {
        const std::set<std::uint8_t> concrete = concreteColours();
        ASSERT_FALSE(concrete.empty());
        for (const Vec2 direction : Toward) {
            const Vec2 wall = ParkStage::wallAlong(direction.heading());
            for (const int height : {40, 900}) {
                const Vec2 ball = wall - Vec2::polar(60, direction.heading());
                stage.play.fly({ball, height}, wall);
                stage.play.selected = SeenPerson{ball, wrap16(direction.heading() + HalfTurn)};
                for (const int preset : FollowingTheBall) {
                    theLens.selectPreset(preset);
                    // The ground in the rows under this lies within 150 feet of the camera: farther out, the walk
                    // behind the lawn of the outfield may show over the fence.
                    constexpr int Near = 150 * UnitsPerFoot;
                    const int near = stage.drawFrameOverBareGround(Bare) + theLens.zoom() * theLens.position().z / Near;
                    const std::vector<std::uint8_t> bare = stage.page();
                    stage.drawFrame();
                    int paved = 0;
                    for (std::size_t pixel = MaxInt(near, 0) * std::size_t{ParkStage::Width}; pixel < bare.size();
                         ++pixel)
                        paved += bare[pixel] == Bare && concrete.contains(stage.page()[pixel]);
                    // A glimpse of the walk at the end of a stand is no hole; a band of it is.
                    EXPECT_LT(paved, ParkStage::Width * ParkStage::Height / 100)
                        << "toward " << direction.x << ' ' << direction.y << ", height " << height << ", preset "
                        << preset;
                }
            }
        }
    });
}

/// The largest share of the page, in hundredths, that one colour takes.
int flattestShare(std::span<const std::uint8_t> page)
{
    std::array<int, 256> counts{};
    for (const std::uint8_t colour : page)
        ++counts[colour];
    return static_cast<int>(std::ranges::max(counts) * 100 / page.size());
}

TEST_F(EveryPark, ShowsTheGameFromItsHighestCamerasAndUnderItsRoof)
{
    // A fly on its way to the outfield, a grounder through the infield, and a ball by the stands down each line.
    const struct {
        Vec3 ball;
        Vec2 landing;
    } Balls[] = {{{0, 6000, 2400}, {-900, 9500}},
                 {{600, 2500, 60}, {1500, 5200}},
                 {{-5400, 5800, 900}, {-6600, 6900}},
                 {{5400, 5800, 900}, {6600, 6900}}};
    // The presets as they come, and each kind of camera raised by hand as far as it goes.
    constexpr CameraKind Raised[] = {CameraKind::FreeFloating, CameraKind::TrackObject, CameraKind::FollowObject,
                                     CameraKind::TrailObject, CameraKind::StaticTV};
    constexpr int FlatShare = 60;
    inEach([&] {
        const bool isDomed = theStadiumList.isIndoor();
        const int sky = theStadiumModel.fields().skyColour;
        const auto judge = [&](const std::string& camera) {
            stage.drawFrame();
            EXPECT_LT(flattestShare(stage.page()), FlatShare) << camera;
            if (isDomed) {
                EXPECT_EQ(std::ranges::count(stage.page(), sky), 0) << camera << ": the sky over the roof";
            }
        };
        for (const auto& [ball, landing] : Balls) {
            theLens.loadConfig();
            stage.play.fly(ball, landing);
            stage.play.selected = SeenPerson{landing, wrap16(landing.heading() + HalfTurn)};
            for (int preset = 0; preset < LensSettings::PresetCount; ++preset) {
                theLens.selectPreset(preset);
                judge(std::string(theLens.presetName(preset)) + ", ball " + std::to_string(ball.y));
            }
            for (const CameraKind kind : Raised) {
                theLens.loadConfig();
                theLens.setKind(kind);
                theLens.switchOn();
                theLens.userRaise({0, -4});
                for (int update = 0; update < 200; ++update)
                    theLens.update();
                theLens.switchOff();
                theLens.scheduleCut(1);
                judge(std::string(kindName(kind)) + " raised, ball " + std::to_string(ball.y));
            }
        }
    });
}

TEST_F(EveryPark, WithADomeShowsItsRoofAndNoFieldFromAbove)
{
    inEach([&] {
        if (theStadiumModel.fields().skyColour == 0)
            return;
        for (int look = 0; look < 8; ++look) {
            ParkStage::showAll(look % 2 == 0, look / 2);
            stage.drawFrom({0, 4500, CameraView::HighestEye}, {1, 4500, 0}, 520);
            const auto isGrass = [](int colour) { return colour >= 49 && colour <= 54; };
            EXPECT_EQ(std::ranges::count_if(stage.page(), isGrass), 0) << "look " << look;
        }
    });
}

TEST_F(EveryPark, WithADomeShowsNoSkyFromInside)
{
    // Above a dome the sky is the day's; under it, a gap in the roof would show the sky through it. The crowd's
    // pictures may have the sky's blue in a shirt, so the seats are plain here: the shapes are the same.
    const struct {
        LongVec3 eye;
        int zoom;
    } Views[] = {{{0, 4500, 4500}, 520}, {{0, -1500, 300}, LensCamera::MinZoom}, {{-3000, 7000, 90}, 400}};
    inEach([&] {
        if (!theStadiumList.isIndoor())
            return;
        const int sky = theStadiumModel.fields().skyColour;
        for (int detail = 0; detail <= DisplayOptions::MaxDetail; ++detail) {
            ParkStage::showAll(false, detail);
            theDisplayOptions.setCrowdDetail(0);
            for (const auto& [eye, zoom] : Views) {
                for (int heading = 0; heading < FullTurn; heading += FullTurn / 8) {
                    for (const int rise : {0, 8000, 20000}) {
                        const Vec2 ahead = Vec2::polar(20000, heading);
                        stage.drawFrom(eye, {eye.x + ahead.x, eye.y + ahead.y, eye.z + rise}, zoom);
                        EXPECT_EQ(std::ranges::count(stage.page(), sky), 0)
                            << "detail " << detail << ", eye " << eye.x << ' ' << eye.y << ", heading " << heading
                            << ", rise " << rise;
                    }
                }
            }
        }
    });
}

TEST_F(EveryPark, WithADomeHidesThePolesAndThePlayersFromAbove)
{
    // The poles are drawn among the players and the ball, so what hides them hides those too.
    inEach([&] {
        if (!theStadiumList.isIndoor())
            return;
        for (int look = 0; look < 8; ++look) {
            ParkStage::showAll(look % 2 == 0, look / 2);
            for (const Side side : BothSides) {
                const Vec2 pole = theStadiumModel.fields().foulPoles[side];
                for (const LongVec3 eye : {LongVec3{0, 4500, CameraView::HighestEye},
                                           LongVec3{-pole.x, pole.y / 3, CameraView::HighestEye}}) {
                    std::vector<std::uint8_t> pages[2];
                    for (const bool poles : {false, true}) {
                        stage.poles = poles;
                        stage.drawFrom(eye, {pole, 1500}, 640);
                        pages[poles] = stage.page();
                    }
                    stage.poles = true;
                    EXPECT_TRUE(pages[0] == pages[1]) << "look " << look << ", side " << side << ", eye " << eye.x;
                }
            }
        }
    });
}

TEST_F(EveryPark, HasAnOpaqueBackdropForEachCrowdAndSky)
{
    inEach([&] {
        std::set<std::vector<std::uint8_t>> pictures;
        for (stage.weather = 0; stage.weather < 3; ++stage.weather) {
            for (const int attendance : {0, 68, 69}) {
                stage.crowd = attendance;
                const auto file =
                    loadStadiumMember(backdropFileName(crowdSizeOf(attendance), skyLookOf(stage.weather)));
                ASSERT_TRUE(file);
                const auto pixels = std::span(*file).last(640 * 120);
                EXPECT_FALSE(std::memchr(pixels.data(), 0, pixels.size()));
                stage.drawBroadcastView();
                pictures.insert(stage.page());
            }
        }
        // A dome has no sky, and the country parks have no seats in the picture.
        EXPECT_GE(pictures.size(), 3U);
    });
}

} // namespace
} // namespace ballpark
