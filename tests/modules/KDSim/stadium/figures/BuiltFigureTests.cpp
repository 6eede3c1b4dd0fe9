/// Plays everything that the builder made through the game's own code, and leaves samples in build/previews/.

#include "engine/Graphics/Screen.h"
#include "engine/Graphics/VmPalette.h"
#include "engine/Polyvane/PvCamera.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/records/roster/RosterEntry.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/BatterNumbers.h"
#include "modules/KDSim/stadium/figures/FigureImages.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"
#include "modules/KDSim/state/Game.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace ballpark {
namespace {

// Lies outside the colour ranges that the tests look for, so a cleared page never counts as part
// of a figure.
constexpr int Grass = 52;

// Sets up the stage, the backdrop and two teams' colours for the tests that draw real pictures.
// The home team's uniform has the palette entries 80 to 111 and the visitors' 112 to 143, which
// lets a test tell from the pixels alone whose uniform was drawn.
class BuiltFigures : public testing::Test {
protected:
    BuiltFigures()
    {
        stage.enter(0);
        theBackdrop = {};
        theBackdrop.load();
        dye(80, {{{7, 15, 37}, {63, 63, 63}, {63, 63, 63}, {7, 15, 37}, {50, 12, 10}}});
        dye(112, {{{42, 7, 8}, {42, 7, 8}, {46, 47, 49}, {6, 8, 16}, {63, 48, 11}}});
        // Read back only after both teams are dyed, so that the remaps are worked out from the
        // uniforms' final colours.
        std::vector<std::uint8_t> components;
        for (int index = 0; index < PaletteSize; ++index) {
            const auto [red, green, blue] = VmPalette::entry(static_cast<std::uint8_t>(index));
            components.insert(components.end(), {red, green, blue});
        }
        theRemaps.buildUniforms();
        theRemaps.setPalette(components);
    }

    static bool shows(const Screen& screen, int first, int last)
    {
        // Compares palette indices, not shades, and both ends of the range count.
        return std::ranges::any_of(screen.pixels, [&](int colour) { return colour >= first && colour <= last; });
    }

    void savePreview(std::string_view name) const { stage.picture().savePng(support::previewPath(name)); }

    ParkStage stage;

private:
    /// A team's ramps begin with the cap's, which goes at the end of its 32 entries.
    static void dye(int first, const league::UniformDyes& dyes)
    {
        // The first six colours go to places 26 to 31 and the seventh wraps round to 0. For the
        // home team that is 106 to 111, then 80 onward. Both teams are read from the Home block,
        // since first alone decides whose entries are filled.
        constexpr int AfterTheCap = 26;
        for (int i = 0; const auto [red, green, blue] : league::TeamColours::ramp({{dyes}}, league::ColourBlock::Home))
            VmPalette::setEntry(static_cast<std::uint8_t>(first + (AfterTheCap + i++) % 32), {red, green, blue});
    }
};

// Adds the figures that are drawn through a camera, with a shirt number for them to wear.
class BuiltFieldFigures : public BuiltFigures {
protected:
    BuiltFieldFigures()
    {
        Anim::loadData(false);
        theDisplayOptions.setTexture(DisplayOptions::NumberTexture, true);
        // The player lives only as long as this constructor, so his tables are copied into members
        // that outlast the figures pointing at them.
        RosterPlayer player;
        player.buildNumberTables(27);
        std::ranges::copy(player.numberTable, number.begin());
        std::ranges::copy(player.mirroredNumberTable, mirroredNumber.begin());
    }

    // One number picks both the uniform and the skin: odd looks are visitors, and the remainder by
    // SkinToneCount is the tone, so look 1 is a visitor of tone 1. Counting through SideCount *
    // SkinToneCount looks meets each pairing only while the number of tones is odd.
    Anim figure(int id, int look) const
    {
        Anim anim(static_cast<AnimId>(id));
        anim.setNumberTables(&number, &mirroredNumber);
        anim.setVisitorsUniform(look % 2 != 0);
        anim.setSkinTone(look % SkinToneCount);
        return anim;
    }

