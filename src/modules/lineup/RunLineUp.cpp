/// The lineup manager's entry.

#include "league/TRV_Sys/League/PlayerRecord.h"
#include "modules/lineup/GameLineups.h"
#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Dugout/Stuff/Shell.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"
#include "toolkit/Vm/input/InputDevices.h"

extern "C" [[gnu::visibility("default")]] platform::ModuleId RunLineUp(platform::RQ_INFO* record)
{
    using namespace toolkit;
    // A record of another size is laid out differently, so none of its other fields is read and
    // the start dialog comes next.
    if (record->size != platform::RQ_INFO::Size) {
        platform::messageBox({}, "bad rqInfo,", "LINEUP", platform::BoxIcon::Error);
        return platform::ModuleId::StartDialog;
    }
    // The league model is listed to stop before the button images, the reverse of their start.
    const ModuleFunctions functions{
        .start = {InitScreens, GadgetLoadButtonImages, InitInputDevices, league::LeagueModelInit},
        .stop = {league::LeagueModelExit, GadgetFreeButtonImages}};
    return RunShellModule(*record, functions, lineup::ProcessGameLineups);
}
