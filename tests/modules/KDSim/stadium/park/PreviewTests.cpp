/// Every park as the game draws it, in build/previews/parks/.

#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"
#include "platform/Text.h"
#include "support/Home.h"

#include <gtest/gtest.h>

#include <set>

namespace ballpark {
namespace {

/// Pictures of the stage, two abreast.
class Sheet {
public:
    Sheet(ParkStage& stage, int rows) : stage_(stage), image_({2 * ParkStage::Width, rows * ParkStage::Height}) {}

    void add()
    {
        const platform::Image view = stage_.picture();
        for (int y = 0; y < view.height(); ++y) {
            std::copy_n(view.row(y), view.width(),
                        image_.row(count_ / 2 * view.height() + y) + count_ % 2 * view.width());
        }
        ++count_;
        EXPECT_GT(std::set(stage_.page().begin(), stage_.page().end()).size(), 8U) << "view " << count_;
    }
    void save(const std::string& name) const { EXPECT_TRUE(image_.savePng(support::previewPath("parks/" + name))); }

private:
    ParkStage& stage_;
    platform::Image image_;
    int count_ = 0;
};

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
        const std::string& file = theStadiumList.fileName();
        sheet.save(platform::lowerCase(file.substr(0, file.find('.'))));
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
}

} // namespace
} // namespace ballpark
