/*
 * Checks the park code against the built game data and against small files written for one case:
 * field zones, the list of parks, the loaded model, the sky, the scoreboard, the display options
 * and the map from above. Much of it works through globals such as theStadiumList and
 * theStadiumModel, which a ParkStage readies and enter() fills with one park. A replacement file
 * must therefore be written before the enter() that is to read it. Results are read back as pixels
 * of the stage's page or the map's bits, or as the text of a report.
 */
#include "content/formats/ModelLibrary.h"
#include "content/formats/SpriteArchive.h"
#include "content/formats/Volumes.h"
#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/files/VolFile.h"
#include "engine/Utility/memory/MemBuf.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/Reports.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"
#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "platform/headless/Script.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <set>

namespace ballpark {
namespace {

using platform::Bytes;
using testing::HasSubstr;

/// A file in the program folder is found before the archive's member of that name.
void replaceWalls(const std::vector<Vec2>& corners)
{
    // One map with a single area, whose corners all get the same second value, 300. The file takes
    // effect at the next enter(), so call this first.
    content::GroundMap maps[1] = {{{}}};
    for (const Vec2 corner : corners)
        maps[0][0].corners.push_back({corner, 300});
    support::writeFile("wall.tbl", content::groundLibrary(maps));
}

TEST(FieldZones, DivideTheFieldAndTellFairFromFoul)
{
    // Zones run three to a row, left to right, with rows starting at y 4800 and 8220. The middle
    // column reaches 960 to either side in the nearest row and 1910 beyond it, both limits
    // included: x 1910 at y 8219 is zone 4, x 1911 is zone 5.
    const struct {
        Vec2 point;
        int zone;
    } zones[] = {{{-961, 100}, 0},  {{-960, 100}, 1},  {{961, 4799}, 2},   {{-1911, 4800}, 3}, {{0, 4800}, 4},
                 {{1910, 8219}, 4}, {{1911, 8219}, 5}, {{-1911, 8220}, 6}, {{0, 8220}, 7},     {{1911, 8220}, 8}};
    for (const auto& [point, zone] : zones)
        EXPECT_EQ(FieldZones::zoneOf(point), zone) << point.x << ' ' << point.y;
    EXPECT_EQ(FieldZones::zoneCentre(0), Vec2(-2208, 3518));

    // The foul line is where y equals the size of x, with a little slack toward foul ground: at
    // 100 across, y 98 is still fair and 97 is foul.
    EXPECT_FALSE(FieldZones::isFoulGround({100, 98}));
    EXPECT_TRUE(FieldZones::isFoulGround({-100, 97}));
    EXPECT_FALSE(FieldZones::pastCornerBase({-1909, 1909}));
    EXPECT_TRUE(FieldZones::pastCornerBase({-1909, 1910}));
}

TEST(StadiumList, SelectsByIndexFileOrNameAndPassesOverStrayArchives)
{
    platform::files::makeFolder("stadia");
    // One stray cannot be read as an archive. The other is a sound archive whose info.dat is not
    // that of a park. Neither may add to the 24.
    support::writeText("stadia\\AAA.DAT", "no archive at all");
    support::writeFile("stadia\\AAB.DAT", content::keyedVolume({{"info.dat", Bytes(200, 'x')}}));
    const ParkStage stage;
    StadiumList& list = theStadiumList;
    ASSERT_EQ(list.count(), 24);

    // An index out of range goes to the nearest end: 99 selects park 23, and -5 below selects park
    // 0.
    list.select(99);
    EXPECT_EQ(list.currentIndex(), 23);
    EXPECT_TRUE(list.selectName("northern DOME"));
    // A name that is not found leaves the selection where it was, which the next line checks.
    EXPECT_FALSE(list.selectFile("nowhere.dat"));
    EXPECT_EQ(list.currentIndex(), list.indexOfFile("toronto.dat"));

    MemBuf saved;
    saved.allocate(StadiumList::FileNameSize);
    ASSERT_TRUE(list.saveCurrent(saved));
    list.select(-5);
    EXPECT_EQ(list.currentIndex(), 0);
    // Saving leaves the buffer's position at its end, so there is nothing to load until it is
    // rewound.
    EXPECT_FALSE(list.loadCurrent(saved));
    saved.rewind();
    EXPECT_TRUE(list.loadCurrent(saved));
    EXPECT_EQ(list.fileName(), "TORONTO.DAT");

    // The record now names a file that no park has. It still loads, since it was read in full, but
    // the selection falls back to park 0 from Toronto's.
    saved.bytes()[0] = 'X';
    saved.rewind();
    EXPECT_TRUE(list.loadCurrent(saved));
    EXPECT_EQ(list.currentIndex(), 0);
}

/// A folder without the built data under it, where the player has lost the parks.
class WithoutParks : public testing::Test {
protected:
    // Runs after the members below are set, so they still see the built data.
    WithoutParks() { platform::files::setDataFolder(support::homePath()); }
    ~WithoutParks() override
    {
        // The data folder holds for the whole process, so later tests would find no parks if it
        // were not put back.
        platform::files::setDataFolder(builtData_);
        platform::headless::reset();
    }

