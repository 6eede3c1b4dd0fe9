/*
 * Puts small flat-coloured sprites on a screen and reads the result back as rows of digits, one
 * for each pixel's colour. The fixture writes the pictures and scripts to disk, loads them through
 * the game's loaders and draws the backdrop. A test then starts scripts, shows the figures and
 * composes them, and compares the start of the top row. Figures have to be shown again for each
 * composition, and the order of showing decides who is on top. Other tests check how points on the
 * field are projected, how the backdrop is layered and what is reported for files that do not fit.
 */
#include "content/formats/SpriteArchive.h"
#include "engine/Graphics/Screen.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/Reports.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/state/Game.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace ballpark {
namespace {

using content::IndexedImage;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every script has three frames of 3 x 1 pixels, each a column farther right, from the array of its id.
platform::Bytes scriptFile()
{
    platform::ByteWriter file;
    file.u16(0x6969);
    // The headers of the scripts come first, each with its frame count of 3, and the frames follow
    // in the same order.
    for (int id = 0; id < ScriptCount; ++id) {
        for (const int field : {3, 1, 0, 0})
            file.u16(field);
    }
    for (int id = 0; id < ScriptCount; ++id) {
        for (int frame = 0; frame < 3; ++frame) {
            // The array comes first, the column third, and the width and height fifth and sixth.
            // Frame 2 of a script placed at column 0 thus covers columns 2 to 4.
            for (const int field : {id, 0, frame, 0, 3, 1, 0, 0, 0, 0, 0})
                file.u16(field);
        }
    }
    return file.take();
}

platform::Bytes plainPicture(int width, int height, int colour, int count = 1)
{
    const std::vector pictures(count, IndexedImage(width, height, static_cast<std::uint8_t>(colour)));
    return content::spriteArray(pictures, content::SpritePacking::Raw);
}

/// The backdrop is colour 1, which a shadow makes 2 and a second shadow 3. Figures are colour 5, and the ball 6.
class Broadcast : public testing::Test {
protected:
    Broadcast()
    {
        std::vector arrays(BroadcastArrayCount, plainPicture(3, 1, 5));
        arrays[BallNear] = plainPicture(3, 1, 6);
        arrays[BallShadow] = plainPicture(3, 1, ShadowColour);
        support::writeFile("bpidbm.dat", content::spriteArchive(arrays));
        support::writeFile("hha.dat", scriptFile());
        support::writeFile("fglin.dbm", plainPicture(640, 280, 9));
        // The park's 130 rows and the ground's 280 make 410 on a screen of 400, so the layering
        // shows where they meet.
        support::writeFile("bpi90cs.dbm", plainPicture(640, 130, 1));
        SpriteAnim::loadScripts();
        SpriteAnim::loadImages();
        // Colour 1 is white, 2 grey and 3 dark grey.
        constexpr std::uint8_t Greys[] = {0, 0, 0, 200, 200, 200, 100, 100, 100, 50, 50, 50};
        theRemaps.setPalette(Greys);
        // The backdrop is global, so insets and sprites set by an earlier test are cleared before
        // it loads again.
        theBackdrop = {};
        theBackdrop.load();
        theBackdrop.restore();
    }
    ~Broadcast() override { SpriteAnim::freeScripts(); }

    /// The start of the top row, once these have been shown.
    std::string compose(std::initializer_list<SpriteAnim*> figures)
    {
        for (SpriteAnim* figure : figures)
            figure->show();
        SpriteAnim::composeAll();
        return screen.picture().front().substr(0, 8);
    }