    /// Looks down at the figure from that angle, and shows him in that box.
    static void draw(const Anim& anim, VmRect box, int degreesDown)
    {
        const int pitch = angleFromDegrees(-degreesDown);
        PvCamera camera;
        camera.scale = 1500;
        // Stands 3000 away from a point 110 above his feet and looks straight at it. The pitch is
        // negative, so subtracting its sine raises the camera: at 80 degrees it is about 520
        // behind him and 3064 up, at 15 about 2898 behind and 886 up.
        camera.position = anim.position() + Vec3(0, -MulCos(3000, pitch), 110 - MulSin(3000, pitch));
        camera.orientation = {pitch, 0, 0};
        camera.setViewport(box);
        camera.select();
        anim.draw(camera);
    }

    RemapTable number;
    RemapTable mirroredNumber;
};

TEST_F(BuiltFieldFigures, EveryActionPlaysToItsEndInEveryUniform)
{
    const Screen screen(160, 200);
    for (int id = 0; id < AnimCount; ++id) {
        SCOPED_TRACE(AnimNames[id]);
        const int frameCount = theMotionPaths.path(id).frameCount();
        // The binding names the members in their order and must list each of them, so adding an
        // archive to theFigureImages stops this from compiling until it is checked too.
        auto& [bodies, numbers, overheadBodies, overheadNumbers] = theFigureImages;
        for (DBMFile* archive : {&bodies, &numbers, &overheadBodies, &overheadNumbers})
            ASSERT_EQ(archive->array(id).framesPerAngle(), frameCount);

        for (int look = 0; look < SideCount * SkinToneCount; ++look) {
            Anim anim = figure(id, look);
            anim.setHeading(look * FullTurn / 6);
            int ticks = 0;
            // The limit turns an action that never ends into a failed count below instead of a
            // test that hangs.
            for (; anim.isPlaying() && ticks < 100; ++ticks, anim.update()) {
                // The picture changes only with the frame, so it is drawn once for each; the
                // loop's own step still counts the tick and updates him.
                if (anim.subFrame() != 0)
                    continue;
                VmGraph::clearPage(Grass);
                // The first look is from steeply above, which brings in the overhead images; the
                // others are from near the ground.
                draw(anim, {0, 0, 160, 200}, look == 0 ? 80 : 15);
                // Counts on the umpires' actions standing last in the enumeration. An umpire must
                // show neither team's colours, only his own at 61 to 66.
                const bool isUmpire = id >= UMP_FAIR_FLY;
                ASSERT_EQ(shows(screen, 80, 111), !isUmpire && !anim.hasVisitorsUniform());
                ASSERT_EQ(shows(screen, 112, 143), !isUmpire && anim.hasVisitorsUniform());
                ASSERT_TRUE(!isUmpire || shows(screen, 61, 66));
            }
            EXPECT_EQ(ticks, frameCount * TicksPerFrame);
        }
    }
}

TEST_F(BuiltFieldFigures, ALeftHandersNumberIsNotMirrored)
{
    const Screen screen(100, 160);
    // Counts inked pixels as +1 in the left half and -1 in the right, so a positive balance means
    // that the tens' digit is on the left. He faces away from the camera, which sees the number on
    // his back.
    const auto inkLeftOfMiddle = [&](bool mirrored) {
        constexpr int Ink = 250;
        Anim anim = figure(RUN_STAND, 0);
        anim.setMirrored(mirrored);
        // Only the tens' columns of the box are inked.
        for (int cell = 0; cell < 14 * 12; ++cell) {
            // The box is 14 cells wide and 12 high, and its cells start at entry 1. Mirroring
            // takes column 8 to 13 - 8 = 5, so ink in columns 8 to 13 lands on 0 to 5. The tables
            // are filled after figure() has handed over their addresses, so they must be read when
            // he is drawn.
            number[1 + cell] = cell % 14 < 6 ? Ink : 0;
            mirroredNumber[1 + cell] = cell % 14 >= 8 ? Ink : 0;
        }
        VmGraph::clearPage(Grass);
        draw(anim, {0, 0, 100, 160}, 10);
        int balance = 0;
        for (std::size_t i = 0; i < screen.pixels.size(); ++i)
            balance += screen.pixels[i] != Ink ? 0 : i % 100 < 50 ? 1 : -1;
        return balance;
    };
    EXPECT_GT(inkLeftOfMiddle(false), 30);
    // If the mirrored figure used the plain table, his ink would fall on the right and the balance
    // would be negative.
    EXPECT_GT(inkLeftOfMiddle(true), 30);
}

TEST_F(BuiltFieldFigures, LoadsFewerAnglesOnRequestAndFallsBackOnTheSkeleton)
{
    // The setting is read on each load, so it is written first. Four and eight angles are granted
    // as asked, while 5 is not a choice and gives the full 16.
    for (const auto& [asked, given] : {std::pair{4, 4}, {8, 8}, {5, 16}}) {
        prefstore::writeInteger("Debug", "AnimAngles", asked);
        Anim::loadData(false);
        EXPECT_EQ(theFigureImages.bodies.array(RUN_RUN).angleCount(), given);
        EXPECT_EQ(theFigureImages.numbers.array(RUN_RUN).angleCount(), given);
    }

    const Screen screen(160, 200);
    // Without the ordinary bodies he is drawn as lines in colour 16, with none of the uniform's
    // colours.
    theFigureImages.bodies.close();
    draw(figure(RUN_RUN, 0), {0, 0, 160, 200}, 45);
    EXPECT_TRUE(shows(screen, 16, 16));
    EXPECT_FALSE(shows(screen, 80, 111));
    // The page is not cleared in between, so the uniform's colours are looked for only after the
    // check that they were absent. The change to the overhead images comes somewhere between 45
    // and 55 degrees.
    draw(figure(RUN_RUN, 0), {0, 0, 160, 200}, 55);
    EXPECT_TRUE(shows(screen, 80, 111)) << "from above he has images of his own";
}

TEST_F(BuiltFieldFigures, DrawsThePreview)
{
    // Runs roughly from the outfield toward the camera. The figures are drawn in this order with
    // nothing sorting them, so a later one covers an earlier one where they overlap.
    const struct {
        AnimId id;
        int frame;
        Vec2 place;
        int degrees;
        Side side;
    } play[] = {
        {OIF_RUN, 2, {-1100, 5600}, -140, Visitors},        {UMP_OUT_AT_BASE, 3, {330, 4330}, 140, HomeTeam},
        {OIF_DIVE_TO_CATCH, 2, {-620, 4400}, 80, Visitors}, {INF_TAG_SLIDE, 1, {-10, 3890}, -150, Visitors},
        {RUN_FOOT_SLIDE, 3, {90, 3730}, 45, HomeTeam},      {RUN_RUN, 2, {-420, 3380}, 135, HomeTeam},
        {OIF_HARD_THROW, 2, {420, 3200}, 20, Visitors},     {RUN_RUN, 0, {60, 3000}, 10, HomeTeam},
    };
    stage.drawFrom({0, 900, 760}, {0, 3800, 90}, 1300);
    for (int i = 0; const auto& [id, frame, place, degrees, side] : play) {
        Anim anim = figure(id, i++);
        anim.setFrame(frame);
        anim.setGroundPosition(place);
        anim.setHeading(angleFromDegrees(degrees));
        // Replaces the uniform that figure() chose from the count, which is left to decide only
        // the skin tone.
        anim.setVisitorsUniform(side == Visitors);
        anim.draw(theLens.camera());
    }
    savePreview("field-figures");
}

// Adds the scripted sprites that are placed on the screen itself, and frees their scripts after
// each test.
class BuiltBroadcastFigures : public BuiltFigures {
protected:
    // A batter with his number on. Whole and clipped drawing both pass through drawClipped(), so a
    // partial redraw puts the digits back as well.
    struct Batter : SpriteAnim {
        void draw() override { drawClipped(broadcast::View); }
        void drawClipped(ShortRect box) override
        {
            // Named with its class, since a plain call would come back here without end. The
            // number follows the body and so lies on top of it.
            SpriteAnim::drawClipped(box);
            theBatterNumbers.draw(*this, 42, variant() == 1, box);
        }
    };

