/*
 * Checks camera projection, polygon clipping, model drawing, ground texturing and ground maps
 * against expected points, colours and heights. Models and maps are built as content structures,
 * encoded, written to a table file and read back through the engine's libraries, so encoding and
 * decoding are tested together. The drawing tests share a fixture that selects a camera and makes
 * a library current before the test body runs; results are then read from the global VmGraph
 * state. Damaged copies of the same files go in as well.
 */
#include "content/formats/ModelLibrary.h"
#include "engine/Graphics/Screen.h"
#include "engine/Polyvane/GroundTexture.h"
#include "engine/Polyvane/ModelFile.h"
#include "engine/Polyvane/PvGround.h"
#include "engine/Polyvane/PvModel.h"
#include "platform/headless/Headless.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace {
int allocations = 0;
}

// Counted, so that a test can see that drawing makes none.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Goes through the counted form, so a nothrow allocation is counted too and comes from malloc,
    // as the free in operator delete requires.
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace engine {
namespace {

using content::ModelPart;
using content::ModelPolygon;
using platform::Bytes;
using testing::ElementsAre;

/// A square that faces the plate from that distance.
ModelPolygon board(int distance, int colour)
{
    // Corners run clockwise as seen from smaller y, with z upward; that side is the front.
    return {{{-50, distance, 50}, {50, distance, 50}, {50, distance, -50}, {-50, distance, -50}},
            static_cast<std::uint8_t>(colour)};
}

std::vector<Point> currentPolygon()
{
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(VmGraph::polyCount));
    for (int i = 0; i < VmGraph::polyCount; ++i)
        points.push_back({VmGraph::polyX[i], VmGraph::polyY[i]});
    return points;
}

class View : public testing::Test {
protected:
    View()
    {
        camera.setViewport({0, 0, 640, 480});
        camera.select();
        library.makeCurrent();
    }
    // thePvFills is global, so callbacks that one test installs would otherwise stay in force for
    // the next.
    ~View() override { thePvFills = {}; }

    void useModel(const content::Model& source)
    {
        // The reset comes after the write, so that a second call in one test shows the new shape
        // and not the one already read.
        support::writeFile("shape.tbl", content::modelLibrary(std::array{source}));
        library.reset();
    }

    /// The colour that it leaves in the middle of the screen.
    int middleAfter(const PvPose& pose)
    {
        VmGraph::clearPage(0);
        model.draw(pose);
        return VmGraph::readUnclipped(320, 240);
    }

    Screen screen{640, 480};
    PvCamera camera;
    PvModelLib library{"shape.tbl"};
    PvModel model;
};

TEST_F(View, ProjectsPoints)
{
    Vec2 at;
    // Offsets scale by 512 over the distance: 100 * 512 / 1000 gives 51 right of 320, and 50 * 512
    // / 1000 gives 25 above 240, fractions dropped.
    EXPECT_TRUE(PvProjectPoint({100, 1000, 50}, at));
    EXPECT_EQ(at, Vec2(371, 215));
    EXPECT_FALSE(PvProjectPoint({0, 7, 0}, at));
    EXPECT_FALSE(PvProjectPoint({1300, 1000, 0}, at));

    // Looking toward third base from above, the outfield is on the right.
    camera.position = {0, 0, 100};
    camera.orientation.heading = QuarterTurn;
    camera.select();
    EXPECT_TRUE(PvProjectGround({-1024, 200}, at));
    EXPECT_EQ(at, Vec2(420, 290));
}

TEST_F(View, CutsPolygonsAtTheNearPlaneAndTheViewport)
{
    const Vec3 reachingBehind[] = {{0, 0, -32}, {-100, 512, -32}, {100, 512, -32}};
    // The tip lies behind the near cut. At depth 256 the cut leaves an edge from x -50 to 50,
    // which projects to 320 -/+ 100 and 240 + 64, so three corners become four.
    ASSERT_EQ(PvPreparePolygon(reachingBehind, 600), 4);
    EXPECT_EQ(currentPolygon(), (std::vector<Point>{{420, 304}, {220, 304}, {220, 272}, {420, 272}}));
    EXPECT_EQ(PvPreparePolygon(reachingBehind, 600, Vec3(0, -300, 0)), 0);
    EXPECT_EQ(PvPreparePolygon(reachingBehind, 600, Vec3(-2000, 0, 0)), 0);

    const Vec3 quad[] = {{-9, 512, -32}, {9, 512, -32}, {9, 0, -32}, {-9, 0, -32}};
    ASSERT_EQ(PvPrepareTexturedQuad(quad, 600), 4);
    // The cut falls halfway between depths 512 and 0, so v at the two new corners is half of its
    // range.
    EXPECT_THAT(PvTextureCoords(),
                ElementsAre(TextureCoord{0, 128}, TextureCoord{0, 0}, TextureCoord{255, 0}, TextureCoord{255, 128}));

    const Vec3 huge[] = {{-9000, 300, 9000}, {9000, 300, 9000}, {9000, 300, -9000}, {-9000, 300, -9000}};
    EXPECT_EQ(PvDrawPolygon(huge, 13000), 4);
    EXPECT_THAT(currentPolygon(),
                testing::UnorderedElementsAre(Point{0, 0}, Point{639, 0}, Point{639, 479}, Point{0, 479}));
    EXPECT_TRUE(VmGraph::clipOn);
}

TEST_F(View, CullsBackFacesOfATurnedModel)
{
    ModelPolygon face = board(0, 5);
    useModel({{{{{face}}}}});
    // Half the diagonal is 70.7, rounded up so that the radius takes in the corners.
    EXPECT_EQ(model.radius(), 71);
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 5);
    EXPECT_EQ(middleAfter({{0, 20000, 0}, {0, 0, QuarterTurn / 8}}), 5);
    EXPECT_EQ(middleAfter({{0, 1000, 0}, {0, 0, HalfTurn}}), 0);
    face.twoSided = true;
    useModel({{{{{face}}}}});
    EXPECT_EQ(middleAfter({{0, 1000, 0}, {0, 0, HalfTurn}}), 5);
}

