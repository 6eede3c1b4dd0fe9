/// Every park as the game draws it, in build/previews/parks/.

#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/lens/CameraView.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"
#include "platform/Text.h"
#include "support/Home.h"
#include "support/Sheet.h"

#include <gtest/gtest.h>

#include <set>

namespace ballpark {
namespace {

/// Pictures of the stage, two abreast, or more at a fraction of their size.
class Sheet {
public:
    Sheet(ParkStage& stage, int rows, int columns = 2, int reduction = 1)
        : stage_(stage), columns_(columns), reduction_(reduction),
          image_({columns * ParkStage::Width / reduction, rows * ParkStage::Height / reduction})
    {
    }

    void add()
    {
        const platform::Image view = stage_.picture();
        const int width = view.width() / reduction_;
        const int height = view.height() / reduction_;
        for (int y = 0; y < height; ++y) {
            auto* const to = image_.row(count_ / columns_ * height + y) + count_ % columns_ * width;
            for (int x = 0; x < width; ++x)
                to[x] = view.row(y * reduction_)[x * reduction_];
        }
        ++count_;
        EXPECT_GT(std::set(stage_.page().begin(), stage_.page().end()).size(), 8U) << "view " << count_;
    }
    void save(const std::string& name) const { EXPECT_TRUE(image_.savePng(support::previewPath("parks/" + name))); }

private:
    ParkStage& stage_;
    int columns_;
    int reduction_;
    platform::Image image_;
    int count_ = 0;
};

std::string sheetName(const std::string& prefix)
{
    const std::string& file = theStadiumList.fileName();
    return prefix + platform::lowerCase(file.substr(0, file.find('.')));
}

TEST(ParkPreviews, ShowEachParkInTheBroadcastViewFromBehindThePlateAndFromTheOutfield)
{
    ParkStage stage;
    for (int park = 0; park < theStadiumList.count(); ++park) {
        stage.enter(park);
        Sheet sheet(stage, 3);
        stage.drawBroadcastView();
        sheet.add();
        stage.drawFrom({0, -2900, 1750}, {0, 9000, 0}, 520);
        sheet.add();
        stage.drawFrom({-2200, 9800, 700}, {0, 0, 900}, 640);
        sheet.add();
        stage.drawFrom({0, -2900, 1750}, {-1500, 10000, 700}, 1850);
        sheet.add();
        // From a camera that rose with a tall fly the land reaches the horizon; from one far higher it falls short.
        stage.drawFrom({-600, -2900, 4500}, {-1500, 12000, 2400}, 520);
        sheet.add();
        stage.drawFrom({2400, 1200, 7500}, {-6000, 14000, 4600}, 640);
        sheet.add();
        sheet.save(sheetName(""));
    }
}

/// Looking level from a point, round the compass.
void addHeadings(Sheet& sheet, ParkStage& stage, LongVec3 eye, int zoom, int count)
{
    for (int heading = 0; heading < FullTurn; heading += FullTurn / count) {
        const Vec2 ahead = Vec2::polar(20000, heading);
        stage.drawFrom(eye, {eye.x + ahead.x, eye.y + ahead.y, eye.z}, zoom);
        sheet.add();
    }
}

TEST(ParkPreviews, ShowEveryParkFromTheHighestCameras)
{
    // A row for each park: the 250 ft view of its own sheet, then the widest lens at the highest that a camera goes.
    ParkStage stage;
    Sheet sheet(stage, theStadiumList.count(), 5, 2);
    for (int park = 0; park < theStadiumList.count(); ++park) {
        stage.enter(park);
        stage.drawFrom({2400, 1200, 7500}, {-6000, 14000, 4600}, 640);
        sheet.add();
        addHeadings(sheet, stage, {0, 4500, CameraView::HighestEye}, LensCamera::MinZoom, 4);
    }
    sheet.save("high");
}

TEST(ParkPreviews, ShowEveryParkFromTheFarthestCameras)
{
    // A row for each park: four headings from the highest at the edge of the grounds, then four from the lowest.
    constexpr int Out = CameraView::FarthestEye * 7 / 10;
    ParkStage stage;
    Sheet sheet(stage, theStadiumList.count(), 8, 2);
    for (int park = 0; park < theStadiumList.count(); ++park) {
        stage.enter(park);
        addHeadings(sheet, stage, {0, 4500 - CameraView::FarthestEye, CameraView::HighestEye}, LensCamera::MinZoom, 4);
        addHeadings(sheet, stage, {Out, 4500 + Out, CameraView::LowestEye}, LensCamera::MinZoom, 4);
    }
    sheet.save("far");
}

TEST(ParkPreviews, ShowEachRoofFromInsideAndAbove)
{
    ParkStage stage;
    for (int park = 0; park < theStadiumList.count(); ++park) {
        stage.enter(park);
        if (theStadiumModel.fields().skyColour == 0)
            continue;
        Sheet sheet(stage, 4);
        addHeadings(sheet, stage, {0, 4500, 4500}, 520, 4);
        stage.drawFrom({0, 1500, 1200}, {0, 9000, 6000}, 400);
        sheet.add();
        stage.drawFrom({-3000, 9000, CameraView::HighestEye}, {3000, 1000, 0}, LensCamera::MinZoom);
        sheet.add();
        stage.drawFrom({-9000, -3000, CameraView::HighestEye}, {0, 4500, 3000}, 400);
        sheet.add();
        stage.drawFrom({6000, 12000, CameraView::HighestEye}, {0, 4500, 3000}, LensCamera::MinZoom);
        sheet.add();
        sheet.save(sheetName("roof-"));
    }
}

void savePresets(ParkStage& stage, const std::string& name)
{
    Sheet sheet(stage, LensSettings::PresetCount / 2);
    for (int preset = 0; preset < LensSettings::PresetCount; ++preset) {
        theLens.selectPreset(preset);
        stage.drawFrame();
        sheet.add();
    }
    sheet.save(name);
}

TEST(ParkPreviews, ShowEachCameraPreset)
{
    ParkStage stage;
    stage.enter(0);
    stage.play.fly({-900, 3300, 60}, {-1100, 4000});
    stage.play.selected = SeenPerson{{-1200, 4300}, wrap16(HalfTurn)};
    savePresets(stage, "cameras");
    // A tall fly near its top.
    stage.play.fly({-900, 3300, 3000}, {-1100, 4000});
    savePresets(stage, "cameras-high");
    // A pop-up that drifts back to the screen behind the plate.
    stage.play.fly({300, -1500, 400}, {350, -1650});
    savePresets(stage, "cameras-backstop");
    // A deep fly under a dome, where the highest of them stay under the roof.
    stage.enter(theStadiumList.indexOfFile("TORONTO.DAT"));
    stage.play.fly({-1200, 6000, 3000}, {-2200, 9600});
    savePresets(stage, "cameras-dome");
}

/// Leaves previews/parks/following.png, a row for each park as the cameras that follow the ball see it back at the
/// stands: a wild pitch at the backstop and a pop-up over it for "Television", the pop-up for "Where It Lands", and
/// foul balls by the stands beside first base and in the left-field corner for "Television" and "Chase the Ball", and
/// the catcher turning with the wild pitch for "Behind the Fielder".
TEST(ParkPreviews, ShowEveryParkToTheCamerasThatFollowABallBackToTheStands)
{
    const struct {
        Vec2 toward;
        int height;
        int preset;
    } Views[] = {{{0, -1}, 40, 0}, {{0, -1}, 900, 0}, {{2, -5}, 900, 2},
                 {{5, 1}, 40, 0},  {{-3, 2}, 40, 4},  {{0, -1}, 40, 5}};
    ParkStage stage;
    Sheet sheet(stage, theStadiumList.count(), static_cast<int>(std::size(Views)), 2);
    for (int park = 0; park < theStadiumList.count(); ++park) {
        stage.enter(park);
        for (const auto& [toward, height, preset] : Views) {
            const Vec2 wall = ParkStage::wallAlong(toward.heading());
            const Vec2 ball = wall - Vec2::polar(60, toward.heading());
            stage.play.fly({ball, height}, wall);
            stage.play.selected = SeenPerson{ball, wrap16(toward.heading() + HalfTurn)};
            theLens.selectPreset(preset);
            stage.drawFrame();
            sheet.add();
        }
    }
    sheet.save("following");
}

/// Leaves previews/crowd-close.png, a row for each crowd detail from none to the finest: the stands beside and behind
/// the plate from the cameras that follow a pop-up to the backstop, and the four corners of the full-screen view.
TEST(ParkPreviews, ShowTheCrowdCloseUpAtEveryDetail)
{
    constexpr platform::Size FullScreen = {1024, 768};
    constexpr int CloseToTheStands[] = {1, 3, 9};
    std::vector<platform::Image> pictures;
    for (int detail = 0; detail <= DisplayOptions::MaxDetail; ++detail) {
        {
            ParkStage stage;
            stage.enter(0);
            theDisplayOptions.setCrowdDetail(detail);
            stage.play.fly({300, -1500, 400}, {350, -1650});
            for (const int preset : CloseToTheStands) {
                theLens.selectPreset(preset);
                stage.drawFrame();
                pictures.push_back(stage.picture());
            }
        }
        ParkStage stage(FullScreen);
        stage.enter(0);
        theDisplayOptions.setCrowdDetail(detail);
        // High behind the plate, as the view of a play begins.
        stage.drawFrom({0, -3400, 2600}, {0, 2600, 0}, 520);
        const platform::Image view = stage.picture();
        const platform::Size corner = {ParkStage::Width / 2, ParkStage::Height / 2};
        std::vector<platform::Image> corners;
        for (const int y : {0, FullScreen.height - corner.height}) {
            for (const int x : {0, FullScreen.width - corner.width})
                corners.push_back(view.cropped(platform::Rect::at({x, y}, corner)));
        }
        pictures.push_back(support::tiled(corners, 2));
    }
    EXPECT_TRUE(support::tiled(pictures, 4).savePng(support::previewPath("crowd-close")));
}

} // namespace
} // namespace ballpark