    // Built before the constructor's body, which already draws the backdrop on it.
    Screen screen{640, 400};
};

TEST_F(Broadcast, PlaysAScriptAsItsFlagsSay)
{
    constexpr int Done = -1;
    // The first frame is read before any advance, so five entries take four advances. With Ended
    // or HoldThenEnd, advance() goes on returning true while the frame stands still, and such a
    // figure does not count as done.
    const struct {
        unsigned flags;
        std::vector<int> frames;
    } cases[] = {
        {0, {0, 1, 2, Done, Done}},
        {SpriteAnim::Backward, {2, 1, 0, Done, Done}},
        {SpriteAnim::Loop, {0, 1, 2, 0, 1}},
        {SpriteAnim::Loop | SpriteAnim::Backward, {2, 1, 0, 2, 1}},
        {SpriteAnim::Loop | SpriteAnim::HoldThenEnd, {0, 1, 2, 2, 2}},
        {SpriteAnim::Ended, {0, 0, 0, 0, 0}},
    };
    for (const auto& [flags, frames] : cases) {
        SpriteAnim figure;
        figure.startScript(SwingLow, 0, flags);
        std::vector seen = {figure.currentFrame()};
        while (seen.size() < frames.size())
            seen.push_back(figure.advance() ? figure.currentFrame() : Done);
        EXPECT_EQ(seen, frames) << flags;
        EXPECT_EQ(figure.isDone(), frames.back() == Done);
        EXPECT_EQ(figure.scriptId(), figure.isDone() ? NoScript : SwingLow);
    }
}

TEST_F(Broadcast, KeepsLaterFiguresOnTopAndClearsWhatTheyLeave)
{
    SpriteAnim man;
    SpriteAnim ball;
    man.startScript(SwingLow);
    ball.startScript(BallNear, 0, 0, {2, 0});
    EXPECT_EQ(compose({&man, &ball}), "55666111");
    // He moves to columns 1 to 3, but the ball still covers 2 to 4. Only column 1 shows him, and
    // column 0 goes back to the backdrop.
    man.advance();
    EXPECT_EQ(compose({&man, &ball}), "15666111");
    ball.setPosition({-1, 0});
    // The ball hangs one column over the left edge, leaving 0 and 1, and the man shown after it
    // now covers 1.
    EXPECT_EQ(compose({&ball, &man}), "65551111");
    EXPECT_EQ(compose({&ball}), "66111111");
    ball.reset();
    EXPECT_EQ(compose({&ball}), "11111111");
}

TEST_F(Broadcast, RedrawsOnlyWhatChangedUntilInvalidated)
{
    SpriteAnim man;
    man.startScript(SwingLow);
    compose({&man});
    // Paints over him behind the compositor's back. The 8 survives the next composition because
    // nothing about him has changed.
    VmGraph::plotUnclipped(1, 0, 8);
    EXPECT_EQ(compose({&man}), "58511111");
    SpriteAnim::invalidateAll();
    EXPECT_EQ(compose({&man}), "55511111");
}

TEST_F(Broadcast, NeverDarkensAShadowTwice)
{
    SpriteAnim shadow;
    SpriteAnim ball;
    shadow.startScript(BallShadow, 0, 0, {3, 0});
    ball.startScript(BallNear);
    EXPECT_EQ(compose({&shadow, &ball}), "66622211");
    shadow.advance();
    ball.setPosition({2, 0});
    // The shadow moves from columns 3 to 5 to columns 4 to 6. Column 5 lies under both and must
    // stay 2; darkening it without restoring the backdrop would give 3.
    EXPECT_EQ(compose({&shadow, &ball}), "11666221");
    ball.setPosition({1, 0});
    // Only the ball has moved, yet column 4, which it uncovers, needs the shadow back while 5 and
    // 6 already have it.
    EXPECT_EQ(compose({&shadow, &ball}), "16662221");
}

TEST_F(Broadcast, LeavesOutTheFiftyFirstFigureAndForgetsThoseThatAreDestroyed)
{
    SpriteAnim last;
    last.startScript(BallNear);
    {
        std::array<SpriteAnim, SpriteAnim::MaxShown> crowd;
        for (SpriteAnim& one : crowd) {
            one.startScript(SwingLow);
            one.show();
        }
        // The crowd has taken all the places, so the ball shown after it is left out.
        EXPECT_EQ(compose({&last}), "55511111");
    }
    // The crowd was destroyed while it was still on the screen, so its pixels have to go without
    // its objects being consulted.
    EXPECT_EQ(compose({&last}), "66611111");
}

TEST_F(Broadcast, ProjectsIntoTheViewOrAnInset)
{
    constexpr ShortRect View = {0, 0, 639, 399};
    // With the insets off, the first-base corner lands at x = 906, beyond the view, and is
    // returned unclipped. With them on, the same point moves into the inset's box, while points
    // near the middle of the field keep to the view.
    const struct {
        bool insets;
        Vec3 point;
        Vec2 seen;
        ShortRect box;
    } cases[] = {
        {true, {0, 0, 0}, {319, 385}, View},
        {true, {-45, 1800, 200}, {305, 118}, View},
        {true, {0, 3818, 0}, {319, 155}, View},
        {true, {0, -950, 260}, {319, 95}, View},
        {false, {1909, 1909, 0}, {906, 194}, View},
        {true, {1909, 1909, 0}, {576, 64}, {477, 6, 634, 82}},
        {true, {-1819, 1639, 0}, {84, 84}, {5, 6, 162, 82}},
    };
    for (const auto& [insets, point, seen, expectedBox] : cases) {
        theBackdrop.setFirstBaseInset(insets);
        theBackdrop.setThirdBaseInset(insets);
        ShortRect box;
        EXPECT_EQ(theBackdrop.project(point, &box), seen) << point.x << ", " << point.y;
        EXPECT_EQ(box, expectedBox);
    }
}

TEST_F(Broadcast, LaysTheParkOverTheGroundAndTheInsetsOverBoth)
{
    DBMFile gameSprites;
    support::writeFile("game.dat", content::spriteArchive(std::vector(GamePictureCount, plainPicture(168, 88, 4, 4))));
    gameSprites.load("game.dat", GamePictureCount);
    theBackdrop.useGameSprites(&gameSprites);
    theBackdrop.setFirstBaseInset(true);
    // The box reaches past the screen on three sides and is cut to it; its right edge, 500, is
    // included.
    theBackdrop.restore({-50, -50, 500, 900});
    EXPECT_THAT((std::array{screen.row(129)[0], screen.row(130)[0], screen.row(399)[639]}), ElementsAre(1, 9, 9));
    // A picture 168 wide against the right edge starts at 640 - 168 = 472. Column 501 is outside
    // the restored box and keeps the park that the constructor drew.
    EXPECT_THAT((std::array{screen.row(0)[471], screen.row(0)[500], screen.row(0)[501]}), ElementsAre(1, 4, 1));
}

TEST_F(Broadcast, ReportsPicturesAndScriptsThatDoNotFit)
{
    support::writeFile("fglin.dbm", plainPicture(640, 281, 9));
    EXPECT_THAT(reportOf([] { theBackdrop.load(); }), HasSubstr("Ground wrong size. 640x281. fglin.dbm in"));
    // The ground is put right first, so that the next report can only be about the background.
    // That one may be smaller than its space but not larger, whereas the ground's size must match
    // exactly.
    support::writeFile("fglin.dbm", plainPicture(640, 280, 9));
    support::writeFile("bpi90cs.dbm", plainPicture(641, 2, 1));
    EXPECT_THAT(reportOf([] { theBackdrop.load(); }), HasSubstr("Background too big. 641x2. bpi90cs.dbm in"));

    support::writeText("hha.dat", "old");
    EXPECT_THAT(reportOf(SpriteAnim::loadScripts), HasSubstr("HHA.DAT file needs to be converted."));
    platform::Bytes cut = scriptFile();
    cut.pop_back();
    support::writeFile("hha.dat", cut);
    EXPECT_NE(reportOf(SpriteAnim::loadScripts), "");
    SpriteAnim man;
    man.startScript(SwingLow);
    // After a failed load a script that is started shows nothing, and its first advance reports
    // the end.
    EXPECT_EQ(compose({&man}), "11111111");
    EXPECT_FALSE(man.advance());
}

} // namespace
} // namespace ballpark