TEST_F(View, ControlBytesPickVariantsAndHideParts)
{
    useModel({{{{{board(0, 1)}}}, {{{board(0, 2)}, {board(0, 3)}}, 1}}, {0, 1}});
    EXPECT_EQ(model.controlDefault(1), 1);
    // The first variant shows until setData is called, although the stored default of control 1 is
    // 1.
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 2);
    const struct {
        std::uint8_t control;
        int colour;
    } cases[] = {{0, 2}, {1, 3}, {9, 3}, {HiddenPart, 1}};
    // A control of 9 is past the last variant and takes the last. Byte 0 is HiddenPart throughout,
    // yet colour 1 appears once the second part is hidden, so the first part, which names no
    // control, does not heed it.
    for (const auto& [control, colour] : cases) {
        const std::uint8_t controls[] = {HiddenPart, control};
        model.setData(controls);
        EXPECT_EQ(middleAfter({{0, 1000, 0}}), colour);
    }
}

TEST_F(View, SortsPartsByTheirPlanes)
{
    content::Model twoBoards;
    // Colour 1 stands at y -100 and colour 3 at y 100, in a fixed list order, so only the planes
    // can tell which is nearer after the half turn. Two-sided, or that turn would cull both.
    for (const int side : {-1, 1}) {
        ModelPolygon face = board(100 * side, 2 + side);
        face.twoSided = true;
        twoBoards.parts.push_back({{{face}}, {}, ModelPart::Plane{{0, 100 * side, 0}, {0, side, 0}}});
    }
    useModel(twoBoards);
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 1);
    EXPECT_EQ(middleAfter({{0, 1000, 0}, {0, 0, HalfTurn}}), 3);
}

TEST_F(View, SplitsALargePartWithoutLosingItsOrder)
{
    std::vector<ModelPolygon> boards;
    // Each board is farther away than the one before, yet the last one ends on top: within a part
    // the list order counts, not the depth.
    for (int i = 1; i <= 200; ++i)
        boards.push_back(board(i, i));
    useModel({{{{boards}}}});
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 200);
}

TEST_F(View, MapsTheCrowdByDistanceWithoutAllocating)
{
    static const std::vector<std::uint8_t> levels[] = {Bytes(65536, 1), Bytes(65536, 2), Bytes(65536, 3)};
    static int detail = 2;
    thePvFills.crowdDetail = [] { return detail; };
    thePvFills.groundImage = [](int level) { return levels[level].data(); };
    useModel({{{{{board(0, 9), board(0, 244)}}}}});
    // Loaded before counting starts, so that reading the file is not taken for an allocation by
    // drawing.
    ASSERT_TRUE(library.load());

    const int before = allocations;
    // Level 0 serves 3,072, level 1 still serves 8,192, and level 2 takes over one unit beyond.
    const std::array seen = {middleAfter({{0, 3072, 0}}), middleAfter({{0, 8192, 0}}), middleAfter({{0, 8193, 0}})};
    PvDrawPolygon(std::array{Vec3(0, 0, -9), Vec3(-99, 900, -9), Vec3(99, 900, -9)}, 999);
    EXPECT_EQ(allocations, before);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    detail = 1;
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 244);
}

TEST(GroundTexture, LiesFlatOnSlopingStandsAndHangsFromALevelTop)
{
    const std::uint8_t indexes[] = {0, 1, 2, 3};
    // Running along y, 1,000 long, and 500 up the slope.
    const Vec3 stand[] = {{400, 1000, 300}, {400, 0, 300}, {0, 0, 0}, {0, 1000, 0}};
    const Vec3 pennant[] = {{0, 0, 500}, {1000, 0, 500}, {500, 0, 0}};
    // The stand is measured along its slope: 400 across and 300 up make 500, or v 100 at five
    // units a texel. The pennant's tip hangs 500 below its level top, hence -100.
    const struct {
        GroundTextureCoords found;
        std::vector<TextureCoord> expected;
    } cases[] = {{PvGroundTextureCoords(stand, indexes), {{200, 100}, {0, 100}, {0, 0}, {200, 0}}},
                 {PvGroundTextureCoords(pennant, std::span(indexes).first(3)), {{0, 0}, {200, 0}, {100, -100}}}};
    for (const auto& [found, expected] : cases) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(found[i].u, expected[i].u, 1);
            EXPECT_NEAR(found[i].v, expected[i].v, 1);
        }
    }
}

