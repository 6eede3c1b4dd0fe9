/// The module's entry, and the screen that it shows while it works. It takes no input and has no message loop.

#include "league/TRV_Sys/League/PlayerRecord.h"
#include "modules/Tallyman/UpdateDriver.h"
#include "modules/Tallyman/UpdateFailure.h"
#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Dugout/Stuff/Shell.h"
#include "toolkit/Vm/drawing/DrawApi.h"
#include "toolkit/Vm/input/InputDevices.h"

namespace tallyman {
namespace {

using namespace toolkit;
using platform::ModuleId;

class ProgressScreen final : public UpdateScreen {
public:
    void drawBackground() override { theScreenRequester.draw(); }

    void showProgress(const ProgressPanel& panel) override
    {
        ShowProgressPanel(panel.isShownAtOnce, panel.title, panel.above, panel.middle, panel.below);
    }

    void showStatusLine(const std::string& date, const std::string& association) override
    {
        constexpr Rect Band{8, 459, 624, 15};
        constexpr Point DateStart{18, 462};
        constexpr int NameEnd = 621;

        DrawBlock(Band, colour::Band);
        DrawRule(Band.origin(), Band.width, colour::BandRule);
        DrawSelectFont(0);
        DrawSelectColorScheme(0, scheme::Plain);
        DrawText(DateStart, date);
        // The name is set against the right edge: one 100 pixels wide starts at 621 - 100 = 521.
        // The font is selected before this, as the measured width depends on it.
        DrawText({NameEnd - DrawTextWidth(association), DateStart.y}, association);
        DrawShow();
    }
};

ModuleId update()
{
    constexpr Point PointerAtRest{320, 225};
    thePointer.at = PointerAtRest;
    SetBusyCursor();

    ProgressScreen screen;
    screen.drawBackground();
    try {
        // By the time a failure arrives here, RunUpdate has tried to put the backup back, so what
        // remains is to report it. Other exceptions are not caught.
        RunUpdate(screen);
    } catch (const UpdateFailure& failure) {
        ShellFatal(failure.text, failure.where);
    }
    return ModuleId::LeagueShell;
}

ModuleId runTallyman(platform::RQ_INFO& record)
{
    // The size tells whether the caller's record has the layout that this module expects, so it is
    // checked before the record is put to use.
    if (record.size != platform::RQ_INFO::Size) {
        platform::messageBox({}, "bad rqInfo,", "Tallyman", platform::BoxIcon::Error);
        return ModuleId::StartDialog;
    }
    return RunShellModule(
        record, {.start = {InitScreens, InitInputDevices, league::LeagueModelInit}, .stop = {league::LeagueModelExit}},
        update);
}

} // namespace
} // namespace tallyman

// C linkage and default visibility keep the name plain and exported, so that it can be looked up
// at run time. The record must not be null.
extern "C" [[gnu::visibility("default")]] platform::ModuleId RunTallyman(platform::RQ_INFO* record)
{
    return tallyman::runTallyman(*record);
}