    // Read while the data folder is still the built one; the constructor's body then takes the
    // parks away.
    const Bytes park_ = support::readFile("stadia\\TORONTO.DAT");
    const platform::Window game_ =
        platform::Window::create({.style = platform::Style::Visible | platform::Style::Caption,
                                  .bounds = {40, 30, 640, 480},
                                  .procedure = [](const platform::Message&) { return false; }});

private:
    // Must be taken before the constructor's body changes the folder, or the destructor would
    // restore the wrong one.
    const std::string builtData_ = platform::files::dataFolder();
};

TEST_F(WithoutParks, TheGameWindowAsksForTheCdUntilAParkIsThere)
{
    ASSERT_TRUE(game_);
    // The first function is the game, which stays inside scan() while the boxes are up; the second
    // plays the person answering them.
    platform::headless::run([&] { theStadiumList.scan(game_); },
                            [&](platform::headless::Script& player) {
                                for (int asked = 0; asked < 2; ++asked) {
                                    const platform::Dialog box = player.waitForBox("Failure finding stadiums");
                                    EXPECT_EQ(box.owner(), game_);
                                    player.screenshot(support::previewPath("dialogs/no-parks"), box);
                                    // The first Retry finds nothing new, so the box has to come
                                    // back. The park is in place before the second Retry, which
                                    // lets scan() return with a count of 1.
                                    if (asked == 1) {
                                        platform::files::makeFolder("stadia");
                                        support::writeFile("stadia\\TORONTO.DAT", park_);
                                    }
                                    player.click("Retry");
                                }
                                player.waitForEnd();
                            });
    EXPECT_EQ(theStadiumList.count(), 1);
    EXPECT_EQ(theStadiumList.fileName(), "TORONTO.DAT");
}

TEST_F(WithoutParks, CancelEndsTheGame)
{
    bool ended = false;
    platform::headless::run(
        [&] {
            // Caught here so that the game's function ends normally. A scan() that merely returned
            // would leave the flag false and fail the test.
            try {
                theStadiumList.scan(game_);
            } catch (const platform::FatalError&) {
                ended = true;
            }
        },
        [&](platform::headless::Script& player) {
            player.expectBox("Failure finding stadiums", platform::Answer::Cancel);
            player.expectBox("CD not present.  Required for Pennantry");
            player.waitForEnd();
        });
    EXPECT_TRUE(ended);
}

TEST(StadiumModel, AnswersAboutItsWallsBeforeItIsLoadedAndLeavesTheMainVolumeCurrent)
{
    const ParkStage stage;
    // A model that has loaded nothing, unlike theStadiumModel, so the answers come from the walls
    // it starts with: 11000 out is inside them and 12400 is not.
    const auto model = std::make_unique<StadiumModel>();
    EXPECT_TRUE(model->insideWalls({0, 11000}));
    EXPECT_FALSE(model->insideWalls({0, 12400}));
    // The palette is opened by its bare name, which works only if the main volume is still the
    // current one.
    EXPECT_TRUE(VolFile().open("game.pal"));
}

TEST(StadiumModel, ReflectsABallOffOneWallOrOutOfACorner)
{
    // A square with its walls 1000 from the centre, so each rebound can be worked out by
    // mirroring.
    replaceWalls({{-1000, -1000}, {-1000, 1000}, {1000, 1000}, {1000, -1000}});
    ParkStage stage;
    stage.enter(0);
    // Heading 0 points along y and angles grow toward negative x. The first ball would end 80 past
    // the wall at y 1000, so it comes back to 920 and leaves toward positive x, at -135. The
    // second passes two walls by 120 and 80, and is mirrored in both: 1120 becomes 880 and 1080
    // becomes 920.
    const struct {
        Vec2 from, to, rebound;
        int degrees;
    } cases[] = {
        {{0, 920}, {160, 1080}, {160, 920}, -135},
        {{960, 920}, {1120, 1080}, {880, 920}, 135},
        {{0, 996}, {0, 1004}, {0, 1000}, 180},
    };
    for (const auto& [start, end, rebound, degrees] : cases) {
        Vec3 from(start, 50);
        Vec3 to(end, 50);
        BinAngle heading = 0;
        // wallHit() rewrites the end point and the heading in place, and the checks below read
        // those.
        ASSERT_TRUE(theStadiumModel.wallHit(from, to, heading));
        EXPECT_LE(to.xy().distanceTo(rebound), 20) << to.x << ' ' << to.y;
        EXPECT_LT(AngleAbsDiff(heading, angleFromDegrees(degrees)), 200) << heading;
    }
}

TEST(StadiumModel, ReportsADamagedArchiveAndStillDraws)
{
    ParkStage stage;
    // Taken before any replacement is written, so that the damaged copies are made from the real
    // member.
    const Bytes info = *loadStadiumMember("info.dat");
    Bytes otherVersion = info;
    otherVersion[102] = 5;
    const content::IndexedImage small[] = {{16, 8}};
    const struct {
        const char* name;
        Bytes bytes;
        const char* report;
    } cases[] = {
        {"info.dat", otherVersion, "Wrong stadium file version."},
        {"info.dat", {info.begin(), info.end() - 1}, "Error in stadium file."},
        {"crowd90.dbm", content::spriteArray(small, content::SpritePacking::Raw),
         "Crowd wrong size. 16x8. crowd90.dbm in ASSEMBLY.DAT"},
    };
    for (const auto& [name, bytes, report] : cases) {
        // A new home for each case, so that one case's file is not found in the next.
        const support::Home home;
        support::writeFile(name, bytes);
        EXPECT_THAT(reportOf([&] { stage.enter(0); }), HasSubstr(report));
        // The report must not leave the model in a state that cannot be drawn.
        stage.drawFrame();
    }

    // Forty corners make forty edges, more than the model holds. It reports this and keeps the
    // first 32, so edge 31 can be asked for and edge 32 cannot.
    constexpr int Corners = 40;
    std::vector<Vec2> manySides;
    manySides.reserve(Corners);
    for (int corner = 0; corner < Corners; ++corner)
        manySides.push_back(Vec2::polar(9000, corner * FullTurn / Corners));
    replaceWalls(manySides);
    EXPECT_THAT(reportOf([&] { stage.enter(0); }), HasSubstr("Too many wall edges."));
    Vec2 start;
    Vec2 end;
    EXPECT_TRUE(theStadiumModel.boundaryEdge(31, start, end));
    EXPECT_FALSE(theStadiumModel.boundaryEdge(32, start, end));
}

/// What this finds, the sanitizers report.
TEST(StadiumModel, SurvivesAnyMemberBeingCorrupted)
{
    ParkStage stage;
    for (const char* name : {"info.dat", "wall.tbl", "shape.tbl", "txmap.dbm", "txfill.dbm"}) {
        const support::Home home;
        const Bytes sound = *loadStadiumMember(name);
        // In the picture files only the first 200 bytes are damaged; the tables are damaged over
        // their whole length.
        const std::size_t reach = std::string_view(name).ends_with(".dbm") ? 200 : sound.size();
        for (std::size_t trial = 0; trial < 8; ++trial) {
            // Flips the upper half of evenly spaced bytes, from the end backwards. With a reach of
            // 200 the step is 9, so trial 0 changes bytes 199, 190 and so on down to 1, and each
            // further trial starts one byte earlier. The index is unsigned: stepping below zero
            // wraps it to a huge value, and that ends the loop.
            Bytes damaged = sound;
            for (std::size_t place = reach - 1 - trial; place < reach; place -= reach / 24 + 1)
                damaged[place] ^= 0xF0;
            support::writeFile(name, damaged);
            // Answers are given in advance, because a damaged member may raise assertion boxes
            // while it loads or is drawn.
            for (int box = 0; box < 4; ++box)
                platform::headless::answerBox("Assertion Failed");
            stage.enter(0);
            // The crowd stirs at every seventh tick, so seven ticks reach one stir whatever the
            // count stood at.
            for (int tick = 0; tick < 7; ++tick)
                theStadiumModel.animateCrowd();
            stage.drawFrom({0, -2900, 1750}, {0, 9000, 0}, 520);
        }
    }
}

TEST(StadiumModel, DrawsTheStandsUnderTheCameraAfterThePlayers)
{
    ParkStage stage;
    stage.enter(0);
    // drawFrom() sets the camera. The page is then cleared before each pass, so what pass 0
    // painted is gone and only pixels of pass 1 are counted. Colour 0 is the cleared page.
    const auto paintedByPassOne = [&](LongVec3 eye) {
        stage.drawFrom(eye, {0, 1800, 0}, 300);
        VmGraph::clearPage(0);
        theStadiumModel.drawStadium(0);
        VmGraph::clearPage(0);
        theStadiumModel.drawStadium(1);
        return std::ranges::count_if(stage.page(), [](int colour) { return colour != 0; });
    };
    EXPECT_GT(paintedByPassOne({5000, -900, 3000}), 10000);
    EXPECT_EQ(paintedByPassOne({0, -1000, 3000}), 0);
}

TEST(StadiumModel, StirsTheCrowdAtEverySeventhTick)
{
    ParkStage stage;
    stage.enter(0);
    // Copies the 256 by 256 fill, since animateCrowd() changes it in place.
    const auto crowd = [] { return Bytes(theStadiumModel.fillColours(0), theStadiumModel.fillColours(0) + 256 * 256); };
    int changes = 0;
    // Any 21 ticks in a row hold exactly three seventh ones, so the starting count does not
    // matter.
    for (int tick = 0; tick < 21; ++tick) {
        const Bytes before = crowd();
        theStadiumModel.animateCrowd();
        changes += crowd() != before;
    }
    EXPECT_EQ(changes, 3);
}

TEST(SkyBackdrop, CloudsDriftAcrossTheWindAndHoldStillInACalmOrAlongIt)
{
    ParkStage stage;
    int park = 0;
    // The bound is tested before enter(), so the search never enters a park past the end of the
    // list. It stops at the first whose sky colour is 0.
    while (park < theStadiumList.count() && (stage.enter(park), theStadiumModel.fields().skyColour != 0))
        ++park;
    ASSERT_LT(park, theStadiumList.count()) << "a park open to the sky";
    stage.weather = 1;
    theSkyBackdrop.load();

    // Level, looking out to centre field, so that the band lies just above the middle row.
    PvCamera& camera = theLens.camera();
    camera.position = {0, 0, 300};
    camera.orientation = {0, 0, 0};
    camera.scale = 400;
    camera.select();
    const int bandRow = ParkStage::Height / 2 - 10;
    // Each draw moves the clouds on by one frame; only the row after the last of them is returned.
    const auto band = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            theSkyBackdrop.draw(camera);
        const auto row = stage.page().begin() + bandRow * ParkStage::Width;
        return Bytes(row, row + ParkStage::Width);
    };
    // How far the band has moved to the right, in columns; none when it is where it was.
    const auto shift = [](const Bytes& before, const Bytes& after) -> std::optional<int> {
        // Compares all but 64 columns at either edge, so that a shift of up to 64 stays inside the
        // row. The lowest shift that fits is returned, and a row of one colour would give -64,
        // hence the check below that the row has more than two colours.
        constexpr int Reach = 64;
        for (int by = -Reach; by <= Reach; ++by) {
            if (std::equal(after.begin() + Reach, after.end() - Reach, before.begin() + Reach - by))
                return by;
        }
        return {};
    };