TEST_F(View, RefusesOrSurvivesADamagedModelFile)
{
    const Bytes file = content::modelLibrary(std::array{content::Model{
        {{{{board(0, 1)}, {board(9, 244)}}, 0}, {{{board(5, 2)}}, {}, ModelPart::Plane{{}, {0, 1, 0}}}}}});
    for (const Bytes& cut : support::cutCopies(file))
        EXPECT_FALSE(DecodeModels(cut));
    // A changed byte may still decode, so all that is asked here is that loading and drawing
    // return.
    for (const Bytes& corrupted : support::corruptedCopies(file)) {
        support::writeFile("shape.tbl", corrupted);
        library.reset();
        model.draw({{0, 1000, 0}});
    }
    library.setFile("missing.tbl");
    EXPECT_EQ(middleAfter({{0, 1000, 0}}), 0);
}

/// Two squares of 1,000 side by side. The second slopes, and its right-hand wall rises from 100 to 500.
Bytes groundFile()
{
    const content::GroundMap map = {
        {{{{-1000, 0}, 100}, {{0, 0}, 100}, {{0, 1000}, 100}, {{-1000, 1000}, 100}}, 7},
        {{{{0, 1000}, 500}, {{1000, 1000}, 500}, {{1000, 0}, 100}, {{0, 0}, 100}}, 7, 32, 3}};
    return content::groundLibrary(std::array{map});
}

TEST(GroundMap, KnowsRegionsHeightsAndItsOutline)
{
    support::writeFile("wall.tbl", groundFile());
    PvGroundLib ground("wall.tbl");
    EXPECT_EQ(ground.regionAt({0, 500}), &ground.currentMap()->regions[0]);
    EXPECT_EQ(ground.regionAt({1000, 1000}), &ground.currentMap()->regions[1]);
    EXPECT_EQ(ground.regionAt({1001, 500}), nullptr);
    // Cut to 16 bits, 65,536 would become 0 and land inside a region.
    EXPECT_EQ(ground.regionAtLong({65536, 500}), nullptr);
    EXPECT_EQ(ground.heightAt({-500, 500}), 7);
    EXPECT_EQ(ground.heightAt({512, 500}), 7 + 508);

    Vec2 start;
    Vec2 end;
    // Two squares have eight edges, and the shared one drops out of both, which leaves indexes 0
    // to 5.
    EXPECT_TRUE(ground.boundaryEdge(5, start, end));
    EXPECT_THAT((std::array{start, end}), ElementsAre(Vec2(1000, 0), Vec2(0, 0)));
    EXPECT_FALSE(ground.boundaryEdge(6, start, end));
    ground.selectMap(1);
    EXPECT_EQ(ground.regionAt({0, 500}), nullptr);
}

TEST(GroundMap, TellsABallOffTheWallFromOneOverIt)
{
    support::writeFile("wall.tbl", groundFile());
    PvGroundLib ground("wall.tbl");
    Vec3 crossing;
    Vec2 normal;
    // The path meets x 1,000 after 50 of its 80 units, at height 300. The wall there, halfway from
    // 100 to 500, is also 300 high, and a ball level with the top still hits.
    EXPECT_TRUE(ground.findWallCrossing({950, 500, 350}, {1030, 500, 270}, crossing, normal));
    EXPECT_EQ(crossing, Vec3(1000, 500, 300));
    EXPECT_EQ(normal, Vec2(127, 0));
    EXPECT_FALSE(ground.findWallCrossing({950, 500, 351}, {1030, 500, 271}, crossing, normal));

    LongVec3 far;
    EXPECT_TRUE(ground.findWallCrossingLong({500, 900, 0}, {3060, 900, 2000}, far));
    EXPECT_EQ(far, LongVec3(1000, 900, 390));

    // A start outside the map asserts, and the answer must be ready before the call that opens the
    // box.
    platform::headless::answerBox("Assertion Failed");
    EXPECT_FALSE(ground.findWallCrossing({2000, 500, 0}, {900, 500, 0}, crossing, normal));
}

TEST(GroundMap, RefusesOrSurvivesDamage)
{
    for (const Bytes& cut : support::cutCopies(groundFile()))
        EXPECT_FALSE(DecodeGroundMaps(cut));
    Vec2 start;
    Vec2 end;
    for (const Bytes& corrupted : support::corruptedCopies(groundFile())) {
        // A refused copy becomes an empty list and is skipped.
        for (const PvGroundMap& map : DecodeGroundMaps(corrupted).value_or(std::vector<PvGroundMap>())) {
            if (const PvRegion* region = map.regionAt({500, 500}))
                region->heightAt({500, 500});
            map.boundaryEdge(5, start, end);
        }
    }
}

} // namespace
} // namespace engine