    BuiltBroadcastFigures()
    {
        SpriteAnim::loadScripts();
        SpriteAnim::loadImages();
        theBatterNumbers.load();
    }
    ~BuiltBroadcastFigures() override { SpriteAnim::freeScripts(); }
};

TEST_F(BuiltBroadcastFigures, EveryScriptShowsEveryFrameForEitherHand)
{
    for (int id = 0; id < ScriptCount; ++id) {
        const auto script = static_cast<ScriptId>(id);
        // A batter's script brings its own place on the screen and starts from zero. The others
        // are put at (300, 200), or their boxes could fall off the screen and be empty.
        const bool isPlaced = id <= LastBatterScript;
        // Only these scripts have a second variant for the other hand. Both tests rest on the
        // order of the script ids.
        const bool isHanded = isPlaced || (id >= MiddleInfieldStance && id <= OutfieldStance);
        for (int variant = 0; variant < (isHanded ? 2 : 1); ++variant) {
            SpriteAnim figure;
            figure.startScript(script, variant, 0, isPlaced ? Vec2() : Vec2(300, 200));
            // The first frame is there before any advance, so the body runs once before the
            // condition is tried.
            do {
                SCOPED_TRACE(testing::Message() << id << " " << variant << " " << figure.currentFrame());
                figure.show();
                const SpriteFrame frame = figure.shownFrame();
                const DBMImage& image = theBroadcastSprites.array(frame.array).image(frame.image);
                // The script states a size of its own for each frame, and it must agree with the
                // picture that it names.
                ASSERT_EQ(std::ssize(image.pixels()), frame.width * frame.height);
                ASSERT_EQ(image.width(), frame.width);
                ASSERT_FALSE(frame.box.empty());

                const BatterNumbers::Place place = theBatterNumbers.place(script, variant, figure.currentFrame());
                if (place.set != BatterNumbers::Place::NoNumber) {
                    const DBMImage& digit = theBroadcastSprites.array(50 + place.set).image(place.baseImage);
                    // Corners are inclusive, hence the -1: a digit 5 wide at x = 100 ends at 104.
                    const ShortRect box = {place.x, place.y, place.x + digit.width() - 1, place.y + digit.height() - 1};
                    ShortRect inside = box;
                    // Clipping shrinks the box to what lies inside the figure's. If it comes out
                    // unchanged, no part of the digit sticks out.
                    ASSERT_TRUE(inside.clip(frame.box) && inside == box);
                }
                SpriteAnim::composeAll();
            } while (figure.advance());
        }
    }
}

TEST_F(BuiltBroadcastFigures, DrawsThePreview)
{
    DBMFile gameSprites;
    gameSprites.load("gamedbm.dat", GamePictureCount);
    theBackdrop.useGameSprites(&gameSprites);
    theBackdrop.setFirstBaseInset(true);
    theBackdrop.setThirdBaseInset(true);
    // Comes after the sprites and both insets are set, because they are part of what it draws.
    theBackdrop.restore();
    // Places are points on the field. The ball follows its shadow at the same spot, 110 higher, so
    // it is composed over it. The last three stand near the corners that the insets show.
    const struct {
        ScriptId script;
        Vec3 place;
    } extras[] = {
        {OutfieldStance, {-300, 9500, 0}},
        {MiddleInfieldStance, {-1000, 4200, 0}},
        {MiddleInfieldStance, {900, 4200, 0}},
        {UmpireStance, {450, 4800, 0}},
        {LeadOffSecond, {-330, 3458, 0}},
        {BallShadow, {10, 200, 0}},
        {BallNear, {10, 200, 110}},
        {HoldingRunnerStance, {1849, 1879, 0}},
        {LeadOffFirst, {1714, 2044, 0}},
        {LeadOffThird, {-1744, 1714, 0}},
    };
    std::array<SpriteAnim, std::size(extras)> figures;
    for (int i = 0; const auto& [script, place] : extras) {
        figures[i].startScript(script);
        // Relies on the runners' scripts coming first in the enumeration: up to LeadOffThird they
        // wear the home uniform, and the rest get the visitors' remap.
        figures[i].setRemap(theRemaps.forPlayer(script <= LeadOffThird ? HomeTeam : Visitors, i % SkinToneCount));
        figures[i++].showAt(place);
    }
    SpriteAnim pitcher;
    pitcher.startScript(WindUpReleaseOverhand, 0, 0, {}, 4);
    pitcher.setRemap(theRemaps.forPlayer(Visitors, 1));
    pitcher.show();
    // Shown last, so they stand in front of the pitcher and the fielders. One bats from each side,
    // which puts both the plain and the mirrored number in the preview.
    Batter batters[2];
    batters[0].startScript(BatterReady);
    batters[0].setRemap(theRemaps.forPlayer(HomeTeam, 0));
    batters[0].show();
    batters[1].startScript(BatterAtRest, 1);
    batters[1].setRemap(theRemaps.forPlayer(Visitors, 2));
    batters[1].show();
    SpriteAnim::composeAll();
    savePreview("broadcast-figures");
}

} // namespace
} // namespace ballpark