    const Bytes calm = band(1);
    ASSERT_GT(std::set(calm.begin(), calm.end()).size(), 2U) << "clouds on the row";
    EXPECT_EQ(shift(calm, band(10)), 0);

    // This wind blows along the line of sight, so nothing moves sideways.
    stage.wind = 30;
    stage.windFrom = 0;
    EXPECT_EQ(shift(calm, band(10)), 0);

    // 120 units of drift a frame: at 64 units to the column, 15 columns in 8 frames, moved four at a time.
    stage.windFrom = wrap16(-QuarterTurn);
    const Bytes before = band(1);
    // Eight frames lie between the two rows. Fifteen columns in steps of four come out as 12 or
    // 16, which is why the check allows 4 either way.
    const std::optional<int> moved = shift(before, band(8));
    ASSERT_TRUE(moved);
    EXPECT_NE(*moved, 0);
    EXPECT_EQ(*moved % 4, 0);
    EXPECT_NEAR(std::abs(*moved), 15, 4);
    // The other way round when the wind turns.
    stage.windFrom = QuarterTurn;
    const Bytes back = band(1);
    const std::optional<int> returned = shift(back, band(8));
    ASSERT_TRUE(returned);
    EXPECT_EQ(*returned<0, *moved> 0);
}

TEST(TextureFills, TheScoreboardShowsEachOfItsPicturesInTurnAndThenStartsAgain)
{
    ParkStage stage;
    stage.enter(0);
    // The field counts the pictures after the first one.
    const int pictures = theStadiumModel.fields().animatedFrames + 1;
    ASSERT_GT(pictures, 1);
    // The camera is the same each time, so a difference between two pages comes from the
    // animation.
    const auto view = [&] {
        stage.drawFrom({0, -2900, 1750}, {0, 9000, 0}, 520);
        return stage.page();
    };

    // Frames where the picture changed, and what it showed after the first change.
    Bytes shown = view();
    std::vector<int> changes;
    Bytes first;
    constexpr int Limit = 20'000;
    // Runs for one change more than there are pictures. With three, the changes show the second,
    // the third, the first and again the second, which must equal the page kept after the first
    // change. The limit ends the loop if the picture stops changing.
    for (int frame = 1; frame < Limit && std::ssize(changes) <= pictures; ++frame) {
        if (Bytes now = view(); now != shown) {
            changes.push_back(frame);
            shown = std::move(now);
            if (changes.size() == 1)
                first = shown;
        }
    }
    ASSERT_EQ(std::ssize(changes), pictures + 1);
    EXPECT_EQ(shown, first);
    // It changes after the same number of draws each time, and not at every frame.
    const int interval = changes[1] - changes[0];
    EXPECT_GT(interval, 10);
    for (std::size_t change = 2; change < changes.size(); ++change)
        EXPECT_NEAR(changes[change] - changes[change - 1], interval, 1) << change;
}

TEST(DisplayOptions, HaveTheirDefaultsAndKeepWhatIsSaved)
{
    prefstore::close();
    // Above the highest detail, so that reading it must bring it down to 3.
    prefstore::writeInteger("Graphics", "CrowdDetail", 9);
    DisplayOptions options;
    int trail = -1;
    options.sendTrailLengthTo([&](int length) { trail = length; });
    options.readConfig();
    EXPECT_EQ(options.stadiumDetail(), 2);
    EXPECT_EQ(options.crowdDetail(), 3);
    EXPECT_TRUE(options.textureOn(DisplayOptions::FieldTexture));
    EXPECT_FALSE(options.textureOn(DisplayOptions::SkyTexture));

    // With the trail switched off the length sent is 0, though 12 is remembered and sent once the
    // trail is on.
    options.setBallTrailLength(12);
    EXPECT_EQ(trail, 0);
    options.setBallTrail(true);
    EXPECT_EQ(trail, 12);
    options.setPlayerLabels(DisplayOptions::OndeckGroup, DisplayOptions::NumberLabel);
    options.saveBallPage();
    options.savePlayerPage();
    EXPECT_EQ(prefstore::readInteger("PlayerInfo", "OndeckNumber", 0), 1);

    // A second object has only the store to go by, so it shows what was really saved.
    DisplayOptions later;
    later.readConfig();
    EXPECT_EQ(later.playerLabels(DisplayOptions::OndeckGroup), DisplayOptions::NumberLabel);
    EXPECT_EQ(later.ballTrailLength(), 12);
    prefstore::close();
}

/// A square of its own colour, 100 + its number, for each marker.
DBMArray squareMarkers()
{
    std::vector<content::IndexedImage> squares;
    squares.reserve(MapMarkerCount);
    for (int marker = 0; marker < MapMarkerCount; ++marker)
        squares.emplace_back(3, 3, 100 + marker);
    // Static, so the record outlives the markers built from it.
    static const Bytes record = content::spriteArray(squares, content::SpritePacking::Raw);
    DBMArray markers;
    markers.buildFromMemory(record);
    return markers;
}

/// Twice as wide as deep: 100 units to the pixel, with home plate at 50, 65.
void wideWalls()
{
    // On a map 100 pixels square the field fills the width but only 50 rows, centred in rows 25 to
    // 75. A point falls at column 50 + x / 100 and row 65 - y / 100, so 2000, 3000 is at 70, 35.
    replaceWalls({{-5000, -1000}, {-5000, 4000}, {5000, 4000}, {5000, -1000}});
}

TEST(TopViewMap, CentresTheFieldAndMarksWhomItIsAskedTo)
{
    wideWalls();
    prefstore::close();
    ParkStage stage;
    stage.enter(0);
    DBMArray markers = squareMarkers();

    stage.play.fly({2000, 3000, 500}, {3000, 3000});
    stage.play.fielders[SlotLF] = SeenPerson{{-3000, 2000}};
    stage.play.runners[0] = SeenPerson{{-4000, 0}};
    TopViewMap map;
    // The map keeps the pointer and reads the play at each draw, so changes made later show up;
    // the play must outlive the map.
    map.watch(&stage.play);
    map.useMarkers(&markers);
    Bytes bits(100 * 100);
    const auto at = [&](int x, int y) { return bits[y * 100 + x]; };
    map.attach(bits.data(), 100, 100, 100);

    // attach() has already drawn the map once. Asking whether it is dirty also clears the mark, so
    // the second call says no.
    EXPECT_TRUE(map.takeDirty());
    EXPECT_FALSE(map.takeDirty());
    // The map draws into its own bits and must then hand drawing back to the stage's page.
    EXPECT_EQ(VmGraph::drawPage, stage.page().data());
    // The far and near walls, at y 4000 and -1000.
    EXPECT_EQ(at(40, 25), 251);
    EXPECT_EQ(at(40, 75), 251);
    EXPECT_EQ(at(50, 65), 21);
    EXPECT_EQ(at(70, 35), 100 + BallMarker);
    EXPECT_EQ(at(80, 35), 100 + FirstCatchZoneMarker);
    EXPECT_EQ(at(10, 65), 100 + RunnerMarker);
    // The left fielder stands here but is not marked in live play; the replay below marks him.
    EXPECT_EQ(at(20, 45), PlainGroundColour);

    stage.play.replaying = true;
    // The catch zone is animated by drawing: after these draws it has gone on to its second
    // marker.
    for (int draw = 0; draw < 3; ++draw)
        map.draw(TopViewMap::LivePlay);
    EXPECT_EQ(at(20, 45), 100 + FielderMarker);
    EXPECT_EQ(at(80, 35), 100 + FirstCatchZoneMarker + 1);
}

// A pitch whose answers are simply its fields, so a test can pose it and change it between draws.
// An empty person or ball means there is none to mark.
struct PosedPitch : PitchScene {
    bool battingPractice = false;
    bool holdingRunner = false;
    std::optional<Vec2> ball;
    std::array<MaybePerson, FielderCount> fielders{};
    MaybePerson theBatter;
    MaybePerson theOnDeck;

    bool isRunning() const override { return true; }
    MaybePerson fielder(FielderSlot slot) const override { return fielders[slot]; }
    MaybePerson batter() const override { return theBatter; }
    MaybePerson onDeck() const override { return theOnDeck; }
    // With no runners on the bases, a runner's marker on the map can only be the batter's.
    MaybePerson nthRunner(int) const override { return {}; }
    bool isBattingPractice() const override { return battingPractice; }
    bool isHoldingRunner() const override { return holdingRunner; }
    std::optional<Vec2> ballPosition() const override { return ball; }
};

TEST(TopViewMap, ShowsThePitchWithTheFirstBasemanAtTheBagWhileHeHoldsARunner)
{
    wideWalls();
    prefstore::close();
    ParkStage stage;
    stage.enter(0);
    DBMArray markers = squareMarkers();

    PosedPitch pitch;
    pitch.fielders[Slot1B] = SeenPerson{{2500, 2500}};
    pitch.fielders[SlotCF] = SeenPerson{{0, 3500}};
    pitch.theBatter = SeenPerson{{-2000, -500}};
    pitch.theOnDeck = SeenPerson{{-4000, -500}};
    pitch.ball = Vec2{0, 1000};
    TopViewMap map;
    map.watch(&pitch);
    map.useMarkers(&markers);
    Bytes bits(100 * 100);
    const auto at = [&](int x, int y) { return bits[y * 100 + x]; };
    map.attach(bits.data(), 100, 100, 100);
    // Set outright, so that the marks checked below do not hang on the default options.
    map.setShowOption(TopViewMap::ShowInfield, true);
    map.setShowOption(TopViewMap::ShowOutfield, true);
    map.setShowOption(TopViewMap::ShowOndeck, true);

    // The flags are set before the draw because the map asks the scene for them while drawing.
    const auto draw = [&](bool holding, bool practice) {
        pitch.holdingRunner = holding;
        pitch.battingPractice = practice;
        map.draw(TopViewMap::PitchAndBat);
    };
    // Where the first baseman stands at the bag, clear of its square and of the foul line.
    const auto atTheBag = [&] { return at(67, 47); };
    const auto atHisPlace = [&] { return at(75, 40); };

    draw(false, false);
    EXPECT_EQ(atHisPlace(), 100 + FielderMarker);
    EXPECT_NE(atTheBag(), 100 + FielderMarker);
    EXPECT_EQ(at(50, 30), 100 + FielderMarker);
    EXPECT_EQ(at(30, 70), 100 + RunnerMarker);
    EXPECT_EQ(at(10, 70), 100 + OnDeckMarker);
    EXPECT_EQ(at(50, 55), 100 + BallMarker);

    // Holding a runner moves the marker rather than adding one: it appears at the bag and is gone
    // from the place the scene gives for him.
    draw(true, false);
    EXPECT_EQ(atTheBag(), 100 + FielderMarker);
    EXPECT_NE(atHisPlace(), 100 + FielderMarker);

    // Batting practice has nobody in the field, and a ball that cannot be seen is not marked.
    pitch.ball.reset();
    // Practice outweighs holding a runner: the first baseman is not drawn at the bag either, while
    // the batter stays.
    draw(true, true);
    EXPECT_NE(atTheBag(), 100 + FielderMarker);
    EXPECT_NE(at(50, 30), 100 + FielderMarker);
    EXPECT_NE(at(50, 55), 100 + BallMarker);
    EXPECT_EQ(at(30, 70), 100 + RunnerMarker);
    prefstore::close();
}

} // namespace
} // namespace ballpark
